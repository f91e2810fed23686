#include "game/shared/census.h"

#include <fmt/core.h>

#include "engine/content/check.h"
#include "engine/content/content.h"

namespace crumple {
namespace {

/// A census as the current content has it, counted when first asked for.
struct Counted {
    explicit Counted(const std::string&) {}
    int count = -1;
};

std::string keyOf(const Census& census) {
    return fmt::format("{} {}.{}", census.file, census.component, census.field);
}

const ContentCheck kCheck([](Findings& findings) {
    for (const Census* census : {&kMapCensus, &kBonusMapCensus, &kCharacterCensus, &kVehicleCensus, &kPropCensus}) {
        findings.attempt([census] { countOf(*census); });
    }
});

}  // namespace

std::vector<Value> listed(const Census& census) {
    const Value root = content().load(std::string(census.file));
    const Value list = root.require(census.component).require(census.field);
    if (!list.isList()) list.fail(fmt::format("the {} must be a list", census.kind));
    return list.items();
}

int countOf(const Census& census) {
    Counted& counted = content().asset<Counted>(keyOf(census));
    if (counted.count < 0) counted.count = static_cast<int>(listed(census).size());
    return counted.count;
}

std::string oneEach(const Census& census, std::size_t size, std::string_view what) {
    const auto wanted = static_cast<std::size_t>(countOf(census));
    if (size == wanted) return "";
    return fmt::format("has {} {}, and {} lists {} {} in {}.{}: one for each", size, what, census.file, wanted,
                       census.kind, census.component, census.field);
}

}  // namespace crumple
