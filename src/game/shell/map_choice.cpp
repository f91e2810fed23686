/*
 * Fills the cards of the map panel and carries a tap on one of them through to the round. The
 * lists of cards, pictures and prices run in the order of the map census, so one index joins them
 * all, and it is this index that a chosen card leaves in BadLogic::nameMap. SelectMapManager deals
 * the lists out, and each card then opens and paints itself in _Start. PanelSelectAnim and the
 * unlock button repeat that dealing through SelectMapManager::Instance, which is set in start().
 */
#include "game/shell/map_choice.h"

#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/coin_wallet.h"
#include "game/economy/player_data.h"
#include "game/shared/census.h"
#include "game/shared/round_state.h"
#include "game/shell/home_start.h"
#include "game/shell/sound_bank.h"
#include "services/localization/localization.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

constexpr Color kAffordable = Color::fromBytes(0, 198, 37);
constexpr Color kAffordableWithCoupon = Color::fromBytes(0, 255, 0);
constexpr Color kTooDear = Color::fromBytes(255, 242, 0);

/// What is wrong with the order of the cards, which is that of the maps.
std::string cardsOutOfOrder(const Object& cards) {
    const std::vector<Value> maps = listed(kMapCensus);
    // The counts are compared first, because the loop below indexes `maps` by card number.
    if (cards.childCount() != std::ssize(maps)) {
        return fmt::format("has {} map cards, and {} lists {} maps: one card for each", cards.childCount(),
                           kMapCensus.file, maps.size());
    }
    for (int i = 0; i < cards.childCount(); ++i) {
        const std::string map = cards.child(i).get<ButtonChooseMap>().map();
        if (map != maps[i].text()) {
            return fmt::format("card {} is for '{}', and map {} of {} is '{}': the cards go in the order of the maps",
                               i, map, i, kMapCensus.file, maps[i].text());
        }
    }
    return "";
}

// Falls back to half the price if the player holds a coupon. The half is a whole number: a price
// of 75 is tried again as 37.
Color priceColor(int price) {
    if (CoinManager::CheckBuy(price)) return kAffordable;
    return CoinManager::CheckBuy(price / 2) && DataManager::Instance->Discount2 > 0 ? kAffordableWithCoupon : kTooDear;
}

}  // namespace

MapKey Codec<MapKey>::read(const Value& value) {
    const MapKey key{value.text()};
    const std::vector<Value> maps = listed(kMapCensus);
    // The census lists template paths, so the comparison uses map(): `staircase` is looked up as
    // `maps/staircase`.
    if (std::ranges::none_of(maps, [&](const Value& map) { return map.text() == key.map(); }))
        value.fail(fmt::format("no map is '{}': add it to MapManager.Maps in {}", key.map(), kMapCensus.file));
    return key;
}

CRUMPLE_COMPONENT(ButtonChooseMap);
CRUMPLE_COMPONENT(SelectMapManager);
CRUMPLE_COMPONENT(PanelSelectAnim);

void ButtonChooseMap::describe(Schema<ButtonChooseMap>& schema) {
    schema.field("key", &ButtonChooseMap::key).required();
    schema.field("panelBlock", &ButtonChooseMap::panelBlock).required();
    schema.field("txtPrice", &ButtonChooseMap::txtPrice).required();
    schema.field("imgMap", &ButtonChooseMap::imgMap).required();
    schema.action("clickChooseMap", &ButtonChooseMap::clickChooseMap);
    schema.action("clickUnlock", &ButtonChooseMap::clickUnlock);
}

void ButtonChooseMap::SetImageMap(const Picture& picture) {
    imgMap->image = picture;
}

void ButtonChooseMap::_Start() {
    unlocked = true;
    panelBlock->setActive(false);
    preferences().setInt(key.name + "unlocked", 1);
    // Every card runs this, but the stored flag lets only the first one through, once per set of
    // preferences. It adds just the shortfall: with 12 maps listed and a count of 5, AddMaps gets
    // 7.
    if (preferences().getInt("_congmap") == 0) {
        preferences().setInt("_congmap", 1);
        DataManager::Instance->AddMaps(countOf(kMapCensus) - DataManager::Instance->Maps);
    }
    txtPrice->text = formatThousands(price);
    // The colour depends on the coins and coupons of this moment, so it goes stale until _Start
    // runs again.
    txtPrice->color = priceColor(price);
}

void ButtonChooseMap::clickChooseMap() {
    // Still false until _Start has run, and until the cards are dealt out `indexMap` is 0 whatever
    // the card.
    if (!unlocked) return;
    playClick();
    StartManager::Instance->MainLoading();
    BadLogic::nameMap = indexMap;
}

// Spends nothing: it sets up all the cards again, and that setup opens each one.
void ButtonChooseMap::clickUnlock() {
    SelectMapManager::Instance->NowCheckingBack();
}

void SelectMapManager::describe(Schema<SelectMapManager>& schema) {
    schema.field("btnMaps", &SelectMapManager::btnMaps).required();
    schema.field("imgMaps", &SelectMapManager::imgMaps).check(oneForEach<kMapCensus>());
    schema.field("prices", &SelectMapManager::prices).check(oneForEach<kMapCensus>());
    schema.field("txtCoin", &SelectMapManager::txtCoin).required();
    // The order matters because a card passes on its position and not its key.
    schema.check([](const SelectMapManager& panel) { return cardsOutOfOrder(*panel.btnMaps); });
}

void SelectMapManager::NowCheckingBack() {
    for (int i = 0; i < btnMaps->childCount(); ++i) {
        auto& card = btnMaps->child(i).get<ButtonChooseMap>();
        // The unchecked indexing here relies on the schema's rule of one picture and one price for
        // each map. The price must be in place before _Start, which prints and colours it.
        card.SetImageMap(imgMaps[i]);
        card.price = prices[i];
        card.indexMap = i;
        card._Start();
    }
}

void SelectMapManager::start() {
    Instance = this;
    txtCoin->text = formatThousands(CoinManager::coin);
    NowCheckingBack();
}

void PanelSelectAnim::describe(Schema<PanelSelectAnim>& schema) {
    schema.action("AMapDone", &PanelSelectAnim::AMapDone);
    schema.action("AMapChecking", &PanelSelectAnim::AMapChecking);
}

void PanelSelectAnim::AMapDone() {
    StartManager::Instance->statusCoin(false);
    object().setActive(false);
}

// Coins or coupons may have changed since the cards were last painted, so their prices are
// coloured afresh.
void PanelSelectAnim::AMapChecking() {
    StartManager::Instance->statusCoin(true);
    SelectMapManager::Instance->NowCheckingBack();
}

}  // namespace crumple
