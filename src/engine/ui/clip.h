#pragma once

#include "engine/scene/component.h"

namespace crumple {

class Rect;

/// Nothing at or below its object shows or is touched outside the object's Rect.
class Clip final : public Component {
public:
    static void describe(Schema<Clip>& schema);
    /// The Rect to which an object clips, by a Clip or by being a ScrollView; null if it does not.
    static const Rect* on(const Object& object);
};

}  // namespace crumple
