/*
 * Runs the lobby's frame and the short relay that reloads the lobby. On creation the panels are
 * scaled to the screen; at the start the clock is reset, the coins are shown and a reminder is
 * scheduled. Both ways out leave the multiplayer room and lobby before the scene changes. A
 * redeemed code only refreshes the coins shown here, as `confirmRedeemCode` does the rest.
 */
#include "game/pvp/online_menu.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/economy/coin_wallet.h"
#include "game/economy/redeem_code.h"
#include "game/pvp/character_picker.h"
#include "game/pvp/match_state.h"
#include "game/shell/sound_bank.h"
#include "services/localization/localization.h"
#include "services/multiplayer/multiplayer.h"
#include "services/notifications/notifications.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

constexpr float kSecondsInRelay = 1;
constexpr float kSecondsBeforeLockMarks = 1;

// Each pair is an aspect and the panel scale for it. Longer screens get smaller panels.
constexpr std::pair<float, float> kScaleByAspect[] = {
    {2.16f, 0.82f}, {2.17f, 0.82f}, {2.11f, 0.82f}, {2.06f, 0.84f}, {2, 0.85f}};

// Both limits are in seconds, from about 1 hour 23 minutes to about 2 hours 47 minutes.
constexpr int kSoonestReminder = 5000;
constexpr int kLatestReminder = 9999;
constexpr const char* kReminders[] = {
    "!!! Someone is ready to challenge you!!! ",
    "!!! Your highest score has been beaten!!! ",
    "!!! Another man was waiting for you!!! ",
    "!!! Hey, Ready to have fun!!! ",
    "!!! Reduce stress at all!!! ",
    "!!! Let's create some noise!!! ",
};

/// Or else the master could pull the player into a match from another screen.
void leaveRoomAndLobby() {
    multiplayer().leaveRoom();
    multiplayer().leaveLobby();
}

}  // namespace

CRUMPLE_COMPONENT(GUIPvPManager);
CRUMPLE_COMPONENT(RefeshPVP);

void GUIPvPManager::describe(Schema<GUIPvPManager>& schema) {
    using Self = GUIPvPManager;
    schema.field("CoinTxt", &Self::CoinTxt).required();
    schema.field("CoinHubObj", &Self::CoinHubObj).required();
    schema.field("Panels", &Self::Panels);
    schema.field("RefeshOBJ", &Self::RefeshOBJ).required();
    // `BackHomeScene` fires this trigger, so an animator without it couldn't start the way home.
    schema.field("LoadingPanel", &Self::LoadingPanel).required().check(hasTriggers({"On"}));
    schema.field("characters", &Self::characters).required();
    schema.field("RedeemcodeInputField", &Self::RedeemcodeInputField).required();
    schema.field("redeemCoinTxt", &Self::redeemCoinTxt).required();
    schema.field("NotiAnimator", &Self::NotiAnimator).required().check(hasTriggers({"NotiShow"}));
    schema.action("ConfirmRedeemBtn", &Self::ConfirmRedeemBtn);
    schema.action("delayShow", &Self::delayShow);
    schema.action("BackHomeScene", &Self::BackHomeScene);
    schema.action("RefeshBtn", &Self::RefeshBtn);
    schema.action("PlaySoundOn", &Self::PlaySoundOn);
    schema.action("PlaySoundOff", &Self::PlaySoundOff);
}

void GUIPvPManager::BackHomeScene() {
    playClick();
    leaveRoomAndLobby();
    // Starts the curtain only; no scene is loaded from here.
    LoadingPanel->setTrigger("On");
}

void GUIPvPManager::RefeshBtn() {
    playClick();
    leaveRoomAndLobby();
    world().loadScene("Refresh");
}

void GUIPvPManager::ConfirmRedeemBtn() {
    // The coin texts are renewed only if the code was accepted.
    if (confirmRedeemCode(RedeemcodeInputField->text(), *NotiAnimator)) showCoins();
}

Routine GUIPvPManager::delayShow() {
    // Waits in real time, so the scale of the game's clock doesn't matter.
    co_await realSeconds(kSecondsBeforeLockMarks);
    characters->NowCheckingBack();
}

void GUIPvPManager::PlaySoundOn() {
    playClick();
}

void GUIPvPManager::PlaySoundOff() {
    playClick(kClickBack);
}

void GUIPvPManager::start() {
    // The first manager keeps the place for as long as its reference holds.
    if (!Instance) Instance = this;
    // Puts the clock back to normal speed, whatever scale the previous scene left.
    gameTime().setScaleAndStep(1);
    showCoins();
    CoinHubObj->setActive(true);
    RefeshOBJ->setActive(false);
    ScheduleCustom();
}

void GUIPvPManager::EnableCamera() {
    for (const auto& [aspect, scale] : kScaleByAspect) {
        // An exact match with the stored aspect. A screen at 2.06 scales its panels to 0.84, and
        // one that isn't in the table leaves them at the size they were built with.
        if (aspect != preferences().getFloat("scrensize")) continue;
        for (const Ref<Object>& panel : Panels) panel->setLocalScale(scale);
    }
}

void GUIPvPManager::showCoins() {
    // Must come before the texts are set, which show `CoinManager::coin`.
    CoinManager::GetCoin();
    CoinTxt->text = redeemCoinTxt->text = formatThousands(CoinManager::coin);
}

// Runs at each start of the lobby and draws a new random id, text and delay each time, so a visit
// adds a reminder and doesn't aim to replace the last one.
void GUIPvPManager::ScheduleCustom() {
    const Notification reminder{.id = chance().integer(0, std::numeric_limits<int>::max() - 1),
                                .title = "[ONLINE]",
                                .text = chance().pick(kReminders),
                                .ticker = "Ticker",
                                .smallIcon = Notification::Icon::event,
                                .smallIconColor = {0, 0.5f, 0}};
    notifications().schedule(reminder, std::chrono::seconds(chance().integer(kSoonestReminder, kLatestReminder)));
}

// The relay scene has nothing to wait for but this pause, after which the lobby starts afresh.
Routine RefeshPVP::returnToLobby() {
    co_await realSeconds(kSecondsInRelay);
    world().loadScene(kLobbyScene);
}

}  // namespace crumple
