#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace crumple {

class TweenSprite;

enum class ItemType { Diamond1, Diamond2, Diamond3, Discount1, Discount2, Discount3, FreeSpin, UnlockMaps };

constexpr auto enumNames(ItemType) {
    return std::array{"Diamond1",  "Diamond2",  "Diamond3", "Discount1",
                      "Discount2", "Discount3", "FreeSpin", "UnlockMaps"};
}

/// Counts a visit to the round's scene, and shows one group of special items at one of the map's item spots.
class ItemControlManager final : public Component {
public:
    static void describe(Schema<ItemControlManager>& schema);

private:
    void start() override;

    void showOnly(std::size_t group);

    bool isCustomize = false;  ///< The editor's scene, which has no special items.
    std::vector<Ref<Object>> itemGroup;
    std::vector<Ref<Object>> itemCoins;
};

/// Shows one item of its group, by chance, and stores which.
class ItemRandom final : public Component {
public:
    static void describe(Schema<ItemRandom>& schema);

private:
    void onCreated() override;

    std::vector<Ref<Object>> items;  ///< Purple, blue and red diamond, coupon, treasure, key.
};

/// A special item. The figure picks it up with a touch, for the end panel to open its dialogue.
class ItemManager final : public Component {
public:
    static void describe(Schema<ItemManager>& schema);

    void onTriggerEnter(Collider& other) override;

private:
    void onCreated() override;
    void start() override;

    ItemType _itemType{};
    Template EF_TakeItem;
    Ref<Object> effect;
    Ref<TweenSprite> tsWinSpecial;     ///< Says that there is an item...
    Ref<TweenSprite> tsWinMoreDetail;  ///< ...and which.
    bool isCollect = false;
};

}  // namespace crumple
