#pragma once

#include "engine/scene/component.h"

namespace crumple {

/// Stays in the world right under a widget, for things in the world to fly to.
class WidgetShadow final : public Component {
public:
    static void describe(Schema<WidgetShadow>& schema);

private:
    void lateUpdate() override;

    Ref<Object> widget;
};

}  // namespace crumple
