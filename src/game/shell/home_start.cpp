/*
 * Takes the player from the home menu to the choice of maps and back, and prepares the state that
 * a new visit starts from. onCreated clears the round's flags and grants the first coins; start
 * then sets up the video button and two delayed routines. clickPlay opens the maps and
 * clickbackMap undoes it, with isClickPlay holding off repeated clicks between them. The menu
 * itself is left and restored through HomeScripts.
 */
#include "game/shell/home_start.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/economy/advert_manager.h"
#include "game/economy/coin_wallet.h"
#include "game/economy/player_data.h"
#include "game/editor/saved_maps_menu.h"
#include "game/shared/round_state.h"
#include "game/shell/home_options.h"
#include "game/shell/home_screen.h"
#include "game/shell/look.h"
#include "game/shell/music_player.h"
#include "game/shell/sound_bank.h"
#include "services/adverts/adverts.h"
#include "services/localization/localization.h"
#include "services/platform/platform.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

constexpr int kStartingCoins = 500;
constexpr int kMostEditorVisitsForVideo = 5;
constexpr float kSecondsBeforeMusic = 1;
constexpr float kSecondsBeforeVideoCheck = 2;

}  // namespace

CRUMPLE_COMPONENT(StartManager);

void StartManager::describe(Schema<StartManager>& schema) {
    using Self = StartManager;
    schema.field("panelMap", &Self::panelMap).required();
    schema.field("coinHUD", &Self::coinHUD).required();
    schema.field("coinText", &Self::coinText).required();
    schema.field("StartAnimator", &Self::StartAnimator).required().check(hasTriggers({"hide"}));
    schema.field("StartAnimatorLL", &Self::StartAnimatorLL).required().check(hasTriggers({"show", "hide"}));
    schema.field("MoreMap", &Self::MoreMap).required().check(hasTriggers({"On", "Off"}));
    schema.field("MoreBlack", &Self::MoreBlack).required().check(hasTriggers({"On", "Custom", "Play"}));
    schema.field("Loading", &Self::Loading).required().check(hasTriggers({"loadingpickon"}));
    schema.field("_optionControl", &Self::_optionControl).required();
    schema.field("home", &Self::home).required();
    schema.field("WatchAdsBtn", &Self::WatchAdsBtn).required();
    schema.field("_saveMenu", &Self::_saveMenu).required();
    schema.action("WatchVideoAdsForCustomize", &Self::WatchVideoAdsForCustomize);
    schema.action("clickPlay", &Self::clickPlay);
    schema.action("clickbackMap", &Self::clickbackMap);
    schema.action("PlaySoundPlay", &Self::PlaySoundPlay);
    schema.action("Moregame", &Self::Moregame);
    schema.action("exitYes", &Self::exitYes);
}

void StartManager::statusCoin(bool shown) {
    coinHUD->setActive(shown);
}

// Puts the maps away without bringing the menu back. ReShowBack can therefore show them again,
// while clickbackMap goes on to the menu.
void StartManager::OffOtherObjs() {
    statusCoin(false);
    StartAnimatorLL->setTrigger("hide");
    MoreMap->setTrigger("Off");
}

void StartManager::ReShowBack() {
    showMaps();
}

void StartManager::DisActiveWatch() {
    WatchAdsBtn->object().setActive(false);
}

void StartManager::WatchVideoAdsForCustomize() {
    // Readiness is asked again at the click, because CheckBtnAds looks only once and its answer
    // may be out of date by then.
    if (!rewardedVideoIsReady()) return;
    playClick();
    AdManager::Instance->ShowRewardedVideo();
    BadLogic::isWatchForPlayCustom = true;
}

// The step after the video: WatchVideoAdsForCustomize only shows it and sets a flag, and this
// opens the editor.
void StartManager::WatchVideoAdsForCustomizeCallBack() {
    _saveMenu->GoCustomize();
}

void StartManager::onCreated() {
    // These flags are shared through BadLogic, so values left by the last round have to be cleared
    // before the home screen is used.
    for (RunLong<bool>* flag : {&BadLogic::isEditCustom, &BadLogic::isPlayCustomize, &BadLogic::isHaveRocket,
                                &BadLogic::isHaveCanon, &BadLogic::pause, &BadLogic::playing}) {
        *flag = false;
    }
    if (!Instance) Instance = this;
    // A stored 1 marks the coins as granted, so later visits skip this. The count is set before
    // UpCoin is called.
    if (preferences().getInt("_fistho") == 0) {
        CoinManager::coin = kStartingCoins;
        CoinManager::UpCoin();
        preferences().setInt("_fistho", 1);
    }
    CoinManager::GetCoin();
    statusCoin(false);
}

void StartManager::start() {
    FXSound::THIS().silence();
    panelMap->setActive(false);
    // Up to 5 editor visits, the button shows unless the editor is unlocked. From the 6th on, this
    // leaves the button as it already is.
    if (DataManager::Instance->CountCustom <= kMostEditorVisitsForVideo) {
        WatchAdsBtn->object().setActive(preferences().getInt("isUnlockEditor") != 1);
    }
    startRoutine(StartMusic());
    startRoutine(CheckBtnAds());
}

void StartManager::clickPlay() {
    // Stays set until clickbackMap, so a double click does not run the opening twice.
    if (std::exchange(isClickPlay, true)) return;
    // Has to come before leaveMenu: it clears the back key's flag, which leaveMenu then sets for
    // as long as the maps are open.
    _optionControl->OptionHide();
    home->leaveMenu();
    showMaps();
}

void StartManager::clickbackMap() {
    isClickPlay = false;
    playClick(kClickBack);
    OffOtherObjs();
    home->backToMenu();
}

void StartManager::PlaySoundPlay() {
    playClick();
}

void StartManager::Moregame() {
    AdManager::Instance->ShowInsterstital();
}

void StartManager::exitYes() {
    platform().quit();
}

void StartManager::showMaps() {
    // Read afresh at each showing, so coins won or spent in between are counted.
    coinText->text = formatThousands(CoinManager::coin);
    panelMap->setActive(true);
    StartAnimatorLL->setTrigger("show");
    MoreMap->setTrigger("On");
}

// The trigger has to be one of On, Custom and Play, the names that describe checks on MoreBlack.
void StartManager::closeCurtain(const char* trigger) {
    MoreBlack->setTrigger(trigger);
    Loading->setTrigger("loadingpickon");
}

Routine StartManager::StartMusic() {
    co_await realSeconds(kSecondsBeforeMusic);
    // A style from a later version of the game keeps the song that is playing.
    const int style = preferences().getInt(kMusicChoice);
    // With 3 styles, 0 to 2 are played by number; 3 or -1 falls to replay.
    style >= 0 && style < kMusicStyles ? Music::THIS().play(style) : Music::THIS().replay();
}

Routine StartManager::CheckBtnAds() {
    co_await realSeconds(kSecondsBeforeVideoCheck);
    // Looked at once, 2 seconds after the start. A video that becomes ready later does not turn
    // the button on here.
    WatchAdsBtn->interactable = adverts().isReady(kRewardedVideo);
}

}  // namespace crumple
