/*
 * Keeps the chosen vehicle as an index in the preferences, from which the button picture and the
 * pools read it. A card's action stores the index, marks the round as one with vehicles and resets
 * it. The button compares the choice with the picture it shows on each update, and the pool
 * manager picks its pool by the same index. Both lists are checked against the vehicle census, so
 * they are indexed without a further test.
 */
#include "game/round/vehicle_choice.h"

#include "engine/content/check.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "game/hazards/fixed_pool.h"
#include "game/round/round_controller.h"
#include "game/shared/census.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

constexpr std::string_view kVehicleKey = "isVehicleNo";
/// More than a panel of cards would ever hold.
constexpr int kMostVehicles = 64;

const ContentCheck kCheck([](Findings& findings) {
    findings.attempt([] {
        // The failure is raised on entry 64, the first one too many, which must exist once the
        // count is above 64.
        if (vehicleCount() > kMostVehicles)
            listed(kVehicleCensus)[kMostVehicles].fail(fmt::format("there may be at most {} vehicles", kMostVehicles));
    });
});

}  // namespace

CRUMPLE_COMPONENT(VehiclesManager);
CRUMPLE_COMPONENT(VehiclesObjectPoolManager);
CRUMPLE_COMPONENT(VehicleButtonIcon);

int vehicleCount() {
    return countOf(kVehicleCensus);
}

int selectedVehicle() {
    const int stored = preferences().getInt(kVehicleKey);
    // With 5 vehicles, a stored 4 stays, while 5 or -1 reads as 0; the stored value itself is not
    // corrected.
    return stored >= 0 && stored < vehicleCount() ? stored : 0;
}

void VehiclesManager::describe(Schema<VehiclesManager>& schema) {
    schema.numberedActions("ChangeVehicle", kMostVehicles, &VehiclesManager::change, vehicleCount);
}

void VehiclesManager::changeVehicle(int vehicle) {
    // The choice and the flag are set before the reset, so that whatever it starts can already
    // read them.
    preferences().setInt(kVehicleKey, vehicle);
    PlayerControlManager::Instance->isVehicles = true;
    PlayerControlManager::Instance->click_Reset();
}

void VehiclesManager::onCreated() {
    preferences().setInt(kVehicleKey, 0);
}

void VehicleButtonIcon::describe(Schema<VehicleButtonIcon>& schema) {
    schema.field("vehicles", &VehicleButtonIcon::vehicles).check(oneForEach<kVehicleCensus>());
    schema.check([](const VehicleButtonIcon& self) { return self.object().find<Image>() ? "" : "needs an Image"; });
}

void VehicleButtonIcon::onCreated() {
    image_ = object().get<Image>();
    onFoot_ = image_->image;
    onFootColor_ = image_->color;
}

void VehicleButtonIcon::update() {
    const PlayerControlManager* round = PlayerControlManager::Instance.get();
    // Without a round controller this counts as on foot too. As `shown_` starts at -1, a first
    // update on foot leaves the image alone.
    const int wanted = round && round->isVehicles ? selectedVehicle() : -1;
    if (wanted == shown_) return;
    shown_ = wanted;
    image_->image = wanted < 0 ? onFoot_ : vehicles[wanted];
    image_->color = wanted < 0 ? onFootColor_ : kWhite;  // The cards carry their own colours.
}

void VehiclesObjectPoolManager::describe(Schema<VehiclesObjectPoolManager>& schema) {
    schema.field("_vehicles", &VehiclesObjectPoolManager::_vehicles).check(oneForEach<kVehicleCensus>());
}

void VehiclesObjectPoolManager::ChoosePosition(Vec2 pos) {
    _vehicles[selectedVehicle()]->_ChooseEffectProps(pos);
}

void VehiclesObjectPoolManager::SetparentObj(Object& obj) {
    _vehicles[selectedVehicle()]->SetParentObjPool(obj);
}

}  // namespace crumple
