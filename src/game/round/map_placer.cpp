/*
 * Puts a map into the round's scene as the manager is created, and tells the camera effect how far
 * to pull back for it. The map's root must carry a `MapConfigScript`, because the zoom is read
 * straight from the new object.
 */
#include "game/round/map_placer.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/round/map_overview.h"
#include "game/shared/numbers.h"
#include "game/shared/round_state.h"

namespace crumple {

CRUMPLE_COMPONENT(MapConfigScript);
CRUMPLE_COMPONENT(MapManager);

void MapConfigScript::describe(Schema<MapConfigScript>& schema) {
    schema.field("_Center", &MapConfigScript::_Center).required();
    schema.field("_zoomValue", &MapConfigScript::_zoomValue).positive();
}

void MapManager::describe(Schema<MapManager>& schema) {
    schema.field("isCustomize", &MapManager::isCustomize);
    schema.field("cameraEffect", &MapManager::cameraEffect).required();
    schema.field("Maps", &MapManager::Maps).atLeast(1);
    schema.field("BonusMaps", &MapManager::BonusMaps).atLeast(1);
}

void MapManager::onCreated() {
    if (!Instance) Instance = this;
    if (isCustomize) return;
    // The index found is written back, so `nameMap` and the ordinary map that would be placed
    // agree.
    BadLogic::nameMap = indexMap = indexWithin(Maps, BadLogic::nameMap);
    isBonus = BadLogic::isUsedUnlockMap;
    // Cleared once read, so one unlock gives one bonus map. The editor's scene returns earlier and
    // leaves it as it was.
    BadLogic::isUsedUnlockMap = false;
    const Object& map = instantiate(isBonus ? chance().pick(BonusMaps) : Maps[indexMap], {.position = Vec2{}});
    cameraEffect->setInfo(map.get<MapConfigScript>()._zoomValue);
}

}  // namespace crumple
