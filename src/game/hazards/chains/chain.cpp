/*
 * Joins the links of a chain by hinges, hangs its ends and parts it where it is cut or pulled too
 * far. A link's hingleJoint_1 ties it to its neighbour towards A, or to A itself, while
 * hingleJoint_2 hangs a link from B. Parting a joint disables its hinge and leaves the link in the
 * list, so whether two things are still tied is asked of the hinge each time. The helpers that
 * take an End let both ends share one logic. Each frame coils both ends first and then looks for
 * an overstretched joint.
 */
#include "game/hazards/chains/chain.h"

#include "engine/physics/joints.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace crumple {
namespace {

// A disabled hinge counts as untied even though it still names its body, which is how cuts and
// breaks are noticed.
bool isTiedTo(const HingeJoint* hinge, const Body* body) {
    return hinge && hinge->enabled() && hinge->connected().get() == body;
}

/// How far apart the two points are that a hinge should hold together.
float stretchOf(const HingeJoint& hinge) {
    // Counts as unstretched, so updateBreak passes over joints that are already parted.
    if (!hinge.running() || !hinge.connected()) return 0;
    // Each anchor is in its own object's frame, so both are brought into the world before they are
    // compared.
    return distance(hinge.object().transform().apply(hinge.anchor()),
                    hinge.connected()->object().transform().apply(*hinge.connectedAnchor()));
}

void tie(HingeJoint& hinge, Vec2 anchor, Body& body, Vec2 connectedAnchor) {
    hinge.setAnchor(anchor);
    hinge.setConnected(&body);
    hinge.setConnectedAnchor(connectedAnchor);
    // Enabled last, so that the hinge does not start pulling on a half-changed pair of anchors.
    hinge.setEnabled(true);
}

}  // namespace

CRUMPLE_COMPONENT(Chain);

void RigidBody2DSettings::describe(Schema<RigidBody2DSettings>& schema) {
    schema.field("mass", &RigidBody2DSettings::mass).positive();
    schema.field("linearDrag", &RigidBody2DSettings::linearDrag);
    schema.field("angularDrag", &RigidBody2DSettings::angularDrag);
    schema.field("grav", &RigidBody2DSettings::grav);
    schema.field("breakDistance", &RigidBody2DSettings::breakDistance).positive();
}

void Chain::describe(Schema<Chain>& schema) {
    schema.field("A", &Chain::A).required();
    schema.field("B", &Chain::B).required();
    schema.field("offsetA", &Chain::offsetA);
    schema.field("offsetB", &Chain::offsetB);
    schema.field("snapToA", &Chain::snapToA);
    schema.field("snapToB", &Chain::snapToB);
    schema.field("slack", &Chain::slack);
    schema.field("coilASpeed", &Chain::coilASpeed);
    schema.field("coilBSpeed", &Chain::coilBSpeed);
    schema.field("prefabsList", &Chain::prefabsList).atLeast(1);
    schema.field("chainMode", &Chain::chainMode);
    schema.field("prefabId", &Chain::prefabId);
    schema.field("queueOffset", &Chain::queueOffset);
    schema.field("anchorOffset", &Chain::anchorOffset);
    schema.field("scaleFactorX", &Chain::scaleFactorX).positive();
    schema.field("scaleFactorY", &Chain::scaleFactorY).positive();
    schema.field("rbSettings", &Chain::rbSettings);
    schema.field("enableBreakCheck", &Chain::enableBreakCheck);
    schema.field("updateBreakTick", &Chain::updateBreakTick);
    schema.check([](const Chain& chain) { return chain.findFault(); });
    schema.action("snapOffA", &Chain::snapOffA);
    schema.action("snapOffB", &Chain::snapOffB);
}

void Chain::CutMe(Object& object) {
    if (object.find<Link>()) object.get<HingeJoint>().setEnabled(false);
}

void Chain::removeLinkHandler(const Object& link) {
    // Also clears out links whose objects have already gone.
    std::erase_if(links, [&](const LinkInfo& info) { return !info.obj || info.obj.get() == &link; });
}

void Chain::update() {
    coil(End::a, coilASpeed);
    coil(End::b, coilBSpeed);
    updateBreak();
}

void Chain::updateBreak() {
    if (!enableBreakCheck || gameTime().now() <= lastBreakTickTime + updateBreakTick) return;
    lastBreakTickTime = gameTime().now();
    HingeJoint* weakest = nullptr;
    // Starting from the limit leaves out joints within it. With a limit of 3 and stretches of 2, 4
    // and 5, the joint at 5 parts and the one at 4 stays until a later check, by which time it may
    // have relaxed.
    float worst = rbSettings.breakDistance;
    // Starts at 1 because link 0 has no link before it: its first hinge is the one to A, which
    // stretching does not break.
    for (int i = 1; i < linksCount(); ++i) {
        if (const float stretch = stretchOf(*links[i].hingleJoint_1); stretch > worst) {
            worst = stretch;
            weakest = links[i].hingleJoint_1.get();
        }
    }
    if (weakest) weakest->setEnabled(false);
}

void Chain::snapOff(End end) {
    // Searches the whole row and does nothing if no link hangs there, so snapping off twice does
    // no harm.
    const auto held = std::ranges::find_if(links, [&](const LinkInfo& link) { return holds(end, link); });
    if (held != links.end()) hingeTo(end, *held)->setEnabled(false);
}

Vec2 Chain::anchorPoint(End end) const {
    return holder(end)->transform().apply(offset(end));
}

LinkInfo& Chain::outermost(End end, int inwards) {
    // With 5 links, one inwards from B is index 5 - 1 - 1 = 3. The caller must see to it that the
    // chain has that many links.
    return links[end == End::a ? inwards : linksCount() - 1 - inwards];
}

HingeJoint* Chain::hingeTo(End end, const LinkInfo& link) {
    return (end == End::a ? link.hingleJoint_1 : link.hingleJoint_2).get();
}

Vec2 Chain::tip(End end, const LinkInfo& link) {
    // A link lies along its own x axis, with A's side at the negative end.
    return {end == End::a ? -link.widthHalf : link.widthHalf, 0};
}

bool Chain::holds(End end, const LinkInfo& link) const {
    // An end may have no object, or an object without a body yet, so both are looked up without
    // being demanded.
    return holder(end) && isTiedTo(hingeTo(end, link), holder(end)->find<Body>());
}

bool Chain::continuesFrom(End end) {
    if (linksCount() < 2) return false;
    // A joint belongs to the later of its two links. At A that is link 1, tied back to link 0; at
    // B, in a chain of 5, it is link 4, tied back to link 3.
    const int later = end == End::a ? 1 : linksCount() - 1;
    return isTiedTo(links[later].hingleJoint_1.get(), links[later - 1].rb2D.get());
}

void Chain::hang(End end, LinkInfo& link, Vec2 at) {
    // The second hinge is added the first time a link hangs from B and is used again after that.
    if (end == End::b && !link.hingleJoint_2) link.hingleJoint_2 = &link.obj->add<HingeJoint>();
    // A hinge needs a body to hold on to. A kinematic one gives it that without letting the
    // chain's weight drag the holder away.
    if (!holder(end)->find<Body>()) holder(end)->add<Body>().setKinematic(true);
    tie(*hingeTo(end, link), tip(end, link), holder(end)->get<Body>(), at);
}

void Chain::join(const LinkInfo& before, LinkInfo& after) const {
    // Each anchor sits half the gap beyond its link's tip. With an anchorOffset of 0.2 both reach
    // out by 0.1, so the tips of a straight chain rest 0.2 apart, before scaling.
    const Vec2 halfGap{anchorOffset / 2, 0};
    tie(*after.hingleJoint_1, tip(End::a, after) - halfGap, *before.rb2D, tip(End::b, before) + halfGap);
}

}  // namespace crumple
