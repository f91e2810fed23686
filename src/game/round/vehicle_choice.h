#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace crumple {

class CreateObjectPooling;

constexpr int kVehicleCount = 11;

/// The stored choice. One that is no vehicle reads as the first.
int selectedVehicle();

/// What the vehicle cards call: `ChangeVehicle0` to `ChangeVehicle10` start a new round on that vehicle.
class VehiclesManager final : public Component {
public:
    static void describe(Schema<VehiclesManager>& schema);

    static void changeVehicle(int vehicle);

private:
    void onCreated() override;

    template <int vehicle>
    void change() {
        changeVehicle(vehicle);
    }
};

/// A pool of ready copies for each vehicle, of which the selected one's answers. Each holds the bits that fly off that
/// vehicle as a piece of it breaks away; the pools wait at the origin, so that a point of theirs is one of the world.
class VehiclesObjectPoolManager final : public Component {
public:
    static void describe(Schema<VehiclesObjectPoolManager>& schema);
    static inline Ref<VehiclesObjectPoolManager> Instance;

    void ChoosePosition(Vec2 pos);
    void SetparentObj(Object& obj);

private:
    void start() override { Instance = this; }

    std::vector<Ref<CreateObjectPooling>> _vehicles;
};

}  // namespace crumple
