#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/graphics/picture.h"
#include "engine/scene/component.h"

namespace crumple {

class CreateObjectPooling;
class Image;

/// How many vehicles the content has.
int vehicleCount();
/// The stored choice. One that is no vehicle reads as the first.
int selectedVehicle();

/// What the vehicle cards call: `ChangeVehicle0` and on, one for each vehicle, start a new round on that vehicle.
class VehiclesManager final : public Component {
public:
    static void describe(Schema<VehiclesManager>& schema);

    static void changeVehicle(int vehicle);

private:
    void onCreated() override;
    void change(int vehicle) { changeVehicle(vehicle); }
};

/// The vehicle button's picture, on the same object: the card of the vehicle that the next round rides, or the button's
/// own icon on foot.
class VehicleButtonIcon final : public Component {
public:
    static void describe(Schema<VehicleButtonIcon>& schema);

private:
    void onCreated() override;
    void update() override;

    std::vector<Picture> vehicles;  ///< One for each vehicle, in the order of the cards.

    Ref<Image> image_;
    Picture onFoot_;
    Color onFootColor_;
    int shown_ = -1;  ///< The vehicle shown, or -1 for none.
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
