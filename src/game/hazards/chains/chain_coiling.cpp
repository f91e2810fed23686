/*
 * Lengthens or shortens the chain at one end by sliding the outermost link's hinge anchor away
 * from the holder's or back towards it. Paying out adds a link once the opened gap has room for
 * one; reeling in removes the outermost link once its anchor has come close, after hanging its
 * neighbour in its place.
 */
#include "engine/physics/joints.h"
#include "engine/scene/object.h"
#include "game/hazards/chains/chain.h"

namespace crumple {
namespace {

constexpr float kStepPerSpeed = 0.01f;
/// A link that hangs this near the anchor is taken in.
constexpr float kTakeInDistance = 0.01f;

}  // namespace

void Chain::coil(End end, float speed) {
    if (speed == 0 || !holder(end)) return;
    // The sign goes along with the step: a speed of -3 calls reelIn with -0.03, which it adds to
    // the distance left.
    speed > 0 ? payOut(end, speed * kStepPerSpeed) : reelIn(end, speed * kStepPerSpeed);
}

void Chain::payOut(End end, float step) {
    // At A, a link that has been cut off is followed only once it has fallen clear.
    const Body* body = holder(end)->find<Body>();
    const bool cutAtA =
        end == End::a && body && !links.empty() && links.front().hingleJoint_1->connected().get() == body;
    if (!isHung(end) && !cutAtA) return addPart(end, chooseTemplate(end));

    const LinkInfo& link = outermost(end);
    HingeJoint& hinge = *hingeTo(end, link);
    const float reach = step + distance(link.obj->transform().apply(tip(end, link)), anchorPoint(end));
    if (continuesFrom(end)) {
        const Vec2 inwards = normalized(outermost(end, 1).obj->position() - link.obj->position());
        // The connected anchor lies in the holder's frame, so the world direction is turned back
        // by the holder's rotation.
        hinge.setConnectedAnchor(*hinge.connectedAnchor() + rotated(inwards, -holder(end)->rotation()) * step);
    } else {
        hinge.setConnectedAnchor(offset(end) + Vec2{0, -reach});
    }
    const int next = end == End::a ? link.prefabIdPrev : link.prefabIdNext;
    // With a pitch of 0.5 and a step of 0.03, a gap of 0.46 is left to grow, while one of 0.48
    // gets a new link.
    if (reach >= pitch(next)) addPart(end, next);
}

void Chain::reelIn(End end, float step) {
    if (!isHung(end)) return;
    HingeJoint& hinge = *hingeTo(end, outermost(end));
    const Vec2 out = *hinge.connectedAnchor() - offset(end);
    const float left = length(out) + step;
    hinge.setConnectedAnchor(offset(end) + normalized(out) * left);
    if (left > kTakeInDistance) return;

    if (continuesFrom(end)) {
        LinkInfo& next = outermost(end, 1);
        // The neighbour is hung where its tip is now, so it does not jump. This comes before the
        // removal, while index 1 still means the neighbour.
        hang(end, next, holder(end)->transform().undo(next.obj->transform().apply(tip(end, next))));
    }
    Object& taken = *outermost(end).obj;
    removeLinkHandler(taken);
    taken.destroy();
}

void Chain::addPart(End end, int templateId) {
    const bool hung = isHung(end);
    const Vec2 point = anchorPoint(end);
    const float towardsB = end == End::a ? 1 : -1;
    // Points from A to B at either end. With B at x 10 and the last link at 9, the axis is +1, and
    // the new link goes half its width to the left of B.
    const Vec2 axis = hung ? normalized(outermost(end).obj->position() - point) * towardsB : Vec2{1, 0};

    LinkInfo link = createBasicPart(templateId, end);
    link.obj->setPosition(point + axis * (towardsB * link.widthHalf * scaleFactorX));
    link.obj->setRotation(angleOf(axis));
    if (hung && end == End::a) {
        join(link, links.front());
    } else if (hung) {
        // Only the last link may hold on to B. At A nothing is destroyed, as the old first link's
        // own hinge is tied to the new link instead.
        std::exchange(links.back().hingleJoint_2, {})->destroy();
        join(links.back(), link);
    }
    hang(end, link, offset(end));
    // Stored last, when its hinges are set and the old outermost link is no longer needed as such.
    links.insert(end == End::a ? links.begin() : links.end(), link);
}

}  // namespace crumple
