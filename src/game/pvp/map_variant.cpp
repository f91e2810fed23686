/*
 * Settles on one map variant for all copies through the kMap property. The copy that owns the view
 * draws and publishes a number, the others wait for it, and each then activates that entry of
 * Maps.
 */
#include "game/pvp/map_variant.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/shared/numbers.h"
#include "services/multiplayer/multiplayer.h"
#include "services/multiplayer/network_view.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

std::optional<int> publishedChoice(const NetworkView& view) {
    const Player* chooser = view.isRoomObject() ? &multiplayer().players().front() : view.owner();
    return chooser ? chooser->get<int>(property::kMap) : std::nullopt;
}

}  // namespace

CRUMPLE_COMPONENT(MangerMapPVP);

void MangerMapPVP::describe(Schema<MangerMapPVP>& schema) {
    schema.field("Maps", &MangerMapPVP::Maps).atLeast(1).check([](const auto& maps) {
        return std::ssize(maps) > kMostMapVariants ? fmt::format("may have at most {} entries", kMostMapVariants) : "";
    });
}

Routine MangerMapPVP::showChoice() {
    const NetworkView* view = &object().get<NetworkView>();
    // Ownership is asked again on each check, so a copy that becomes the owner while waiting makes
    // the choice itself.
    co_await until([view] { return view->isMine() || publishedChoice(*view); });
    if (view->isMine()) {
        // Three maps give 0 to 2.
        const int isMap = chance().integer(0, static_cast<int>(Maps.size()) - 1);
        preferences().setInt("GetMapsNumber", isMap);
        preferences().flush();
        multiplayer().setProperty(property::kMap, isMap);
    }
    // The owner reads its own choice back too, so setProperty must already show locally.
    Maps[indexWithin(Maps, *publishedChoice(*view))]->setActive(true);
}

}  // namespace crumple
