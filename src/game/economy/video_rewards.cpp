/*
 * Turns requests for video rewards into payments. Other code marks what was asked for in flags;
 * `payVideoRewards` goes through the possible payers and calls those present in the scene. Most
 * requests are cleared through `take` as they are paid, so a second call does not pay them again.
 * The stored changes are flushed together at the end.
 */
#include "game/economy/video_rewards.h"

#include "engine/scene/world.h"
#include "game/economy/boosters.h"
#include "game/economy/free_coin_button.h"
#include "game/economy/free_coin_offer.h"
#include "game/economy/player_data.h"
#include "game/pvp/match_gui.h"
#include "game/round/end_panel.h"
#include "game/round/item_keys.h"
#include "game/round/round_controller.h"
#include "game/round/round_gui.h"
#include "game/shared/round_state.h"
#include "game/shell/home_start.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

constexpr std::string_view kDoubleCoinVideosKey = "x2CoinS";
constexpr int kPicksForVideo = 3;

/// Whether a reward was asked for, which it then no longer is.
bool take(RunLong<bool>& request) {
    // The flag is cleared before the caller pays.
    const bool asked = request;
    request = false;
    return asked;
}

void payDoubleCoins() {
    // The scene is searched for the panel only when doubling was asked for.
    auto* endPanel = ScoreEndGame::isDoubleCoin ? findComponent<ScoreEndGame>() : nullptr;
    if (!endPanel) return;
    endPanel->DoubleCoinCallBack();
    DataManager::Instance->AddX2Coins(1);
    preferences().setFloat(kDoubleCoinVideosKey, preferences().getFloat(kDoubleCoinVideosKey) + 1);
}

void paySpecialItems(GUIManager& gui) {
    if (take(BadLogic::isWatchVideoDiamond1)) gui.DiamondFeedback1();
    if (take(BadLogic::isWatchVideoDiamond2)) gui.DiamondFeedback2();
    if (take(BadLogic::isWatchVideoDiamond3)) gui.DiamondFeedback3();
    if (take(BadLogic::isWatchVideoDiscount)) gui.DiscountFeedBack();
    if (take(BadLogic::isWatchVideoFreeOpen)) {
        // The picks are stored before the bonus game opens, so they are in place when it starts.
        preferences().setInt(kPicksKey, kPicksForVideo);
        gui.ShowBonusGame();
    }
}

void payBoosters(BoosterManager& boosters) {
    const bool vane = take(BoosterManager::isWatchVideoForVane);
    const int magnets =
        take(BoosterManager::isWatchVideoForMagnet) + take(BoosterManager::isWatchVideoForMagnetTutorial);
    // One call covers the vane and the magnets, even when both were requested.
    if (vane || magnets > 0) boosters.WatchVideoForVaneAndMagnetCallBack();
    if (vane) {
        DataManager::Instance->AddVaneBamboo(1);
        PlayerControlManager::Instance->RecheckVaneBamBoo();
    }
    if (magnets > 0) DataManager::Instance->AddMagnet(magnets);
}

}  // namespace

void payVideoRewards() {
    if (DailyEvent::Instance && DailyEvent::isFreeAd == 1) DailyEvent::Instance->FreeAdsCallBack();
    // The payer is tested before `take`. If it is absent the request stays set and can be paid by
    // a later call.
    if (StartManager::Instance && take(BadLogic::isWatchForPlayCustom))
        StartManager::Instance->WatchVideoAdsForCustomizeCallBack();
    payDoubleCoins();
    if (GUIManager::Instance) paySpecialItems(*GUIManager::Instance);
    if (BoosterManager::Instance) payBoosters(*BoosterManager::Instance);
    if (FreeCoinInMain::Instance && take(BoosterManager::isWatchVideoForFreeCoins))
        FreeCoinInMain::Instance->GetCoinCallBack();
    if (GUIManagerPVP::Instance && take(GUIManagerPVP::isDoublePVP)) GUIManagerPVP::Instance->DoubleCoinCallback();
    // `Counter::add` stores without flushing, so this writes out the counts changed above.
    preferences().flush();
}

}  // namespace crumple
