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

}  // namespace

void showNotice(Animator& toast, std::string_view text, Sound sound) {
    if (toast.inState(kShowing)) return;
    FXSound::THIS().play(sound);
    replaceNotice(toast, text);
}

void showNotice(Animator& toast, std::string_view textKey) {
    showNotice(toast, tr(textKey), FXSound::THIS().LockMap[0]);
}

void replaceNotice(Animator& toast, std::string_view text) {
    toast.setTrigger(kShow);
    toast.object().findInChildren<Text>(Search::everything)->text = fmt::format("::::: {} :::::", text);
}

std::string isNotice(const Ref<Animator>& toast) {
    if (toast && !toast->object().findInChildren<Text>(Search::everything)) return "needs a text below it";
    return hasTriggers({kShow})(toast) + hasStates({kShowing})(toast);
}

}  // namespace crumple
