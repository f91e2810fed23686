#pragma once

#include "engine/scene/component.h"

namespace crumple {

class Rect;

/// Keeps a list's content between two heights.
class ScrollViewScript : public Component {
public:
    static void describe(Schema<ScrollViewScript>& schema);

protected:
    float min = 0;
    float max = 0;
    /// `max` follows the content's height, so that the end of the list has the room below it that its start has
    /// above it at `min`.
    bool fit = false;

private:
    void lateUpdate() override;

    Ref<Rect> rectContent;
};

/// The same, for a list whose limits depend on the screen's shape.
class ScrollViewItem final : public ScrollViewScript {
    void onCreated() override;
};

/// Fits the list of maps to the screen's shape, and keeps it between its ends.
class ScrollViewMap final : public Component {
public:
    static void describe(Schema<ScrollViewMap>& schema);

private:
    void onCreated() override;
    void lateUpdate() override;
    /// As the grid of cards lays them out.
    float cardsWidth() const;

    Ref<Rect> rectContent;
    Ref<Object> FixedScaleMaps;
    float minX = 0;
    float maxX = 0;
};

}  // namespace crumple
