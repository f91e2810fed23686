/*
 * Puts a translated text on a banner and triggers its animation, through one instance claimed for
 * the run.
 */
#include "game/shell/system_notice.h"

#include "engine/animation/animator.h"
#include "engine/scene/run_long_object.h"
#include "engine/scene/schema.h"
#include "engine/ui/text.h"
#include "services/localization/localization.h"

namespace crumple {

CRUMPLE_COMPONENT(SystemNotice);

void SystemNotice::describe(Schema<SystemNotice>& schema) {
    schema.field("banner", &SystemNotice::banner).required().check(hasTriggers({"show"}));
    schema.field("text", &SystemNotice::text).required();
}

void SystemNotice::show(std::string_view textKey) {
    // The text is replaced before the trigger fires, so the banner does not start on the previous
    // notice.
    text->text = tr(textKey);
    banner->setTrigger("show");
}

void SystemNotice::onCreated() {
    claimForRun(Instance, *this);
}

}  // namespace crumple
