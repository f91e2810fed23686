#pragma once

#include "game/economy/cards.h"

namespace crumple {

using ITEM_PROPS = CatalogueItem;

/// A prop's card, which is bought once and stays bought.
class itemPropsScripts final : public Card {
public:
    static void describe(Schema<itemPropsScripts>& schema);

    void ClickUnlock();
    /// The preference that holds its purchase.
    std::string unlockKey() const { return keyName + "unlocked"; }

private:
    bool _Start() override;
};

/// The panel of props, which takes the place of the overview's Done button. Card n is that of prop n.
class PropsSelectManager final : public CardPanel {
public:
    static void describe(Schema<PropsSelectManager>& schema);

    void ShowPropsSelect();
    void HidePropsSelect();
    /// Brings the spots' markers back in a moment.
    void ReActive();

private:
    void ReActive1();

    Ref<Animator> Done;
};

/// Lets the props panel's animation switch the limits of its list on and off.
class eanprop final : public ScrollSwitch {};

}  // namespace crumple
