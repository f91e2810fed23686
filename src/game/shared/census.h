#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/value.h"

namespace crumple {

/// The one list of the content that says how many there are of a kind: `field` of `component` in `file`. Everything
/// else that has one entry for each of that kind is checked against it, and the code counts with it.
struct Census {
    std::string_view kind;  ///< Plural, as a designer would say it.
    std::string_view file;
    std::string_view component;
    std::string_view field;
};

inline constexpr Census kMapCensus{"maps", "scenes/main/maps.yaml", "MapManager", "Maps"};
inline constexpr Census kBonusMapCensus{"bonus maps", "scenes/main/maps.yaml", "MapManager", "BonusMaps"};
inline constexpr Census kCharacterCensus{"characters", "scenes/main/characters.yaml", "CharacterSelectManager",
                                         "_Character"};
inline constexpr Census kVehicleCensus{"vehicles", "scenes/main/rules.yaml", "PlayerControlManager", "VEHICLES"};
inline constexpr Census kPropCensus{"props", "scenes/main/props.yaml", "PropsSelectManager", "_Props"};

/// The entries of the list, as written; a `ContentError` if the file does not have it.
std::vector<Value> listed(const Census& census);
/// How many the list has. Read once for each run of the content.
int countOf(const Census& census);
/// What is wrong with `size` of `what` that should be one for each of the kind, or an empty text.
std::string oneEach(const Census& census, std::size_t size, std::string_view what = "entries");

/// A rule for a field: one entry for each of the kind.
template <const Census& census>
auto oneForEach() {
    return [](const auto& list) { return oneEach(census, list.size()); };
}

}  // namespace crumple
