#include "game/editor/item_placer.h"

#include "engine/camera/follow_camera.h"
#include "engine/camera/pan_zoom_camera.h"
#include "engine/graphics/camera.h"
#include "engine/input/physics_raycaster.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/schema.h"
#include "game/editor/piece_drag.h"
#include "game/editor/piece_handles.h"
#include "game/shared/round_state.h"
#include "game/shell/sound_bank.h"

namespace crumple {
namespace {

/// Between a new piece and whatever it is put beside.
constexpr float kPlacingGap = 0.5f;
/// Around a piece's grab box, for the handles that it shows at once.
constexpr float kHandleRoom = 1.9f;

/// Whether nothing but the piece itself is within the circle around its grab box there.
bool isClear(const RotateScaleControl& piece, Vec2 middle, float reach) {
    return std::ranges::all_of(physics().overlapCircle(middle, reach), [&](const Collider* collider) {
        return collider->object().findInParents<RotateScaleControl>() == &piece;
    });
}

/// The place in `area`, nearest its middle, where the piece and its handles would touch nothing.
Vec2 freePlace(const RotateScaleControl& piece, const Bounds& area) {
    const Bounds box = piece.object().get<BoxCollider>().bounds();
    const Vec2 fromMiddle = box.centre() - piece.object().position();
    const Vec2 step = box.size() + kPlacingGap;
    const float reach = glm::length(box.size()) / 2 + kPlacingGap;
    const Vec2 room = box.size() / 2.0f + kHandleRoom;
    std::vector<Vec2> places;
    for (float y = area.min.y + room.y; y <= area.max.y - room.y; y += step.y) {
        for (float x = area.min.x + room.x; x <= area.max.x - room.x; x += step.x) places.emplace_back(x, y);
    }
    std::ranges::sort(places, {}, [&](Vec2 place) { return distance(place, area.centre()); });
    const auto free = std::ranges::find_if(places, [&](Vec2 place) { return isClear(piece, place, reach); });
    return free == places.end() ? piece.object().position() : *free - fromMiddle;
}

}  // namespace

CRUMPLE_COMPONENT(CustomItems);

void CustomItems::describe(Schema<CustomItems>& schema) {
    schema.field("_list", &CustomItems::_list).atLeast(1);
    schema.field("_physic", &CustomItems::_physic).required();
    schema.field("_pancamera", &CustomItems::_pancamera).required();
    schema.field("_panObject", &CustomItems::_panObject).required();
    schema.field("followCamera", &CustomItems::followCamera).required();
    schema.field("coveredByPanels", &CustomItems::coveredByPanels);
    schema.action("CreateCustom", &CustomItems::CreateCustom);
    schema.action("ReActiveDraw", &CustomItems::ReActiveDraw);
    schema.action("DisActiveDraw", &CustomItems::DisActiveDraw);
}

void CustomItems::CreateCustom(int num) {
    if (num < 0 || num >= std::ssize(_list)) return;
    playClick();
    const Bounds view = followCamera->object().get<Camera>().view();
    const Bounds uncovered{view.min + view.size() * Vec2(0, coveredByPanels.y),
                           view.max - view.size() * Vec2(coveredByPanels.x, 0)};
    Object& piece = objectPool().spawn(_list[num], {.position = uncovered.centre()});
    auto& handles = piece.get<RotateScaleControl>();
    piece.setPosition(freePlace(handles, uncovered));
    handles.Tap_Updated_Panel();
}

void CustomItems::ReActiveDraw() {
    enableTools(false);
    _physic->setEnabled(true);
}

void CustomItems::ResetPlugin() {
    enableTools(false);
    followCamera->setEnabled(true);
}

void CustomItems::onEnabled() {
    if (BadLogic::isPlayCustomize) return ResetPlugin();
    enableTools(true);
    followCamera->setEnabled(false);
}

void CustomItems::start() {
    if (!Instance) Instance = this;
}

void CustomItems::enableTools(bool on) {
    _physic->setEnabled(on);
    _pancamera->setEnabled(on);
    _panObject->setEnabled(on);
}

}  // namespace crumple
