#pragma once

#include <string>
#include <vector>

#include "engine/graphics/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"

namespace crumple {

class Animator;
class Button;
class Image;
class ScrollViewScript;
class Text;

/// An entry of a panel's catalogue.
struct CatalogueItem {
    static void describe(Schema<CatalogueItem>& schema);

    Picture sprite;
    int price = 0;
};
using ITEM_CHARACTER = CatalogueItem;
using ITEM_VEHICLE = CatalogueItem;

/// Base of the cards that a panel fills from its catalogue.
class Card : public Component {
public:
    static void describe(Schema<Card>& schema);

    void SetInfo(const CatalogueItem& item);
    /// 1 if it is locked and the balance covers it, else 0.
    int CheckStatus() const;
    bool isUnlocked() const { return unlocked; }
    /// Stirs the lock mark, if it shows and the balance covers the price.
    void refreshLockMark();

protected:
    /// Sets the card up, and tells whether it is unlocked.
    virtual bool _Start() = 0;

    std::string keyName;  ///< Empty for a card that is always free.
    int price = 0;
    Ref<Button> btnUnlock;
    bool unlocked = false;

private:
    Ref<Image> imgAvatar;
    Ref<Text> txtPrice;
    Ref<Animator> LockAnimator;
};

/// A character's card, which is always open.
class itemCharacterScripts : public Card {
    bool _Start() override;
};

/// A vehicle's card, which is always open.
class ItemVehicleScript final : public Card {
public:
    static void describe(Schema<ItemVehicleScript>& schema);

    /// Starts a new round on foot.
    void SelectVehicle00();

private:
    bool _Start() override;
};

/// Base of the panels of cards, which gives each card the entry at its own place in the panel's catalogue.
class CardPanel : public Component {
public:
    static void describe(Schema<CardPanel>& schema);

    /// How many locked cards the balance covers.
    int CheckStatus() const;
    void NowCheckingBack();
    bool isUnlocked(int card) const { return cards_.at(card)->isUnlocked(); }

protected:
    /// Declares a panel's catalogue, which has an entry for each card.
    template <class Panel, class Owner, class Item>
    static FieldRules<std::vector<Item>> catalogueField(Schema<Panel>& schema, std::string_view name,
                                                        std::vector<Item> Owner::*entries);
    /// Hands each card its entry, through the `SetInfo` of its kind of card.
    template <class CardType, class Item>
    void fill(const std::vector<Item>& entries);

    std::vector<CatalogueItem> catalogue;  ///< For a panel whose cards need no more than a picture and a price.
    Ref<Animator> anim;

private:
    void onCreated() override { fill<Card>(catalogue); }

    Ref<Object> content;  ///< Its children are the cards.
    std::vector<Ref<Card>> cards_;
};

template <class Panel, class Owner, class Item>
FieldRules<std::vector<Item>> CardPanel::catalogueField(Schema<Panel>& schema, std::string_view name,
                                                        std::vector<Item> Owner::*entries) {
    FieldRules<std::vector<Item>> rules = schema.field(name, entries);
    schema.check([entries, name](const Panel& panel) {
        const int cards = panel.content->childCount();
        return std::ssize(panel.*entries) == cards
                   ? std::string()
                   : fmt::format("has {} cards and {} entries in '{}': one for each card", cards,
                                 (panel.*entries).size(), name);
    });
    return rules;
}

template <class CardType, class Item>
void CardPanel::fill(const std::vector<Item>& entries) {
    for (int i = 0; i < content->childCount(); ++i) {
        CardType& card = content->child(i).get<CardType>();
        card.SetInfo(entries[i]);
        cards_.emplace_back(card);
    }
}

/// A panel of cards that takes the place of the main buttons and the booster bar.
class MenuCardPanel : public CardPanel {
public:
    static void describe(Schema<MenuCardPanel>& schema);

protected:
    void show();
    void hide();

private:
    Ref<Animator> StartAnimator;
    Ref<Animator> BoosterAnimator;
};

/// The panel of characters.
class CharacterSelectManager final : public MenuCardPanel {
public:
    static void describe(Schema<CharacterSelectManager>& schema);

    void ShowCharacterSelect() { show(); }
    void HideCharacterSelect() { hide(); }
};

/// The panel of vehicles.
class VehicleSelectManager final : public MenuCardPanel {
public:
    static void describe(Schema<VehicleSelectManager>& schema);

    void ShowVehicleSelect() { show(); }
    void HideVehicleSelect() { hide(); }
};

/// Lets a panel's animation switch the limits of its list on and off.
class ScrollSwitch : public Component {
public:
    static void describe(Schema<ScrollSwitch>& schema);

    void EnableThisScript();
    void DisableThisScript();

private:
    Ref<ScrollViewScript> scrollView;
};
class checkStatusCharacters final : public ScrollSwitch {};
class checkStatusVehicle final : public ScrollSwitch {};

}  // namespace crumple
