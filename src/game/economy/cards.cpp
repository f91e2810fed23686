/*
 * Sets up the character and vehicle cards and runs the panels that hold them. A panel hands each
 * card its catalogue entry through SetInfo, which asks the card's own _Start whether it is
 * unlocked and draws it accordingly. Both kinds of card answer yes, and on the way they add the
 * open cards to the player's owned totals. Showing a panel swaps it with the main buttons and the
 * booster bar, and hiding it swaps them back.
 */
#include "game/economy/cards.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/coin_wallet.h"
#include "game/economy/player_data.h"
#include "game/round/round_controller.h"
#include "game/round/vehicle_choice.h"
#include "game/shared/character.h"
#include "game/shell/scroll_limits.h"
#include "game/shell/sound_bank.h"
#include "services/localization/localization.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

/// Adds the cards that everybody has to a count of what the player owns, once ever.
/// Every character and vehicle is open from the start: `added` counts them, besides the first character or going on
/// foot.
void countAsOwned(std::string_view countedKey, Counter<int>& owned, int added) {
    // Each card of a kind comes through here, and the stored flag lets just the first one add.
    // With 5 characters, the first card adds 4 and the other cards return at once, as do all of
    // them in later runs.
    if (preferences().getInt(countedKey) != 0) return;
    preferences().setInt(countedKey, 1);
    owned.add(added);
}

}  // namespace

CRUMPLE_COMPONENT(itemCharacterScripts);
CRUMPLE_COMPONENT(ItemVehicleScript);
CRUMPLE_COMPONENT(CharacterSelectManager);
CRUMPLE_COMPONENT(VehicleSelectManager);
CRUMPLE_COMPONENT(checkStatusCharacters);
CRUMPLE_COMPONENT(checkStatusVehicle);

void CatalogueItem::describe(Schema<CatalogueItem>& schema) {
    schema.field("sprite", &CatalogueItem::sprite);
    schema.field("price", &CatalogueItem::price);
}

void Card::describe(Schema<Card>& schema) {
    schema.field("keyName", &Card::keyName);
    schema.field("imgAvatar", &Card::imgAvatar).required();
    schema.field("txtPrice", &Card::txtPrice).required();
    schema.field("btnUnlock", &Card::btnUnlock).required();
    schema.field("LockAnimator", &Card::LockAnimator).required().check(hasFlags({"lockon"}));
}

void Card::SetInfo(const CatalogueItem& item) {
    price = item.price;
    // Must come before the unlock button is set below, which is hidden for an unlocked card.
    unlocked = _Start();
    imgAvatar->image = item.sprite;
    // An entry without a picture switches the image off instead of drawing an empty one.
    imgAvatar->setEnabled(static_cast<bool>(item.sprite));
    txtPrice->text = formatThousands(price);
    btnUnlock->object().setActive(!unlocked);
}

// Gives a number and not a flag so that CardPanel can add the cards up. An unlocked card counts 0
// whatever the balance.
int Card::CheckStatus() const {
    return !unlocked && CoinManager::CheckBuy(price);
}

void Card::refreshLockMark() {
    if (!LockAnimator->object().active()) return;
    const bool affordable = CoinManager::CheckBuy(price);
    if (affordable) LockAnimator->rebind();
    // Written in both cases, so a mark set stirring earlier is stilled once the balance no longer
    // covers the price.
    LockAnimator->setFlag("lockon", affordable);
}

bool itemCharacterScripts::_Start() {
    // The first character is left out of the count: 4 characters add 3.
    countAsOwned("_congcharater", DataManager::Instance->Character, characterCount() - 1);
    return true;
}

void ItemVehicleScript::describe(Schema<ItemVehicleScript>& schema) {
    schema.inherit<Card>();
    schema.action("SelectVehicle00", &ItemVehicleScript::SelectVehicle00);
}

void ItemVehicleScript::SelectVehicle00() {
    // Cleared before the reset, so that the round it starts is already on foot.
    PlayerControlManager::Instance->isVehicles = false;
    PlayerControlManager::Instance->click_Reset();
}

bool ItemVehicleScript::_Start() {
    // Nothing is subtracted here, unlike for characters, because going on foot has a card but is
    // not among the vehicles.
    countAsOwned("_congvechicle", DataManager::Instance->Vehicle, vehicleCount());
    return true;
}

void CardPanel::describe(Schema<CardPanel>& schema) {
    schema.field("content", &CardPanel::content).required();
}

int CardPanel::CheckStatus() const {
    int affordable = 0;
    for (const auto& card : cards_) affordable += card->CheckStatus();
    return affordable;
}

void CardPanel::NowCheckingBack() {
    for (const auto& card : cards_) card->refreshLockMark();
}

void MenuCardPanel::describe(Schema<MenuCardPanel>& schema) {
    schema.inherit<CardPanel>();
    schema.field("anim", &MenuCardPanel::anim).required().check(hasTriggers({"show", "hide"}));
    schema.field("StartAnimator", &MenuCardPanel::StartAnimator).required().check(hasTriggers({"mainon", "mainoff"}));
    schema.field("BoosterAnimator", &MenuCardPanel::BoosterAnimator)
        .required()
        .check(hasTriggers({"BoosterOn", "BoosterOff"}));
}

void MenuCardPanel::show() {
    playClick();
    StartAnimator->setTrigger("mainoff");
    BoosterAnimator->setTrigger("BoosterOff");
    anim->setTrigger("show");
    // Checked at each opening, since the balance may have changed since the panel was last shown.
    NowCheckingBack();
}

void MenuCardPanel::hide() {
    StartAnimator->setTrigger("mainon");
    BoosterAnimator->setTrigger("BoosterOn");
    anim->setTrigger("hide");
}

void CharacterSelectManager::describe(Schema<CharacterSelectManager>& schema) {
    schema.inherit<MenuCardPanel>();
    // catalogueField already demands one entry for each card, but an empty panel with an empty
    // catalogue would pass that, so emptiness is refused here.
    catalogueField(schema, "_Character", &CharacterSelectManager::catalogue).check([](const auto& catalogue) {
        return catalogue.empty() ? "needs at least one character" : "";
    });
    schema.action("ShowCharacterSelect", &CharacterSelectManager::ShowCharacterSelect);
    schema.action("HideCharacterSelect", &CharacterSelectManager::HideCharacterSelect);
}

void VehicleSelectManager::describe(Schema<VehicleSelectManager>& schema) {
    schema.inherit<MenuCardPanel>();
    // The first card is the one on foot.
    catalogueField(schema, "_Vehicle", &VehicleSelectManager::catalogue).check([](const auto& catalogue) {
        // The empty case has to be caught first, because size() is unsigned and 0 - 1 would wrap
        // to a huge number. A catalogue of 6 entries is checked as 5 vehicles.
        return catalogue.empty() ? std::string("needs the card on foot first")
                                 : oneEach(kVehicleCensus, catalogue.size() - 1);
    });
    schema.action("ShowVehicleSelect", &VehicleSelectManager::ShowVehicleSelect);
    schema.action("HideVehicleSelect", &VehicleSelectManager::HideVehicleSelect);
}

void ScrollSwitch::describe(Schema<ScrollSwitch>& schema) {
    schema.field("scrollView", &ScrollSwitch::scrollView).required();
    schema.action("EnableThisScript", &ScrollSwitch::EnableThisScript);
    schema.action("DisableThisScript", &ScrollSwitch::DisableThisScript);
}

void ScrollSwitch::EnableThisScript() {
    scrollView->setEnabled(true);
}

void ScrollSwitch::DisableThisScript() {
    // Switches off the limits component and leaves the list's object active.
    scrollView->setEnabled(false);
}

}  // namespace crumple
