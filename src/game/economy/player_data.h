/*
 * Holds the player's stocks as counters that each pair a preferences key with a signal.
 * `DataManager` loads them all when it is created, and the add and remove methods pass a signed
 * amount to `Counter::add`, which stores and announces the new value. Readers use a counter as a
 * plain number. The signals are static, so a listener can connect before a manager exists and stay
 * connected to the same signal afterwards.
 */
#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace crumple {

/// A number that is kept in the preferences. It reads like a `T`; assigning to it changes only the copy in memory.
template <class T>
class Counter {
public:
    // The counter keeps a view of the key and a reference to the signal, so both must outlive it.
    // String literals and static signals do.
    Counter(std::string_view key, Signal<T>& updated) : key_(key), updated_(updated) {}

    // The conversion is implicit, so a counter can be compared or copied into an `int` or `float`
    // without a getter.
    operator T() const { return value_; }
    // Neither the preferences nor the listeners hear of this value until the next `add`. After 5
    // is assigned, `add(1)` stores and announces 6, whatever was stored before.
    void operator=(T value) { value_ = value; }

    // Replaces the value in memory with the stored one, or with `fallback` where the key has none.
    // Listeners are not told.
    void load(T fallback = 0);
    /// Stores the sum without flushing, then tells the listeners.
    void add(T amount);

private:
    std::string_view key_;
    Signal<T>& updated_;
    T value_ = 0;
};

// These specialisations are declared here because their bodies are in the source file. Code that
// includes this header then links to them instead of looking for a general `add`.
template <>
void Counter<int>::add(int amount);
template <>
void Counter<float>::add(float amount);

/// The player's stocks and counts, for the whole run. It also writes the settings of a first run.
class DataManager final : public Component {
public:
    static void describe(Schema<DataManager>& schema);
    static inline Ref<DataManager> Instance;

    /// Loads every counter.
    void ResetFreeAds();

    void AddFreeAdNumber(int amount) { FreeAdNumber.add(amount); }
    // Removing is adding a negative amount, so it stores and signals in the same way. The result
    // is not held at zero: taking 2 from a stock of 1 leaves -1.
    void RemoveFreeAdNumber(int amount) { FreeAdNumber.add(-amount); }
    void AddCountCustom(int amount) { CountCustom.add(amount); }
    void AddJoyStick(int amount) { JoyStick.add(amount); }
    void RemoveJoyStick(int amount) { JoyStick.add(-amount); }
    void AddTimeFlying(float amount) { TimeFlying.add(amount); }
    void RemoveTimeFlying(float amount) { TimeFlying.add(-amount); }
    void AddVaneBamboo(int amount) { VaneBamboo.add(amount); }
    void RemoveVaneBamboo(int amount) { VaneBamboo.add(-amount); }
    void AddMagnet(int amount) { Magnet.add(amount); }
    void RemoveMagnet(int amount) { Magnet.add(-amount); }
    void AddCheckForADS(int amount) { intCheckForAds.add(amount); }
    void RemoveCheckForADS(int amount) { intCheckForAds.add(-amount); }
    void AddIntAds(int amount) { IntAds.add(amount); }
    void RemoveIntAds(int amount) { IntAds.add(-amount); }
    void AddPlayTime(int amount) { PlayTimes.add(amount); }
    void AddPlayTimePVP(int amount) { PlayTimesPVP.add(amount); }
    void AddMissions(int amount) { Missions.add(amount); }
    void AddMaps(int amount) { Maps.add(amount); }
    void RemoveMaps(int amount) { Maps.add(-amount); }
    void AddVehicle(int amount) { Vehicle.add(amount); }
    void AddX2Coins(int amount) { X2Coins.add(amount); }
    void AddCharacter(int amount) { Character.add(amount); }
    void AddProps(int amount) { Props.add(amount); }
    void AddFreeMaps(int amount) { FreeMaps.add(amount); }
    void RemoveFreeMaps(int amount) { FreeMaps.add(-amount); }
    void AddDiamond1(int amount) { Diamond1.add(amount); }
    void RemoveDiamond1(int amount) { Diamond1.add(-amount); }
    void AddDiamond2(int amount) { Diamond2.add(amount); }
    void RemoveDiamond2(int amount) { Diamond2.add(-amount); }
    void AddDiamond3(int amount) { Diamond3.add(amount); }
    void RemoveDiamond3(int amount) { Diamond3.add(-amount); }
    void AddDiscount2(int amount) { Discount2.add(amount); }
    void RemoveDiscount2(int amount) { Discount2.add(-amount); }
    void AddFreeSpin(int amount) { FreeSpin.add(amount); }
    void RemoveFreeSpin(int amount) { FreeSpin.add(-amount); }

    // Each counter below binds to one of these by reference.
    static inline Signal<int> FreeAdNumberUpdated, CountCustomUpdated, JoyStickUpdated, VaneBambooUpdated,
        MagnetUpdated, intCheckForAdsUpdated, IntAdsUpdated, PlayTimeUpdated, MissionsUpdated, MapsUpdated,
        VehicleUpdated, X2CoinsUpdated, CharacterOwnUpdated, PropsOwnUpdated, FreeMapsOwnUpdated, Diamond1OwnUpdated,
        Diamond2OwnUpdated, Diamond3OwnUpdated, Discount2OwnUpdated, FreeSpinOwnUpdated;
    static inline Signal<float> TimeFlyingUpdated;

    // The string is the key in the preferences and often differs from the member's name. Changing
    // it would cut the counter off from what players have already stored.
    Counter<int> FreeAdNumber{"FreeAdsNumber", FreeAdNumberUpdated};  ///< Free-coin videos left.
    Counter<int> CountCustom{"Customcumber", CountCustomUpdated};     ///< Visits to the editor's scene.
    Counter<int> JoyStick{"JoyStick", JoyStickUpdated};
    Counter<float> TimeFlying{"TimeFlyingNumber", TimeFlyingUpdated};  ///< Seconds of one vane flight.
    Counter<int> VaneBamboo{"VaneBamboo", VaneBambooUpdated};          ///< Vanes in stock.
    Counter<int> Magnet{"MagnetOwn", MagnetUpdated};
    Counter<int> intCheckForAds{"CheckForAds", intCheckForAdsUpdated};
    Counter<int> IntAds{"IntAds", IntAdsUpdated};
    Counter<int> PlayTimes{"PlayTimes", PlayTimeUpdated};
    // Shares its signal with `PlayTimes`. A listener receives the new value of whichever of the
    // two changed, without being told which.
    Counter<int> PlayTimesPVP{"PlayTimesPVP", PlayTimeUpdated};
    Counter<int> Missions{"Mis", MissionsUpdated};
    Counter<int> Maps{"Mapsown", MapsUpdated};
    Counter<int> Vehicle{"Vehicleown", VehicleUpdated};
    Counter<int> X2Coins{"x2Coin", X2CoinsUpdated};
    Counter<int> Character{"CharacterOwn", CharacterOwnUpdated};
    Counter<int> Props{"PropsOwn", PropsOwnUpdated};
    Counter<int> FreeMaps{"FreeMapsOwn", FreeMapsOwnUpdated};  ///< Golden keys.
    Counter<int> Diamond1{"Diamond1", Diamond1OwnUpdated};
    Counter<int> Diamond2{"Diamond2", Diamond2OwnUpdated};
    Counter<int> Diamond3{"Diamond3", Diamond3OwnUpdated};
    Counter<int> Discount2{"Discount2", Discount2OwnUpdated};  ///< Coupons.
    Counter<int> FreeSpin{"FreeSpin", FreeSpinOwnUpdated};     ///< Treasure chests.

private:
    void onCreated() override;

    // These two are used only where the preferences hold no value yet; a stored count, even zero,
    // wins over them.
    int initialFreeAds = 10;
    float initialTimeFlying = 4;
};

}  // namespace crumple
