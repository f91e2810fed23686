#pragma once

#include <optional>
#include <string_view>

#include "services/preferences/preferences.h"
#include "storage/database.h"

namespace crumple {

/// What a stored value reads as under its key: the nearest value of the key's type and bounds, so that a count is never
/// below 0 and a flag is 0 or 1. A key that the game does not bound keeps its value, within the store's types. None if
/// nothing near can be told, as for a text where a number belongs.
std::optional<Preference> nearestValid(std::string_view key, const Statement::Cell& stored);

}  // namespace crumple
