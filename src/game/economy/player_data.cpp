/*
 * Keeps the player's counts in memory and in the preferences. When the manager is created, it
 * writes the starting settings if they were never written, then loads every counter from its
 * stored value. From then on each `add` changes the copy in memory, stores the result and signals
 * the new value, in that order, so a listener that reads either one sees the sum.
 */
#include "game/economy/player_data.h"

#include "engine/graphics/screen.h"
#include "engine/scene/run_long_object.h"
#include "engine/scene/schema.h"
#include "game/shared/numbers.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

// The last entry is also the mark that `onCreated` tests, so writing the table keeps later runs
// from overwriting the player's own choices.
constexpr std::pair<std::string_view, int> kFirstRun[] = {
    {"isBuyVanForever", 0},
    {"LevelVane", 0},
    {"isTutVaneDone", 0},
    {"isTutMagnetDone", 0},
    {"isSlow", 1},
    {"Sound", 1},
    {"Music", 1},
    {"ColorR", 0},
    {"ColorG", 128},
    {"ColorB", 255},
    {"GetCharacterNumber", 0},
    {"FIRSTTIME", 1},
};

}  // namespace

template <>
void Counter<int>::load(int fallback) {
    value_ = preferences().getInt(key_, fallback);
}

template <>
void Counter<float>::load(float fallback) {
    value_ = preferences().getFloat(key_, fallback);
}

template <>
void Counter<int>::add(int amount) {
    // The integer sum stops at the limits of `int` instead of wrapping round.
    value_ = saturatingAdd(value_, amount);
    preferences().setInt(key_, value_);
    updated_(value_);
}

template <>
void Counter<float>::add(float amount) {
    value_ += amount;
    preferences().setFloat(key_, value_);
    updated_(value_);
}

CRUMPLE_COMPONENT(DataManager);

void DataManager::describe(Schema<DataManager>& schema) {
    schema.field("initialFreeAds", &DataManager::initialFreeAds);
    schema.field("initialTimeFlying", &DataManager::initialTimeFlying).positive();
}

void DataManager::ResetFreeAds() {
    // Loading sends no signal, so whoever shows a count must read it once by itself.
    FreeAdNumber.load(initialFreeAds);
    TimeFlying.load(initialTimeFlying);
    for (Counter<int>* counter :
         {&CountCustom,  &JoyStick, &VaneBamboo, &Magnet,   &intCheckForAds, &IntAds,    &PlayTimes,
          &PlayTimesPVP, &Missions, &Maps,       &Vehicle,  &X2Coins,        &Character, &Props,
          &FreeMaps,     &Diamond1, &Diamond2,   &Diamond3, &Discount2,      &FreeSpin}) {
        counter->load();
    }
}

void DataManager::onCreated() {
    if (!claimForRun(Instance, *this)) return;
    if (preferences().getInt("FIRSTTIME") == 0) {
        for (const auto& [key, value] : kFirstRun) preferences().setInt(key, value);
    }
    preferences().setFloat("scrensize", screen().aspect());
    ResetFreeAds();
}

}  // namespace crumple
