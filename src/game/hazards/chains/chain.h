#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/template.h"
#include "game/hazards/chains/link.h"

namespace crumple {

/// How a chain picks the template of a new link: always the same, each in turn, or by chance.
enum class ChainMode { None, Queue, Random };

constexpr auto enumNames(ChainMode) {
    return std::array{"none", "queue", "random"};
}

/// The bodies of a chain's first links, and how far apart a joint is pulled before it breaks.
struct RigidBody2DSettings {
    static void describe(Schema<RigidBody2DSettings>& schema);

    float mass = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    float grav = 1;
    float breakDistance = 3;
};

/// A row of hinged links, built between two objects when it is created. Either end can pay out and reel in.
class Chain final : public Component {
public:
    static void describe(Schema<Chain>& schema);

    /// Parts the chain before this object, if it is a link.
    static void CutMe(Object& object);
    void snapOffA() { snapOff(End::a); }
    void snapOffB() { snapOff(End::b); }
    void removeLinkHandler(const Object& link);

    int linksCount() const { return static_cast<int>(links.size()); }
    /// Counted from A.
    const LinkInfo& link(int index) const { return links[index]; }

    // In hundredths of a unit a frame, whatever the time scale. Positive pays out.
    float coilASpeed = 0;
    float coilBSpeed = 0;

private:
    enum class End { a, b };

    void onCreated() override { rebuildRope(); }
    void update() override;
    void updateBreak();
    void snapOff(End end);

    // The two ends, which mirror each other.
    Object* holder(End end) const { return (end == End::a ? A : B).get(); }
    Vec2 offset(End end) const { return end == End::a ? offsetA : offsetB; }
    Vec2 anchorPoint(End end) const;
    /// The link at that end, or so many further in.
    LinkInfo& outermost(End end, int inwards = 0);
    static HingeJoint* hingeTo(End end, const LinkInfo& link);
    /// The link's own end on that side, in its frame.
    static Vec2 tip(End end, const LinkInfo& link);
    bool holds(End end, const LinkInfo& link) const;
    bool isHung(End end) { return !links.empty() && holds(end, outermost(end)); }
    /// Whether the outermost link has a neighbour that it is still joined to.
    bool continuesFrom(End end);
    void hang(End end, LinkInfo& link, Vec2 at);
    void join(const LinkInfo& before, LinkInfo& after) const;

    // Building.
    std::string findFault() const;
    void rebuildRope();
    void defineOriginalSizeOfPrefabs();
    void layOut();
    int chooseTemplate(End end);
    LinkInfo createBasicPart(int templateId, End end);
    /// How much longer a link of that template makes the chain.
    float pitch(int templateId) const { return (_prefabsListWidths[templateId] + anchorOffset) * scaleFactorX; }

    // Coiling.
    void coil(End end, float speed);
    void payOut(End end, float step);
    void reelIn(End end, float step);
    void addPart(End end, int templateId);

    Ref<Object> A, B;
    Vec2 offsetA, offsetB;  ///< Where the chain hangs, in each end's own frame.
    bool snapToA = true;
    bool snapToB = true;
    float slack = 0;  ///< How much longer than the way from A to B it may be built.

    std::vector<Template> prefabsList;
    ChainMode chainMode = ChainMode::None;
    int prefabId = 0;
    int queueOffset = 0;
    float anchorOffset = 0;  ///< The gap between two links, before scaling.
    float scaleFactorX = 1;
    float scaleFactorY = 1;

    RigidBody2DSettings rbSettings;
    bool enableBreakCheck = true;
    float updateBreakTick = 0.5f;

    std::vector<LinkInfo> links;
    std::vector<float> _prefabsListWidths;
    double lastBreakTickTime = 0;
};

}  // namespace crumple
