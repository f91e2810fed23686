/*
 * Sells prop cards for coins and drives the two animators that swap the prop panel with the Done
 * button. A purchase is stored in the preferences under the card's key, and the card reads the
 * same key back to learn whether it is unlocked. Both opening the panel and buying a card end in
 * NowCheckingBack. The spots' markers return by a separate path, a delayed call that ReActive sets
 * up.
 */
#include "game/hazards/props/prop_chooser.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "game/economy/coin_wallet.h"
#include "game/economy/player_data.h"
#include "game/hazards/props/prop_spots.h"
#include "game/round/round_gui.h"
#include "game/shell/sound_bank.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

constexpr float kSecondsBeforeSpotsReturn = 0.5f;

}  // namespace

CRUMPLE_COMPONENT(itemPropsScripts);
CRUMPLE_COMPONENT(PropsSelectManager);
CRUMPLE_COMPONENT(eanprop);

void itemPropsScripts::describe(Schema<itemPropsScripts>& schema) {
    schema.inherit<Card>();
    schema.action("ClickUnlock", &itemPropsScripts::ClickUnlock);
}

void itemPropsScripts::ClickUnlock() {
    if (!CoinManager::CheckBuy(price)) return playSound(&FXSound::LockCharacter, kLockRefused);
    unlocked = true;
    preferences().setInt(unlockKey(), 1);
    CoinManager::add(-price);
    GUIManager::Instance->UpdateTextCoin();
    // ClickUnlock does not test unlocked itself, so hiding the button is what keeps another tap
    // from charging the price again.
    btnUnlock->object().setActive(false);
    playSound(&FXSound::LockCharacter, kLockOpened);
    DataManager::Instance->AddProps(1);
    object().findInParents<PropsSelectManager>()->NowCheckingBack();
}

bool itemPropsScripts::_Start() {
    // A card without a key needs no purchase. For the others a stored value other than 0 means
    // bought, and ClickUnlock stores 1.
    return keyName.empty() || preferences().getInt(unlockKey()) != 0;
}

void PropsSelectManager::describe(Schema<PropsSelectManager>& schema) {
    using Self = PropsSelectManager;
    schema.inherit<CardPanel>();
    catalogueField(schema, "_Props", &Self::catalogue);
    schema.field("anim", &Self::anim).required().check(hasTriggers({"PropShow", "PropHide"}));
    schema.field("Done", &Self::Done).required().check(hasTriggers({"replay", "done"}));
    schema.action("HidePropsSelect", &Self::HidePropsSelect);
    schema.action("ReActive", &Self::ReActive);
    schema.action("ReActive1", &Self::ReActive1);
}

void PropsSelectManager::ShowPropsSelect() {
    Done->setTrigger("replay");
    anim->setTrigger("PropShow");
    NowCheckingBack();
}

void PropsSelectManager::HidePropsSelect() {
    Done->rebind();
    Done->setTrigger("done");
    anim->setTrigger("PropHide");
}

void PropsSelectManager::ReActive() {
    // The call goes by name, so this string has to match the action that describe registers.
    callLater("ReActive1", kSecondsBeforeSpotsReturn);
}

void PropsSelectManager::ReActive1() {
    // A quick player has left the overview by now.
    if (Done->object().active()) PropsPositionManager::find()->ActiveObjectNow();
}

}  // namespace crumple
