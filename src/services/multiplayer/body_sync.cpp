/*
 * Carries the poses and velocities of a group of bodies from the own copy to the others. The own
 * copy samples them in `lateUpdate()` and sends them; on the others `receive()` filters snapshots
 * into a buffer, and `update()` applies what the buffer gives for the frame. Bodies are matched
 * only by their place in `bodies_`, so the copies must find the same ones in the same order.
 */
#include "services/multiplayer/body_sync.h"

#include "engine/physics/body.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "services/multiplayer/multiplayer.h"
#include "services/multiplayer/network_view.h"

namespace crumple {

CRUMPLE_COMPONENT(BodySync);

void BodySync::start() {
    view_ = object().get<NetworkView>();
    for (Body* body : object().findAllInChildren<Body>(Search::everything)) bodies_.emplace_back(body);
    // `lateUpdate()` fills a snapshot by these indices, so there may be no more bodies than it has
    // places.
    ensure(!bodies_.empty() && bodies_.size() <= Snapshot::kMostBodies, "too few or too many bodies to synchronise");
}

void BodySync::update() {
    if (view_->isMine()) return;
    const Snapshot* current = buffer_.advance(gameTime().now(Pace::real), gameTime().realDelta());
    for (int i = 0; current && i < current->bodyCount; ++i) {
        Body* body = bodies_[i].get();
        // A body that has gone keeps its place in the list, so the indices of the rest still
        // match.
        if (!body) continue;
        const BodyState& state = current->bodies[i];
        body->object().setLocalPosition(state.pose.position);
        body->object().setLocalRotation(state.pose.rotation);
        if (body->isKinematic()) continue;
        body->setVelocity(state.velocity);
        body->setAngularVelocity(state.angularVelocity);
    }
}

void BodySync::lateUpdate() {
    const double now = gameTime().now(Pace::real);
    // With an interval of 0.05 and a send due at 10.00, a frame at 10.01 makes the next due at
    // 10.05, while one at 10.20 makes it 10.225 and skips the missed ones.
    if (now < nextSend_ || !view_->isMine() || multiplayer().players().size() < 2) return;
    // Keeps the beat over frames that do not divide it, without a burst after a long one.
    nextSend_ = std::max(nextSend_ + Snapshot::kInterval, now + Snapshot::kInterval / 2);

    Snapshot snapshot{.object = view_->id(), .bodyCount = static_cast<int>(bodies_.size()), .sentAt = now};
    for (int i = 0; i < snapshot.bodyCount; ++i) {
        Body* body = bodies_[i].get();
        if (!body) continue;
        const Pose pose{body->object().localPosition(), body->object().localRotation()};
        snapshot.bodies[i] = {pose, body->velocity(), body->angularVelocity()};
    }
    multiplayer().send(snapshot);
}

void BodySync::receive(const Snapshot& snapshot) {
    const double now = gameTime().now(Pace::real);
    // The count must match before anything indexes `bodies_` with it. A dropped snapshot leaves no
    // trace, so the rule goes on comparing with the last accepted one.
    if (snapshot.bodyCount != std::ssize(bodies_) || view_->isMine() || !accepts(snapshot, now)) return;
    lastAccepted_ = snapshot;
    lastAcceptedAt_ = now;
    buffer_.add(snapshot, now);
}

bool BodySync::accepts(const Snapshot& snapshot, double now) const {
    if (!acceptState || !lastAccepted_) return true;
    for (int i = 0; i < snapshot.bodyCount; ++i) {
        // `sentAt` is on the sender's clock. Both sending times are converted by the buffer as it
        // stands now, so the rule can compare them.
        const State last{lastAccepted_->bodies[i].pose.position, buffer_.toLocalTime(lastAccepted_->sentAt),
                         lastAcceptedAt_};
        if (!acceptState(last, {snapshot.bodies[i].pose.position, buffer_.toLocalTime(snapshot.sentAt), now}))
            return false;
    }
    return true;
}

}  // namespace crumple
