/*
 * Measures the link templates and builds the chain between its anchors. rebuildRope fills the room
 * from A towards B, spreads the links out in a row, then ties each to the one before it and the
 * ends to A and B. Each new link records which template belongs on either side of it, and later
 * choices in Random mode read that from the outermost link.
 */
#include "engine/graphics/sprite.h"
#include "engine/physics/joints.h"
#include "engine/scene/world.h"
#include "game/hazards/chains/chain.h"

namespace crumple {
namespace {

// The box grows from the origin, so a sprite that spans x 1 to 3 counts as 3 wide, not 2.
void includeSprites(const Object& object, Bounds& box) {
    if (const Sprite* sprite = object.find<Sprite>()) {
        const Bounds drawn = sprite->bounds();
        box = {glm::min(box.min, drawn.min), glm::max(box.max, drawn.max)};
    }
    for (const Object* child : object.children()) includeSprites(*child, box);
}

/// Of the box around a template's origin and its sprites.
Vec2 sizeOf(const Template& link) {
    Bounds box{};
    includeSprites(link.prototype(), box);
    return box.size();
}

bool isBlank(const Template& link) {
    return sizeOf(link) == Vec2{};
}

}  // namespace

std::string Chain::findFault() const {
    int usable = 0;
    for (const Template& link : prefabsList) {
        if (isBlank(link)) continue;
        // A negative anchorOffset overlaps the links. A width of 0.5 with an offset of -0.5 would
        // add nothing to the rope, and rebuildRope would never fill its room.
        if (sizeOf(link).x + anchorOffset <= 0) return "has links of no length: " + link.name();
        ++usable;
    }
    if (usable == 0) return "has links of no length: none has a sprite";
    // Counts without the blank templates, as the list will be once they are erased: of three with
    // one blank, a prefabId of 2 is refused.
    if (prefabId < 0 || prefabId >= usable) return "has a prefabId that is not one of its templates";
    return queueOffset < 0 ? "has a negative queueOffset" : "";
}

void Chain::defineOriginalSizeOfPrefabs() {
    // Erasing comes first, so that a template and its width share an index.
    std::erase_if(prefabsList, isBlank);
    for (const Template& link : prefabsList) _prefabsListWidths.push_back(sizeOf(link).x);
}

void Chain::rebuildRope() {
    defineOriginalSizeOfPrefabs();
    const float room = distance(anchorPoint(End::a), anchorPoint(End::b)) + slack;
    // There is one gap fewer than there are links.
    float built = -anchorOffset * scaleFactorX;
    // The first link is added whatever the room, so front() and back() below have a link. With
    // pitches of 3, no gap and a room of 10, built goes 3, 6, 9 and stops, since 12 is too long.
    for (int next = chooseTemplate(End::b); links.empty() || built + pitch(next) < room;
         next = chooseTemplate(End::b)) {
        links.push_back(createBasicPart(next, End::b));
        built += pitch(next);
    }
    layOut();

    for (int i = 0; i < linksCount(); ++i) {
        Body& body = *links[i].rb2D;
        body.setMass(rbSettings.mass);
        body.setGravityScale(rbSettings.grav);
        body.drag = rbSettings.linearDrag;
        body.angularDrag = rbSettings.angularDrag;
        if (i > 0) join(links[i - 1], links[i]);
    }
    if (snapToA) hang(End::a, links.front(), offsetA);
    if (snapToB) hang(End::b, links.back(), offsetB);
}

void Chain::layOut() {
    const Vec2 start = anchorPoint(End::a), way = anchorPoint(End::b) - start;
    const float gap = anchorOffset * scaleFactorX;
    float total = -gap;
    for (const LinkInfo& link : links) total += pitch(link.prefabId);
    // A slack chain starts out bunched up, and sags from there.
    const Vec2 along = way / std::max(total, length(way));
    float border = 0;
    for (const LinkInfo& link : links) {
        link.obj->setPosition(start + along * (border + link.widthHalf * scaleFactorX));
        link.obj->setRotation(angleOf(way));
        border += pitch(link.prefabId);
    }
}

int Chain::chooseTemplate(End end) {
    const int count = static_cast<int>(prefabsList.size());
    if (chainMode == ChainMode::None) return prefabId;
    if (chainMode == ChainMode::Queue) return (queueOffset + linksCount()) % count;
    if (links.empty()) return chance().integer(0, count - 1);
    return end == End::a ? links.front().prefabIdPrev : links.back().prefabIdNext;
}

LinkInfo Chain::createBasicPart(int templateId, End end) {
    Object& copy = instantiate(prefabsList[templateId], {.parent = &object()});
    copy.setLocalScale({scaleFactorX, scaleFactorY});
    LinkInfo link;
    link.obj = &copy;
    link.rb2D = copy.find<Body>() ? copy.find<Body>() : &copy.add<Body>();
    // A hinge that is tied to nothing would pin the link to the world.
    link.hingleJoint_1 = &copy.add<HingeJoint>();
    link.hingleJoint_1->setEnabled(false);
    copy.add<Link>().chain = this;
    link.widthHalf = _prefabsListWidths[templateId] / 2;

    const int count = static_cast<int>(prefabsList.size());
    link.prefabId = link.prefabIdPrev = link.prefabIdNext = templateId;
    if (chainMode == ChainMode::Queue) {
        // Adding count keeps the index from going negative: 0 of 3 gives 2.
        link.prefabIdPrev = (templateId + count - 1) % count;
        link.prefabIdNext = (templateId + 1) % count;
    } else if (chainMode == ChainMode::Random) {
        // On its inner side the new link borders the present outermost one, so this has to run
        // before the link enters links.
        const auto beside = [&](End side) {
            return side == end || links.empty() ? chance().integer(0, count - 1) : outermost(end).prefabId;
        };
        link.prefabIdPrev = beside(End::a);
        link.prefabIdNext = beside(End::b);
    }
    return link;
}

}  // namespace crumple
