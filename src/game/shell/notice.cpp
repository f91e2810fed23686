#include "game/shell/notice.h"

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "game/shell/sound_bank.h"
#include "services/localization/localization.h"

namespace crumple {

void showNotice(Animator& toast, std::string_view textKey) {
    if (toast.inState("NotificationShow")) return;
    toast.object().child(0).child(0).get<Text>().text = "::::: " + tr(textKey) + " :::::";
    playSound(&FXSound::LockMap, 0);
    toast.setTrigger("NotiShow");
}

}  // namespace crumple
