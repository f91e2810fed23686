/*
 * Lets the player tap a piece to show its handles, then turn it or delete it. The tap is bound to
 * the piece and the rotation to its `RotateIcon`; a timed routine hides the handles again unless a
 * turn is under way. While the border shows, `lateUpdate` lays the handles out around the box
 * collider. The scene's mode is read as pieces are created: in a round, `onCreated` disables the
 * control.
 */
#include "game/editor/piece_handles.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/shapes.h"
#include "engine/input/physics_raycaster.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/schema.h"
#include "game/shared/round_camera.h"
#include "game/shared/round_state.h"

namespace crumple {
namespace {

constexpr float kSecondsShown = 1.5f;
/// From the piece's edge to the middle of a handle, and from its middle at least, at the resting zoom.
constexpr float kHandleGap = 1.1f;
constexpr float kLeastHandleReach = 2.2f;
constexpr float kLeastReachAroundRing = 3;
constexpr float kBorderWidth = 0.1f;

template <class T>
void disableAll(Object& root) {
    for (T* component : root.findAllInChildren<T>(Search::everything)) component->setEnabled(false);
}

}  // namespace

CRUMPLE_COMPONENT(RotateScaleControl);
CRUMPLE_COMPONENT(DeleteBlock);
CRUMPLE_COMPONENT(BlockResize);

void RotateScaleControl::describe(Schema<RotateScaleControl>& schema) {
    schema.field("isBlock", &RotateScaleControl::isBlock);
    schema.field("Item", &RotateScaleControl::Item);
    schema.field("RotateIcon", &RotateScaleControl::RotateIcon);
    schema.field("DeleteIcon", &RotateScaleControl::DeleteIcon).required();
    schema.field("Border", &RotateScaleControl::Border).required();
    schema.field("Arrows", &RotateScaleControl::Arrows).required();
}

RotateScaleControl* RotateScaleControl::at(Vec2 pixel) {
    const std::vector<Object*> touched = PhysicsRaycaster::objectsAt(pixel);
    // Only the first object touched counts. A handle leads up to its piece, but an object outside
    // any piece gives null, even with a piece behind it.
    return touched.empty() ? nullptr : touched.front()->findInParents<RotateScaleControl>();
}

bool RotateScaleControl::turnsAt(Vec2 pixel) const {
    return std::ranges::count(PhysicsRaycaster::objectsAt(pixel), RotateIcon.get()) > 0;
}

void RotateScaleControl::Tap_Updated_Panel() {
    // A block whose icon already shows ignores the tap, so no second routine is started to hide
    // it. `RotateIcon` must be set on a block, as it is used here untested.
    if (BadLogic::isPlayCustomize || (isBlock && RotateIcon->activeSelf())) return;
    showHandles(true);
    // During a turn, the end of the gesture starts the routine instead.
    if (!isRotate) startRoutine(DisActiveRotateIcon());
}

void RotateScaleControl::onCreated() {
    tap.bind(object());
    tap.onUpdate = [this] { Tap_Updated_Panel(); };
    if (RotateIcon) rotationGesture.bind(*RotateIcon);
    rotationGesture.onUpdate = [this] { RotationGestureUpdated(); };
    if (!BadLogic::isPlayCustomize) return object().setLayer(Layer::named("Customize"));
    // In a round a block keeps its box collider, and any other piece gives its own up.
    if (!isBlock) object().get<BoxCollider>().setEnabled(false);
    setEnabled(false);
}

void RotateScaleControl::onEnabled() {
    tap.setEnabled(true);
    // Every piece can be tapped, but only a block can be turned.
    rotationGesture.setEnabled(isBlock);
    if (Item) startRoutine(holdStill());
}

void RotateScaleControl::onDisabled() {
    tap.setEnabled(false);
    rotationGesture.setEnabled(false);
    showHandles(false);
}

void RotateScaleControl::lateUpdate() {
    // The border stays on during a turn, when the delete handle and the arrows are hidden, so it
    // tells whether handles are in use.
    if (!Border->activeSelf()) return;
    // The handles stay upright, and as large on the screen at any zoom.
    const float zoom = Camera::main()->size / kRestingCameraSize;
    const BoxCollider& box = object().get<BoxCollider>();
    const Vec2 middle = object().transform().apply(box.offset());
    const Vec2 half = box.bounds().size() / 2.0f + kHandleGap * zoom;
    // At zoom 1, bounds of 4 by 1 give a `half` of (3.1, 1.6). The least reach raises the second
    // number, to 3 for a block or 2.2 for another piece, so that handles do not crowd a thin one.
    const float least = (isBlock ? kLeastReachAroundRing : kLeastHandleReach) * zoom;
    const Vec2 reach(std::max(half.x, least), std::max(half.y, least));
    const auto put = [&](Object& handle, Vec2 side, float degrees) {
        handle.setPosition(middle + reach * side);
        handle.setRotation(degrees);
        handle.setLocalScale(zoom);
    };
    // The order of the children decides their sides: child i stands at 90 times i degrees, so
    // child 2 is opposite child 0.
    for (int i = 0; i < Arrows->childCount(); ++i) put(Arrows->child(i), directionOf(90.0f * i), 90.0f * i);
    put(*DeleteIcon, {1, 1}, 0);
    // This one is only scaled, and keeps its place on the piece.
    if (RotateIcon) RotateIcon->setLocalScale(zoom);

    Shape& frame = Border->get<Shape>();
    // The frame takes the box's own size and offset, whereas the handles are spaced by `bounds()`.
    frame.size = box.size();
    frame.offset = box.offset();
    frame.outline = kBorderWidth * zoom;
}

void RotateScaleControl::RotationGestureUpdated() {
    if (BadLogic::isPlayCustomize || !object().active()) return;
    switch (rotationGesture.state()) {
        case Gesture::State::began: break;
        // `std::remainder` gives a result from -180 to 180: a piece at 170 degrees turned by 20
        // more is stored at -170, not 190.
        case Gesture::State::executing:
            // Kept within a turn, since a saved map holds no larger number.
            object().setRotation(std::remainder(object().rotation() + rotationGesture.degrees(), 360.0f));
            // This keeps a routine started by an earlier tap from hiding the handles in mid-turn.
            isRotate = true;
            break;
        default:
            // It must be false by the time the routine's wait is over, or the handles would stay.
            isRotate = false;
            startRoutine(DisActiveRotateIcon());
            break;
    }
    DeleteIcon->setActive(!rotationGesture.active());
    Arrows->setActive(!rotationGesture.active());
}

Routine RotateScaleControl::DisActiveRotateIcon() {
    co_await realSeconds(kSecondsShown);
    // If a turn has begun during the wait, the handles stay, and the end of that turn starts a new
    // wait.
    if (!isRotate) showHandles(false);
}

// Stops the item's own physics and animation, so that it does not fall apart or move while it is
// being edited.
Routine RotateScaleControl::holdStill() {
    // Some items build their parts only as they start.
    for (int frame = 0; frame < 2; ++frame) {
        disableAll<Joint>(*Item);
        disableAll<Collider>(*Item);
        disableAll<Body>(*Item);
        disableAll<Animator>(*Item);
        co_await endOfFrame();
    }
}

void RotateScaleControl::showHandles(bool shown) {
    for (const Ref<Object>& handle : {RotateIcon, DeleteIcon, Border, Arrows}) {
        // `RotateIcon` is not a required field, so a piece may lack it.
        if (handle) handle->setActive(shown);
    }
}

void DeleteBlock::onCreated() {
    BadLogic::isWatchForPlayCustom = false;
    tap.bind(object());
    tap.onUpdate = [this] { Tap_Updated_Panel(); };
}

void DeleteBlock::onEnabled() {
    tap.setEnabled(!BadLogic::isPlayCustomize);
}

void DeleteBlock::Tap_Updated_Panel() {
    // The direct parent goes, and this object with it, so the component must sit immediately under
    // the root of the piece.
    objectPool().despawn(*object().parent());
}

void BlockResize::describe(Schema<BlockResize>& schema) {
    schema.action("SetScaleRight", &BlockResize::SetScaleRight);
    schema.action("SetScaleLeft", &BlockResize::SetScaleLeft);
    schema.action("SetScaleUp", &BlockResize::SetScaleUp);
    schema.action("SetScaleDown", &BlockResize::SetScaleDown);
}

void BlockResize::nudge(Vec2 direction) {
    // A step is half the bounds: at 4 by 1, a direction of (1, 0) moves the piece by 2 and (0, 1)
    // by 0.5.
    object().setPosition(object().position() + object().get<BoxCollider>().bounds().size() / 2.0f * direction);
}

}  // namespace crumple
