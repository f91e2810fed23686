/*
 * Turns a map's list of positions into markers and remembers which one was tapped last. On
 * creation it publishes the map's flags, then gives each position a marker and a tap gesture, so
 * one index means the same spot in all three lists. A tap hides the markers' common parent, tells
 * the GUI and records the spot for the code that places the prop. ActiveObjectNow shows the parent
 * again and starts the markers' entrance.
 */
#include "game/hazards/props/prop_spots.h"

#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/input/physics_raycaster.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/schema.h"
#include "game/round/round_gui.h"
#include "game/shared/round_state.h"
#include "game/shared/tags.h"

namespace crumple {
namespace {

constexpr std::string_view kMarkerTag = "PropsPos";
constexpr int kSpotsThatReact = 3;
constexpr float kSecondsBeforeMarkers = 1;
/// The camera size at which a marker is as large as it is drawn.
constexpr float kMarkerViewSize = 3.6f;

}  // namespace

CRUMPLE_COMPONENT(PropsPositionManager);

void PropsPositionManager::describe(Schema<PropsPositionManager>& schema) {
    using Self = PropsPositionManager;
    schema.field("isHaveCanon", &Self::isHaveCanon);
    schema.field("isHaveRocket", &Self::isHaveRocket);
    schema.field("isBonusMap", &Self::isBonusMap);
    schema.field("listPosition", &Self::listPosition);
    schema.field("PropsPrefabs", &Self::PropsPrefabs).required();
    schema.field("ObjectParentObj", &Self::ObjectParentObj).required();
}

PropsPositionManager* PropsPositionManager::find() {
    const Object* holder = findByTag(kSpotHolderTag);
    return holder ? holder->find<PropsPositionManager>() : nullptr;
}

void PropsPositionManager::ActiveObjectNow() {
    ObjectParentObj->setActive(true);
    // The task is kept in popping_ so that a call during the wait replaces the running one instead
    // of adding a second.
    restartRoutine(popping_, popMarkers());
}

void PropsPositionManager::DestroyPropPos() {
    ObjectParentObj->setActive(false);
}

void PropsPositionManager::onCreated() {
    // These four flags are shared rather than held by this object, so each map that is created
    // overwrites what the one before it left.
    HaveProps = !listPosition.empty();
    HaveBonusMap = isBonusMap;
    BadLogic::isHaveRocket = isHaveRocket;
    BadLogic::isHaveCanon = isHaveCanon;
    ObjectParentObj->setActive(true);
    for (int spot = 0; spot < std::ssize(listPosition); ++spot) {
        Object& marker = objectPool().spawn(PropsPrefabs, {.parent = ObjectParentObj.get()});
        marker.setLocalPosition(listPosition[spot]);
        marker.setName("objDirectPos" + std::to_string(spot));
        BtnList.emplace_back(marker);

        // Growing a deque at its end leaves its elements where they are, so gestures that are
        // already bound do not move. The callback takes the index by value and looks its gesture
        // up when the tap comes.
        TapGesture& tap = TapGestures.emplace_back();
        tap.bind(marker);
        tap.onUpdate = [this, spot] { onTap(spot, TapGestures[spot].focus()); };
        tap.setEnabled(true);
    }
}

// However far the camera pulls back, a marker stays the size of a button.
void PropsPositionManager::lateUpdate() {
    if (!ObjectParentObj->active() || !Camera::main()) return;
    // At a camera size of 7.2 the scale is 7.2 / 3.6 = 2.
    for (const Ref<Object>& marker : BtnList) marker->setLocalScale(Camera::main()->size / kMarkerViewSize);
}

Routine PropsPositionManager::popMarkers() {
    co_await seconds(kSecondsBeforeMarkers);
    // A tap during the wait may have hidden the markers, and then there is nothing to animate.
    if (!ObjectParentObj->active()) co_return;
    for (const Ref<Object>& marker : BtnList) marker->get<Animator>().setTrigger("poson");
}

void PropsPositionManager::onTap(int spot, Vec2 screenPoint) {
    const auto isMarker = [](const Object* object) { return object->hasTag(kMarkerTag); };
    // Spots 0, 1 and 2 react, while a fourth spot would get a marker that ignores taps. Where two
    // markers overlap under the finger the count is 2, and the tap chooses neither.
    if (spot >= kSpotsThatReact || std::ranges::count_if(PhysicsRaycaster::objectsAt(screenPoint), isMarker) > 1)
        return;
    DestroyPropPos();
    GUIManager::Instance->OnClick_Props();
    getorderPosition = spot;
    _getPosition = listPosition[spot];
}

}  // namespace crumple
