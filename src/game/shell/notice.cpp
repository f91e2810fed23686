/*
 * Raises short framed messages on a toast, using the animator's own state to tell whether one is
 * still showing. Both forms of showNotice end in replaceNotice, which does the actual raising.
 */
#include "game/shell/notice.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "game/shell/sound_bank.h"
#include "services/localization/localization.h"

namespace crumple {
namespace {

constexpr const char* kShow = "NotiShow";
constexpr const char* kShowing = "NotificationShow";

Text& label(Animator& toast) {
    return *toast.object().findInChildren<Text>(Search::everything);
}

std::string framed(std::string_view text) {
    return fmt::format("::::: {} :::::", text);
}

}  // namespace

void showNotice(Animator& toast, std::string_view text, Sound sound) {
    // Returning before the sound keeps a refused notice silent as well as unseen.
    if (toast.inState(kShowing)) return;
    FXSound::THIS().play(sound);
    replaceNotice(toast, text);
}

void showNotice(Animator& toast, std::string_view textKey) {
    showNotice(toast, tr(textKey), FXSound::THIS().LockMap[0]);
}

void replaceNotice(Animator& toast, std::string_view text) {
    toast.setTrigger(kShow);
    label(toast).text = framed(text);
}

void withdrawNotice(Animator& toast, std::string_view text) {
    // The label holds the framed text, so the comparison frames its argument too. A different,
    // newer notice is left alone.
    if (toast.inState(kShowing) && label(toast).text == framed(text)) toast.rebind();
}

std::string isNotice(const Ref<Animator>& toast) {
    // label() dereferences this same lookup without a test, so the rule has to guarantee the text.
    if (toast && !toast->object().findInChildren<Text>(Search::everything)) return "needs a text below it";
    return hasTriggers({kShow})(toast) + hasStates({kShowing})(toast);
}

}  // namespace crumple
