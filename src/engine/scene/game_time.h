#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace crumple {

/// Which of the two clocks something runs on. Scaled time slows with slow motion and stands still in a pause.
enum class Pace { scaled, real };

/// The one clock of a world. It only moves when a frame begins, so a replay sees the same times.
class GameTime {
public:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr float kNormalStep = 0.02f;

    /// Scaled seconds since the last frame; during a physics step, that step's length.
    float delta() const { return stepping_ ? step_ : delta_; }
    float realDelta() const { return realDelta_; }
    float delta(Pace pace) const { return pace == Pace::real ? realDelta() : delta(); }
    double now(Pace pace = Pace::scaled) const { return pace == Pace::real ? realNow_ : now_; }
    std::uint64_t frame() const { return frame_; }

    /// A new scale counts from the next frame.
    float scale() const { return scale_; }
    void setScale(float scale) { scale_ = std::max(scale, 0.0f); }

    /// Scaled seconds of one physics step; never 0.
    float step() const { return step_; }
    void setStep(float seconds) { step_ = std::max(seconds, kShortestStep); }
    /// Sets the scale and shortens the step to match, so that slow motion is simulated as often as normal time.
    void setScaleAndStep(float scale) {
        setScale(scale);
        if (scale > 0) setStep(scale * kNormalStep);
    }
    /// How far this frame lies between the last two physics steps, from 0 to 1.
    float stepProgress() const { return static_cast<float>(stepsOwed_); }

    /// While it is above 0, each frame counts as 1 / `perSecond` seconds of real time, however long it really took, so
    /// that a film made of every frame plays smoothly at that rate.
    void setCaptureFrameRate(int perSecond) {
        captureFrame_ = perSecond > 0 ? 1.0f / static_cast<float>(perSecond) : 0;
    }

private:
    friend class World;

    static constexpr float kShortestStep = 1e-5f;
    static constexpr double kMostStepsInAFrame = 5;

    void beginFrame(float realSeconds) {
        if (captureFrame_ > 0) realSeconds = captureFrame_;
        ++frame_;
        realDelta_ = realSeconds;
        delta_ = realSeconds * scale_;
        realNow_ += realDelta_;
        now_ += delta_;
        // Counted in steps rather than seconds, so that a change of step neither bursts nor stutters.
        stepsOwed_ = std::min(stepsOwed_ + delta_ / step_, kMostStepsInAFrame);
    }

    double now_ = 0;
    double realNow_ = 0;
    double stepsOwed_ = 0;
    std::uint64_t frame_ = 0;
    float delta_ = 0;
    float realDelta_ = 0;
    float scale_ = 1;
    float step_ = kNormalStep;
    float captureFrame_ = 0;
    bool stepping_ = false;
};

constexpr auto enumNames(Pace) {
    return std::array{"scaled", "real"};
}

}  // namespace crumple
