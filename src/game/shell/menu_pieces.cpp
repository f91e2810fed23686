/*
 * Small menu components whose methods are reached by name, as schema actions. None keeps a running
 * state of its own: they pass a request to the platform, copy a number into a text, or set a
 * trigger on an animator.
 */
#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "engine/ui/text.h"
#include "game/economy/player_data.h"
#include "services/platform/platform.h"
#include "services/settings/settings.h"

namespace crumple {

/// Buttons that lead out of the game.
class QuitRateShareAds final : public Component {
public:
    static void describe(Schema<QuitRateShareAds>& schema) {
        schema.action("QuitGame", &QuitRateShareAds::QuitGame);
        schema.action("RateGame", &QuitRateShareAds::RateGame);
    }

private:
    void QuitGame() { platform().quit(); }
    // The address comes from the settings, so another store needs no change here.
    void RateGame() { platform().openUrl(settings().storeUrl); }
};

/// Shows how many coupons the player has.
class CheckdiscountNum final : public Component {
public:
    static void describe(Schema<CheckdiscountNum>& schema) {
        schema.field("InfoDiscountTxt", &CheckdiscountNum::InfoDiscountTxt).required();
        schema.action("AcheckNumber", &CheckdiscountNum::AcheckNumber);
    }

private:
    // The text is a copy made at this moment. It does not follow Discount2, so the action has to
    // run again after the count changes.
    void AcheckNumber() { InfoDiscountTxt->text = std::to_string(DataManager::Instance->Discount2); }

    Ref<Text> InfoDiscountTxt;
};

/// The figure that tumbles on the loading cover.
class loadingidle final : public Component {
public:
    static void describe(Schema<loadingidle>& schema) {
        // These names must match the triggers that Show and Hide set below; rename them together.
        schema.field("idleMain", &loadingidle::idleMain).required().check(hasTriggers({"idleon", "idleoff"}));
        schema.action("Show", &loadingidle::Show);
        schema.action("Hide", &loadingidle::Hide);
    }

private:
    void Show() { idleMain->setTrigger("idleon"); }
    void Hide() { idleMain->setTrigger("idleoff"); }

    Ref<Animator> idleMain;
};

CRUMPLE_COMPONENT(QuitRateShareAds);
CRUMPLE_COMPONENT(CheckdiscountNum);
CRUMPLE_COMPONENT(loadingidle);

}  // namespace crumple
