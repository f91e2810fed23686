#include "game/shell/toast.h"

#include "engine/scene/run_long_object.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/query.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace crumple {
namespace {

/// How often, in real seconds, a showing text looks at what has come under it.
constexpr float kLookEvery = 0.2f;

}  // namespace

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

void Toast::takeFreeSpot(bool stay) {
    // Its own text and plate are not what it must keep clear of.
    const float alpha = std::exchange(group->alpha, 0.0f);
    std::vector<Bounds> taken;
    for (const auto& [text, placed] : placedTexts()) taken.push_back(placed.box);
    for (const auto& [widget, placed] : placedWidgets()) {
        // A backdrop that closes its panel when touched lies under everything.
        const Bounds screen = Bounds::around({}, Canvas::size());
        if (!(placed.box.contains(screen.min) && placed.box.contains(screen.max))) taken.push_back(placed.box);
    }
    // How much a spot would hide: nothing when it touches nothing, else the area that it shares with what it covers.
    const auto hidden = [&](const Ref<Rect>& spot) {
        const Bounds box = spot->placedBounds();
        float area = 0;
        for (const Bounds& other : taken) {
            if (!box.overlaps(other)) continue;
            const float wide = std::min(box.max.x, other.max.x) - std::max(box.min.x, other.min.x);
            const float high = std::min(box.max.y, other.max.y) - std::max(box.min.y, other.min.y);
            area += std::max(wide, 0.0f) * std::max(high, 0.0f) + 1;
        }
        return area;
    };
    group->alpha = alpha;
    std::vector<float> hides;
    for (const Ref<Rect>& spot : spots) hides.push_back(hidden(spot));
    // The first of those that hide least, and the one it is on as long as it hides no more than that.
    const auto least = static_cast<std::size_t>(std::ranges::min_element(hides) - hides.begin());
    if (stay && hides[spot_] <= hides[least]) return;
    spot_ = least;
    const Rect& spot = *spots[spot_];
    Rect& plate = group->object().get<Rect>();
    plate.setSize(spot.size());
    plate.setAnchor(spot.anchor());
    plate.setPivot(spot.pivot());
    plate.object().setLocalPosition(spot.object().localPosition());
}

void Toast::update() {
    // Before it shows, so that its own earlier text is out of the way.
    if (shownFor_ == 0) {
        takeFreeSpot(false);
        lookedAt_ = 0;
    } else if (shownFor_ - lookedAt_ >= kLookEvery) {
        takeFreeSpot(true);
        lookedAt_ = shownFor_;
    }
    shownFor_ += gameTime().realDelta();
    label->text = texts_.front();
    group->alpha = std::clamp(std::min(shownFor_, duration - shownFor_) / fade, 0.0f, 1.0f);
    if (shownFor_ < duration) return;
    shownFor_ = 0;
    texts_.erase(texts_.begin());
    if (texts_.empty()) object().setActive(false);
}

}  // namespace crumple
