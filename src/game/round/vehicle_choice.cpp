#include "game/round/vehicle_choice.h"

#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "game/hazards/fixed_pool.h"
#include "game/round/round_controller.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

constexpr std::string_view kVehicleKey = "isVehicleNo";

}  // namespace

CRUMPLE_COMPONENT(VehiclesManager);
CRUMPLE_COMPONENT(VehiclesObjectPoolManager);
CRUMPLE_COMPONENT(VehicleButtonIcon);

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

void VehicleButtonIcon::describe(Schema<VehicleButtonIcon>& schema) {
    schema.field("vehicles", &VehicleButtonIcon::vehicles).atLeast(kVehicleCount);
    schema.check([](const VehicleButtonIcon& self) { return self.object().find<Image>() ? "" : "needs an Image"; });
}

void VehicleButtonIcon::onCreated() {
    image_ = object().get<Image>();
    onFoot_ = image_->image;
    onFootColor_ = image_->color;
}

void VehicleButtonIcon::update() {
    const PlayerControlManager* round = PlayerControlManager::Instance.get();
    const int wanted = round && round->isVehicles ? selectedVehicle() : -1;
    if (wanted == shown_) return;
    shown_ = wanted;
    image_->image = wanted < 0 ? onFoot_ : vehicles[wanted];
    image_->color = wanted < 0 ? onFootColor_ : kWhite;  // The cards carry their own colours.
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
