#pragma once

#include <algorithm>
#include <span>

#include "services/preferences/preferences.h"

namespace crumple {

/// The row of a layout table that is for the screen's shape, or else its last. 2.17 counts as 2.16.
template <class Row, std::size_t N>
const Row& rowForAspect(const Row (&table)[N]) {
    const float stored = preferences().getFloat("scrensize");
    return *std::ranges::find(table, table + N - 1, stored == 2.17f ? 2.16f : stored, &Row::aspect);
}

}  // namespace crumple
