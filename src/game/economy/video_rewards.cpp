#include "game/economy/video_rewards.h"

#include "engine/scene/world.h"
#include "game/economy/player_data.h"
#include "game/pvp/match_gui.h"
#include "game/round/end_panel.h"
#include "game/round/item_keys.h"
#include "game/round/round_gui.h"
#include "game/shared/round_state.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

constexpr std::string_view kDoubleCoinVideosKey = "x2CoinS";
constexpr int kPicksForVideo = 3;

/// Whether a reward was asked for, which it then no longer is.
bool take(RunLong<bool>& request) {
    const bool asked = request;
    request = false;
    return asked;
}

void payDoubleCoins() {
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
        preferences().setInt(kPicksKey, kPicksForVideo);
        gui.ShowBonusGame();
    }
}

}  // namespace

void payVideoRewards() {
    payDoubleCoins();
    if (GUIManager::Instance) paySpecialItems(*GUIManager::Instance);
    if (GUIManagerPVP::Instance && take(GUIManagerPVP::isDoublePVP)) GUIManagerPVP::Instance->DoubleCoinCallback();
    preferences().flush();
}

}  // namespace crumple
