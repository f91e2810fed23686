#include "engine/ui/button.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace crumple {
namespace {

constexpr float kRiseSeconds = 0.1f;

}  // namespace

CRUMPLE_COMPONENT(Button);

void Button::describe(Schema<Button>& schema) {
    schema.inherit<Widget>();
    schema.field("onPress", &Button::onPress);
    schema.field("onRelease", &Button::onRelease);
    schema.field("onClick", &Button::onClick);
    schema.field("face", &Button::face);
    schema.field("sink", &Button::sink);
}

void Button::onCreated() {
    if (!face) face = object().findChild("face");
}

void Button::onDisabled() {
    setDepth(0);
}

void Button::update() {
    if (held()) return;
    // A menu holds dozens of buttons, hidden or not, which at rest have nothing to do each frame.
    if (depth_ <= 0) return restFromUpdates();
    setDepth(std::max(depth_ - sink * gameTime().realDelta() / kRiseSeconds, 0.0f));
}

void Button::onTouchDown(const Touch&) {
    // At once, so that even a tap within one frame is seen.
    setDepth(sink);
    callAll(onPress, object());
    pressed();
}

void Button::onTouchUp(Release how) {
    if (!running()) return;
    callAll(onRelease, object());
    released();
    if (how != Release::lifted) return;
    callAll(onClick, object());
    clicked();
}

Calls Button::boundCalls() const {
    Calls all;
    for (const Calls* calls : {&onClick, &onPress, &onRelease}) all.insert(all.end(), calls->begin(), calls->end());
    return all;
}

void Button::setDepth(float depth) {
    // It rises in its update.
    if (depth > 0) wakeForUpdates();
    const float fall = depth - std::exchange(depth_, depth);
    if (!face) return;
    face->setLocalPosition(face->localPosition() - Vec2{0, fall});
    if (auto* image = face->find<Image>()) image->sunk = depth;
}

}  // namespace crumple
