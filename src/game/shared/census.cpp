/*
 * Counts the entries of the content's lists and keeps each count with the loaded content. The
 * content check counts every census in the set below, so a missing list shows up there and not
 * first in play.
 */
#include "game/shared/census.h"

#include <fmt/core.h>

#include <map>

#include "engine/content/check.h"
#include "engine/content/content.h"

namespace crumple {
namespace {

/// Each census as the current content has it, counted when first asked for. Asked for every frame, so found without
/// making a text.
struct Counts {
    // The text is the asset's name, which the counts have no use for.
    explicit Counts(const std::string&) {}
    std::map<const Census*, int> byCensus;
};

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
    std::map<const Census*, int>& counts = content().asset<Counts>("census").byCensus;
    // The key is the address of the census, not its text. The inline constants have one address
    // throughout the program, but a copy would be counted anew.
    if (const auto found = counts.find(&census); found != counts.end()) return found->second;
    // The right side is evaluated first, so a `listed()` that throws leaves no entry of 0 behind.
    return counts[&census] = static_cast<int>(listed(census).size());
}

std::string oneEach(const Census& census, std::size_t size, std::string_view what) {
    const auto wanted = static_cast<std::size_t>(countOf(census));
    if (size == wanted) return "";
    return fmt::format("has {} {}, and {} lists {} {} in {}.{}: one for each", size, what, census.file, wanted,
                       census.kind, census.component, census.field);
}

}  // namespace crumple
