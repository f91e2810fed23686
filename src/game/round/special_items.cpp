/*
 * Places special items in a round and handles picking them up. ItemControlManager chooses a group
 * and a spot, ItemRandom shows one item of its group and stores that item's name, and ItemManager
 * credits the item when it is touched. They share state through preferences: the name chooses the
 * popup's words and colours, and the item's number is left for the end panel. The table of kinds
 * links type, name, stock and colours, so all of them depend on its order.
 */
#include "game/round/special_items.h"

#include "engine/physics/collider.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/economy/player_data.h"
#include "game/round/gradient_effect.h"
#include "game/round/item_keys.h"
#include "game/round/tween_sprite.h"
#include "game/shared/numbers.h"
#include "game/shell/sound_bank.h"
#include "services/adverts/adverts.h"
#include "services/localization/localization.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

struct ItemKind {
    ItemType type;
    std::string_view name;  ///< A text key.
    // A pointer to the DataManager counter that a pickup of this kind raises by one.
    Counter<int> DataManager::*stock;
    Color top, bottom;  ///< Of its name in the popup.
};

constexpr auto rgb(int r, int g, int b) {
    return Color::fromBytes(r, g, b);
}

/// In the order of a group's items. An item's number, for the end panel, counts from 1.
constexpr std::array<ItemKind, 6> kKinds{{
    {ItemType::Diamond1, "PURPLE DIAMOND", &DataManager::Diamond1, rgb(188, 163, 209), rgb(151, 120, 180)},
    {ItemType::Diamond2, "BLUE DIAMOND", &DataManager::Diamond2, rgb(116, 223, 252), rgb(0, 191, 243)},
    {ItemType::Diamond3, "RED DIAMOND", &DataManager::Diamond3, rgb(255, 114, 114), rgb(243, 68, 68)},
    {ItemType::Discount2, "COUPON", &DataManager::Discount2, rgb(27, 171, 27), rgb(35, 191, 35)},
    {ItemType::FreeSpin, "TREASURE", &DataManager::FreeSpin, rgb(255, 187, 0), rgb(255, 150, 0)},
    {ItemType::UnlockMaps, "KEY", &DataManager::FreeMaps, rgb(255, 192, 0), rgb(255, 166, 0)},
}};

constexpr std::string_view kItemNameKey = "iteamname";
constexpr std::string_view kItemSpotTag = "ItemSpot";
/// The draw that stands for the last group. A higher one shows none.
constexpr int kLastGroupDraw = 3;

// Both popups are found by tag, and a scene that lacks one fails here instead of at the first
// pickup.
Ref<TweenSprite> findPopup(std::string_view tag) {
    const Object* popup = findByTag(tag);
    ensure(popup, "a scene with special items needs both of their popups");
    return popup->get<TweenSprite>();
}

}  // namespace

CRUMPLE_COMPONENT(ItemControlManager);
CRUMPLE_COMPONENT(ItemRandom);
CRUMPLE_COMPONENT(ItemManager);

void ItemControlManager::describe(Schema<ItemControlManager>& schema) {
    schema.field("isCustomize", &ItemControlManager::isCustomize);
    schema.field("itemGroup", &ItemControlManager::itemGroup).atLeast(1);
    schema.field("itemCoins", &ItemControlManager::itemCoins);
}

void ItemControlManager::start() {
    // The editor's scene leaves before the visit is counted.
    if (isCustomize) return;
    DataManager::Instance->AddPlayTime(1);
    const int last = static_cast<int>(itemGroup.size()) - 1;
    const int draw = chance().integer(0, last);
    // Every item's dialogue offers a video.
    if (!adverts().isReady(kRewardedVideo)) return;
    // The visit has been added above, so a first visit reads 1 here. It gets the last group for
    // certain, and no item coins.
    if (DataManager::Instance->PlayTimes <= 1) return showOnly(last);
    // With six groups, draws 0 to 2 show the group of that number, 3 shows group 5, and 4 and 5
    // show none. The coins below appear whatever the draw.
    if (draw <= kLastGroupDraw) showOnly(draw == kLastGroupDraw ? last : draw);
    for (const auto& coins : itemCoins) coins->setActive(true);
}

void ItemControlManager::showOnly(std::size_t group) {
    const std::vector<Object*> spots = findAllByTag(kItemSpotTag);
    if (spots.empty()) return;
    // The remainder keeps the index in range when a map has fewer spots than groups: group 5 with
    // four spots goes to spot 1.
    itemGroup[group]->setPosition(spots[group % spots.size()]->position());
    for (std::size_t i = 0; i < itemGroup.size(); ++i) itemGroup[i]->setActive(i == group);
}

void ItemRandom::describe(Schema<ItemRandom>& schema) {
    schema.field("items", &ItemRandom::items).atLeast(1);
}

void ItemRandom::onCreated() {
    // The items and kKinds run in parallel, so the index has to fit both. A draw of 2 shows the
    // third item and stores "RED DIAMOND".
    const int shown = indexWithin(kKinds, chance().integer(0, static_cast<int>(items.size()) - 1));
    preferences().setString(kItemNameKey, kKinds[shown].name);
    for (int i = 0; i < std::ssize(items); ++i) items[i]->setActive(i == shown);
}

void ItemManager::describe(Schema<ItemManager>& schema) {
    schema.field("_itemType", &ItemManager::_itemType).required();
    schema.field("EF_TakeItem", &ItemManager::EF_TakeItem).required();
}

void ItemManager::onTriggerEnter(Collider& other) {
    // The tag is tested first, so a tagged collider does not use up the pickup. The exchange then
    // lets only one touch through, even if several parts of the figure arrive together.
    if (!other.object().hasTag(Object::kUntagged) || std::exchange(isCollect, true)) return;
    tsWinSpecial->Play();
    playSound(&FXSound::Item);
    effect->setPosition(object().position());
    effect->setActive(true);
    // Types without an entry in the table, such as Discount1, play the first popup but add no
    // stock and store no number.
    if (const auto kind = std::ranges::find(kKinds, _itemType, &ItemKind::type); kind != kKinds.end()) {
        // Counts from 1, so a purple diamond stores 1 and a key 6. That leaves the 0 from
        // onCreated to mean that nothing was picked up.
        preferences().setInt(kItemKey, static_cast<int>(kind - kKinds.begin()) + 1);
        (*DataManager::Instance.*kind->stock).add(1);
        tsWinMoreDetail->Play();
    }
    object().setActive(false);
}

void ItemManager::onCreated() {
    preferences().setInt(kItemKey, 0);
}

void ItemManager::start() {
    // Spawned inactive ahead of time, so that the touch only has to move it and switch it on.
    effect = objectPool().spawn(EF_TakeItem, {.active = false});
    tsWinSpecial = findPopup("GotItem");
    // This tag differs from the one above by a single letter. The first popup has a fixed message,
    // this one names the item.
    tsWinMoreDetail = findPopup("GatItem");
    tsWinSpecial->SetText(tr("GotItemNow"));
    // Reads the name that ItemRandom stored in onCreated. If it matches no kind, the popup keeps
    // its present words and the colours stay unchanged.
    const auto kind = std::ranges::find(kKinds, preferences().getString(kItemNameKey), &ItemKind::name);
    if (kind == kKinds.end()) return;
    tsWinMoreDetail->SetText(tr(kind->name));
    GradientEffect::Instance->vertex1 = kind->top;
    GradientEffect::Instance->vertex2 = kind->bottom;
}

}  // namespace crumple
