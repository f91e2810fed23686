#include "game/round/vehicle_choice.h"

#include "engine/scene/schema.h"
#include "game/hazards/fixed_pool.h"
#include "game/round/round_controller.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

constexpr std::string_view kVehicleKey = "isVehicleNo";

}  // namespace

CRUMPLE_COMPONENT(VehiclesManager);
CRUMPLE_COMPONENT(VehiclesObjectPoolManager);

int selectedVehicle() {
    const int stored = preferences().getInt(kVehicleKey);
    return stored >= 0 && stored < kVehicleCount ? stored : 0;
}

void VehiclesManager::describe(Schema<VehiclesManager>& schema) {
    schema.action("ChangeVehicle0", &VehiclesManager::change<0>);
    schema.action("ChangeVehicle1", &VehiclesManager::change<1>);
    schema.action("ChangeVehicle2", &VehiclesManager::change<2>);
    schema.action("ChangeVehicle3", &VehiclesManager::change<3>);
    schema.action("ChangeVehicle4", &VehiclesManager::change<4>);
    schema.action("ChangeVehicle5", &VehiclesManager::change<5>);
    schema.action("ChangeVehicle6", &VehiclesManager::change<6>);
    schema.action("ChangeVehicle7", &VehiclesManager::change<7>);
    schema.action("ChangeVehicle8", &VehiclesManager::change<8>);
    schema.action("ChangeVehicle9", &VehiclesManager::change<9>);
    schema.action("ChangeVehicle10", &VehiclesManager::change<10>);
}

void VehiclesManager::changeVehicle(int vehicle) {
    preferences().setInt(kVehicleKey, vehicle);
    PlayerControlManager::Instance->isVehicles = true;
    PlayerControlManager::Instance->click_Reset();
}

void VehiclesManager::onCreated() {
    preferences().setInt(kVehicleKey, 0);
}

void VehiclesObjectPoolManager::describe(Schema<VehiclesObjectPoolManager>& schema) {
    schema.field("_vehicles", &VehiclesObjectPoolManager::_vehicles).atLeast(kVehicleCount);
}

void VehiclesObjectPoolManager::ChoosePosition(Vec2 pos) {
    _vehicles[selectedVehicle()]->_ChooseEffectProps(pos);
}

void VehiclesObjectPoolManager::SetparentObj(Object& obj) {
    _vehicles[selectedVehicle()]->SetParentObjPool(obj);
}

}  // namespace crumple
