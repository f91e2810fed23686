#pragma once

#include "engine/scene/component.h"

namespace crumple {

class Text;

/// A number on a button's corner, drawn on its object's `Image`. The disc stays out of sight while nothing is written
/// on it.
class CountBadge final : public Component {
public:
    static void describe(Schema<CountBadge>& schema);

private:
    void lateUpdate() override;

    Ref<Text> count;
};

}  // namespace crumple
