#include "game/shell/toast.h"

#include "engine/scene/run_long_object.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/query.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace crumple {

CRUMPLE_COMPONENT(Toast);

void Toast::describe(Schema<Toast>& schema) {
    schema.field("label", &Toast::label).required();
    schema.field("group", &Toast::group).required();
    schema.field("spots", &Toast::spots).atLeast(1);
    schema.field("duration", &Toast::duration).required().positive();
    schema.field("fade", &Toast::fade).required().positive();
}

void Toast::show(std::string text) {
    if (!instance_) claimForRun(instance_, instantiate(Template("run_long/toast")).get<Toast>());
    instance_->texts_.push_back(std::move(text));
    instance_->object().setActive(true);
}

void Toast::takeFreeSpot() {
    std::vector<Bounds> taken;
    for (const auto& [text, placed] : placedTexts()) taken.push_back(placed.box);
    for (const auto& [widget, placed] : placedWidgets()) {
        // A backdrop that closes its panel when touched lies under everything.
        const Bounds screen = Bounds::around({}, Canvas::size());
        if (!(placed.box.contains(screen.min) && placed.box.contains(screen.max))) taken.push_back(placed.box);
    }
    const auto isFree = [&](const Ref<Rect>& spot) {
        return std::ranges::none_of(taken, [&](const Bounds& box) { return box.overlaps(spot->placedBounds()); });
    };
    const auto free = std::ranges::find_if(spots, isFree);
    const Rect& spot = free == spots.end() ? *spots.front() : **free;
    Rect& plate = group->object().get<Rect>();
    std::tie(plate.size, plate.anchor, plate.pivot) = std::tie(spot.size, spot.anchor, spot.pivot);
    plate.object().setLocalPosition(spot.object().localPosition());
}

void Toast::update() {
    // Before it shows, so that its own earlier text is out of the way.
    if (shownFor_ == 0) takeFreeSpot();
    shownFor_ += gameTime().realDelta();
    label->text = texts_.front();
    group->alpha = std::clamp(std::min(shownFor_, duration - shownFor_) / fade, 0.0f, 1.0f);
    if (shownFor_ < duration) return;
    shownFor_ = 0;
    texts_.erase(texts_.begin());
    if (texts_.empty()) object().setActive(false);
}

}  // namespace crumple
