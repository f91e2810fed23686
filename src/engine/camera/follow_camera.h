#pragma once

#include <optional>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace crumple {

/// Keeps the `Camera` on its object over some targets, and zooms and shakes it. Disabled or without targets it stays
/// where it is, though a zoom still runs to its end.
class FollowCamera final : public Component {
public:
    struct Shake {
        static void describe(Schema<Shake>& schema);

        float strength = 0.04f;  ///< As a share of the camera's size, so that it looks the same at any zoom.
        float seconds = 0.4f;    ///< Real ones: slow motion would turn a jolt into a sway.
        float frequency = 14;
    };

    static constexpr float kNormalFieldOfView = 40;

    static void describe(Schema<FollowCamera>& schema);
    /// Moves every running follow camera, once the frame has put its targets in place.
    static void moveAll();

    /// The camera aims at the weighted mean of its targets. Adding one again changes its weights.
    void addTarget(Object& target, float weightX = 1, float weightY = 1);
    void removeTarget(const Object& target);
    void removeAllTargets() { targets_.clear(); }
    void snapToTargets();
    /// Where the camera is heading; nothing if it has no targets.
    std::optional<Vec2> aim() const;
    /// The width and the height of the box around its targets.
    Vec2 spread() const;
    /// Of its own following, in units per scaled second.
    float speed() const { return speed_; }

    /// Lands exactly on `size` after scaled seconds, or at once for 0. It replaces a zoom that is still running.
    void zoomTo(float size, float seconds, Ease ease);
    /// The same, to the present size plus `amount`.
    void zoom(float amount, float seconds, Ease ease) { zoomTo(ownSize() + amount, seconds, ease); }
    bool isZooming() const;

    /// Leaves the size alone and changes the sense of depth: the narrower the field of view, the nearer the `Parallax`
    /// layers loom.
    void dollyZoom(float fieldOfView, float seconds, Ease ease);
    float fieldOfView() const { return fieldOfView_; }

    /// Plays one of `shakes`, unless a stronger one is under way.
    void shake(int preset);

    /// Between these two calls somebody else places and sizes the camera, and zooms change only `ownSize`.
    void yieldControl();
    void regainControl();
    bool inControl() const { return !sizeToReturnTo_; }
    /// The size that the camera has whenever this is in control.
    float ownSize() const;

    Vec2 offset;
    float smoothing = 0.18f;  ///< Seconds by which it trails a slow target; it holds a fast one tighter.
    std::vector<Shake> shakes{Shake{}, Shake{.strength = 0.025f, .seconds = 0.3f}};

private:
    struct Target {
        Ref<Object> object;
        Vec2 weight;
    };

    void onEnabled() override;
    void onDisabled() override;

    void move();
    void halt();
    Vec2 followFrom(Vec2 position, float seconds);
    void setOwnSize(float size);
    float shakeStrength() const;
    Vec2 advanceShake();

    std::vector<Target> targets_;
    std::optional<Vec2> lastAim_;
    float speed_ = 0;
    Ref<Task> zoom_;
    Ref<Task> dolly_;
    float fieldOfView_ = kNormalFieldOfView;
    std::optional<float> sizeToReturnTo_;
    Shake shake_{.strength = 0};
    float shakeAge_ = 0;
    Vec2 jolt_;  ///< The part of the object's position that is due to the shake.
    Roster<FollowCamera>::Seat seat_;
};

}  // namespace crumple
