/*
 * Fetches the current code and bonus from the server and pays the bonus when a player types that
 * code. The component that claims the run first probes the network, then asks for the offer and
 * keeps it. `confirmRedeemCode` later checks the typed text against that offer, so it needs the
 * component's `Instance`, but it does no fetching itself.
 */
#include "game/economy/redeem_code.h"

#include "engine/base/log.h"
#include "engine/scene/run_long_object.h"
#include "engine/scene/schema.h"
#include "engine/text/utf8.h"
#include "game/economy/coin_wallet.h"
#include "game/shell/notice.h"
#include "game/shell/sound_bank.h"
#include "services/localization/localization.h"
#include "services/preferences/preferences.h"
#include "services/web/web_client.h"

namespace crumple {
namespace {

constexpr std::string_view kRedeemedKey = "isGetRedeem";

/// The key of the text that says why `typed` pays nothing, or null if it pays.
const char* findRefusal(const std::string& typed, const std::string& code) {
    // The order decides which message is shown: an empty field is reported before a missing offer.
    if (typed.empty()) return "Pleaseenterredeem";
    if (code.empty()) return "No Internet Connection";
    // Only the latest paid code is remembered, in the server's spelling. Typing it again in other
    // capitals is still refused, while a new code from the server can be paid.
    if (!equalIgnoringCase(typed, code) || preferences().getString(kRedeemedKey) == code) return "Your redeem";
    return nullptr;
}

}  // namespace

CRUMPLE_COMPONENT(RedeemCodeManager);

Routine RedeemCodeManager::GetRequest(std::string uri) {
    WebAnswer answer;
    co_await web().fetch(uri, answer);
    if (!answer.networkError()) co_await getCode();
}

Routine RedeemCodeManager::getCode() {
    const std::string url = web().serverUrl(kRedeemCodePath);
    WebAnswer answer;
    co_await web().fetch(url, answer);
    const auto offer = answer.succeeded() ? RedeemOffer::parse(answer.text) : std::nullopt;
    if (!offer) logInfo("the server has no redeem code to give");
    // A failed or unreadable answer clears the offer, and the empty code then makes `findRefusal`
    // refuse every entry.
    offer_ = offer.value_or(RedeemOffer{});
}

void RedeemCodeManager::start() {
    if (claimForRun(Instance, *this)) startRoutine(GetRequest(web().probeUrl()));
}

bool confirmRedeemCode(const std::string& typed, Animator& notice) {
    const RedeemCodeManager& offer = *RedeemCodeManager::Instance;
    if (const char* refusal = findRefusal(typed, offer.getCurrentCode())) {
        showNotice(notice, refusal);
        return false;
    }
    const int bonus = offer.getCurrentBonus();
    showNotice(notice, tr("You have received") + " " + formatThousands(bonus) + tr("Coins"),
               FXSound::THIS().Gift[kGiftGranted]);
    preferences().setString(kRedeemedKey, offer.getCurrentCode());
    CoinManager::add(bonus);
    return true;
}

}  // namespace crumple
