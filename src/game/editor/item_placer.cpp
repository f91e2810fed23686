#include "game/editor/item_placer.h"

#include "engine/camera/follow_camera.h"
#include "engine/camera/pan_zoom_camera.h"
#include "engine/input/physics_raycaster.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/schema.h"
#include "game/editor/piece_drag.h"
#include "game/editor/piece_handles.h"
#include "game/shared/round_state.h"
#include "game/shell/sound_bank.h"

namespace crumple {

CRUMPLE_COMPONENT(CustomItems);

void CustomItems::describe(Schema<CustomItems>& schema) {
    schema.field("_list", &CustomItems::_list).atLeast(1);
    schema.field("_physic", &CustomItems::_physic).required();
    schema.field("_pancamera", &CustomItems::_pancamera).required();
    schema.field("_panObject", &CustomItems::_panObject).required();
    schema.field("followCamera", &CustomItems::followCamera).required();
    schema.action("CreateCustom", &CustomItems::CreateCustom);
    schema.action("ReActiveDraw", &CustomItems::ReActiveDraw);
    schema.action("DisActiveDraw", &CustomItems::DisActiveDraw);
}

void CustomItems::CreateCustom(int num) {
    if (num < 0 || num >= std::ssize(_list)) return;
    playClick();
    Object& piece = objectPool().spawn(_list[num], {.position = followCamera->object().position()});
    piece.get<RotateScaleControl>().Tap_Updated_Panel();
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
