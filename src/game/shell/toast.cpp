#include "game/shell/toast.h"

#include "engine/scene/run_long_object.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace crumple {

CRUMPLE_COMPONENT(Toast);

void Toast::describe(Schema<Toast>& schema) {
    schema.field("label", &Toast::label).required();
    schema.field("group", &Toast::group).required();
    schema.field("duration", &Toast::duration).required().positive();
    schema.field("fade", &Toast::fade).required().positive();
}

void Toast::show(std::string text) {
    if (!instance_) claimForRun(instance_, instantiate(Template("run_long/toast")).get<Toast>());
    instance_->texts_.push_back(std::move(text));
    instance_->object().setActive(true);
}

void Toast::update() {
    shownFor_ += gameTime().realDelta();
    label->text = texts_.front();
    group->alpha = std::clamp(std::min(shownFor_, duration - shownFor_) / fade, 0.0f, 1.0f);
    if (shownFor_ < duration) return;
    shownFor_ = 0;
    texts_.erase(texts_.begin());
    if (texts_.empty()) object().setActive(false);
}

}  // namespace crumple
