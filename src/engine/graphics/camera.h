#pragma once

#include "engine/base/color.h"
#include "engine/base/transform.h"
#include "engine/scene/component.h"

namespace crumple {

/// The view of the world. It never turns.
class Camera final : public Component {
public:
    static void describe(Schema<Camera>& schema);
    /// The last one enabled, if it still runs.
    static Camera* main() { return main_ && main_->running() ? main_.get() : nullptr; }

    Transform toScreen() const;
    Vec2 worldToScreen(Vec2 point) const { return toScreen().apply(point); }
    Vec2 screenToWorld(Vec2 pixel) const { return toScreen().undo(pixel); }
    Bounds view() const;

    float size = 5;   ///< Half the height of the view, in world units.
    float width = 0;  ///< If set, the least width of the view: a narrower screen shows more above and below instead.
    Color background = kBlack;

private:
    void onEnabled() override { main_ = this; }

    static inline Ref<Camera> main_;
};

}  // namespace crumple
