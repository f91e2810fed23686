#include "engine/physics/rig.h"

#include "engine/physics/prefetch.h"

namespace crumple {
namespace {

/// Less than this is the rounding of a change of parent, and no move.
constexpr float kRounding = 1e-4f;
/// In units a second. Anything faster is a jump, and pushes nothing.
constexpr float kFastestGlide = 150;
/// Triggers along a jump up to this long still notice it.
constexpr float kLongestSweep = 2.5f;
constexpr float kPaceTolerance = 1.05f;

}  // namespace

void Rig::prefetch() const {
    crumple::prefetch(revision_, pose_, applied_, *box2d_);
    if (body_) crumple::prefetch(body_->drag, body_->orders_);
    if (object_) object_->prefetchPlacement();
}

void Rig::beginFrame(float lastFrameSeconds) {
    glideFrom_ = glideTo_;
    lastPace_ = std::exchange(pace_, 0);
    look(lastFrameSeconds);
}

void Rig::noticeTeleport() {
    if (!follows_) look(0);
}

bool Rig::hasNothingToNotice() const {
    if (follows_) return true;
    // As `look` finds it.
    const bool follows = !body_ || !body_->movesItself();
    return follows == follows_ && !fresh_ && object_->revision() == revision_;
}

bool Rig::look(float seconds) {
    const bool follows = !body_ || !body_->movesItself();
    const bool startsAfresh = std::exchange(follows_, follows) != follows || fresh_;
    const std::uint32_t revision = object_->revision();
    if (std::exchange(revision_, revision) == revision && !startsAfresh) return false;

    const Pose now = Pose::of(*object_);
    const Pose before = std::exchange(seen_, now);
    shown_ = now;
    if (!now.usable()) return false;
    if (startsAfresh || !before.usable()) {
        place(now);
    } else if (!follows) {
        // The object lags behind the body, so only the half of its pose that was changed is taken.
        const bool shifted = distance(before.position, now.position) > kRounding;
        const bool turned = std::abs(before.turnTo(now)) > kRounding;
        if (shifted || turned) place({shifted ? now.position : pose_.position, turned ? now.angle : pose_.angle});
    } else if (const float travel = before.travelTo(now); travel > 0) {
        const bool isStatic = body_ && !body_->isKinematic();
        if (isStatic || travel > kFastestGlide * seconds) {
            place(now);
            return false;
        }
        glideTo_ = {now.position, glideTo_.angle + glideTo_.turnTo(now)};
        pace_ = std::max(pace_, travel / seconds);
        gliding_ = true;
        return true;
    }
    return false;
}

void Rig::place(const Pose& pose) {
    box2d_->SetTransform(toBox2d(pose.position), pose.angle);
    box2d_->SetAwake(true);
    if (fresh_ || distance(nextSweepFrom_.position, pose.position) > kLongestSweep) nextSweepFrom_ = pose;
    nextSweepFrom_.angle = pose.angle;
    pose_ = previous_ = glideFrom_ = glideTo_ = pose;
    teleported_ = true;
    // A pin in the world goes along.
    noteJointsChanged();
    // A follower still has to shed its speed.
    gliding_ = true;
}

void Rig::glide(float seconds, float frameShare) {
    const Pose aim = glideFrom_.towards(glideTo_, frameShare);
    const float gap = pose_.travelTo(aim);
    Pose start = pose_;
    if (glideFrom_ == glideTo_ && gap < kRounding) {
        start = aim;
        gliding_ = false;
    } else if (const float reach = std::max(pace_, lastPace_) * seconds * kPaceTolerance; gap > reach) {
        // As slow motion begins, a long frame's motion falls into a short step. Catching up must not hit harder.
        start = aim.towards(pose_, reach / gap);
        box2d_->SetTransform(toBox2d(start.position), start.angle);
        box2d_->SetAwake(true);
    }
    box2d_->SetLinearVelocity(toBox2d((aim.position - start.position) / seconds));
    box2d_->SetAngularVelocity(start.turnTo(aim) / seconds);
}

bool Rig::show(float progress) {
    if (follows_) return false;
    const Pose pose = previous_.towards(pose_, progress);
    if (pose == shown_ && object_->revision() == revision_) return false;
    object_->placeBySimulation(pose.position, toDegrees(pose.angle));
    revision_ = object_->revision();
    seen_ = Pose::of(*object_);
    shown_ = pose;
    return true;
}

}  // namespace crumple
