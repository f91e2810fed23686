/*
 * Probes the network once when the component is created, and uses the result to decide what a
 * click on the online button does. The button stays off until the probe is answered. A click then
 * either goes on to the lobby through HomeScripts or leaves the menu and shows what is lacking.
 */
#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "game/economy/coin_wallet.h"
#include "game/economy/player_data.h"
#include "game/shell/home_screen.h"
#include "game/shell/sound_bank.h"
#include "services/platform/platform.h"
#include "services/settings/settings.h"
#include "services/web/web_client.h"

namespace crumple {

/// Finds out whether there is a network, and lets the player into the online mode if there is and they have a stake.
class CheckAppUpdate final : public Component {
public:
    static void describe(Schema<CheckAppUpdate>& schema) {
        schema.field("NetWorkAnimator", &CheckAppUpdate::NetWorkAnimator).required().check(hasTriggers({"On"}));
        schema.field("NotEnoughtAnimator", &CheckAppUpdate::NotEnoughtAnimator).required().check(hasTriggers({"On"}));
        schema.field("_homescript", &CheckAppUpdate::_homescript).required();
        schema.field("Pvpbtn", &CheckAppUpdate::Pvpbtn).required();
        schema.field("LoadingObj", &CheckAppUpdate::LoadingObj).required();
        schema.action("ClickPVP", &CheckAppUpdate::ClickPVP);
        schema.action("OpenURL", &CheckAppUpdate::OpenURL);
    }

private:
    static constexpr int kLeastStake = 500;

    void onCreated() override {
        // Keeps ClickPVP from running on the initial isHaveNetwork, which would report a missing
        // network before the probe has finished.
        Pvpbtn->interactable = false;
        web().get(*this, web().probeUrl(), [this](const WebAnswer& answer) {
            isHaveNetwork = !answer.networkError();
            // Turned on after a failed probe too, so that a click can show the network notice.
            Pvpbtn->interactable = true;
        });
    }

    void ClickPVP() {
        // Worked out before the network is looked at, so that a player who lacks both gets both
        // notices.
        const bool hasStake = CoinManager::CheckBuy(kLeastStake);
        if (isHaveNetwork && hasStake) {
            LoadingObj->setActive(true);
            _homescript->PvPScene();
            // Adds a play only while the count is 0 or less; from 1 on, entering leaves it alone.
            if (DataManager::Instance->PlayTimesPVP <= 0) DataManager::Instance->AddPlayTimePVP(1);
            return;
        }
        // Called once for both notices. It also sets the flag that stops the back key from opening
        // the exit panel over them.
        _homescript->leaveMenu();
        if (!isHaveNetwork) NetWorkAnimator->setTrigger("On");
        if (!hasStake) NotEnoughtAnimator->setTrigger("On");
    }

    void OpenURL() {
        playClick();
        platform().openUrl(settings().storeUrl);
    }

    Ref<Animator> NetWorkAnimator;
    Ref<Animator> NotEnoughtAnimator;
    Ref<HomeScripts> _homescript;
    Ref<Button> Pvpbtn;
    Ref<Object> LoadingObj;
    bool isHaveNetwork = false;
};

CRUMPLE_COMPONENT(CheckAppUpdate);

}  // namespace crumple
