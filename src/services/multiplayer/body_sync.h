#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "services/multiplayer/snapshot_buffer.h"

namespace crumple {

class Body;
class NetworkView;

/// The transform synchroniser of every `Body` at or below a `NetworkView`'s object, on which it sits. The own copy
/// sends them all in one snapshot, 20 times a real second; the other copies are put where the snapshots say, each
/// frame, whether they are kinematic or dynamic. A dynamic one also gets the owner's velocities, so its contacts feel
/// alike.
///
/// Each body is placed within its parent, so the limbs of a ragdoll stay on their joints between snapshots.
class BodySync final : public Component {
public:
    /// A body's state as a rule sees it. Both times are real seconds on this game's clock.
    struct State {
        Vec2 position;
        double sentAt = 0;
        double receivedAt = 0;
    };
    using Rule = std::function<bool(const State& lastAccepted, const State& received)>;

    /// Asked about each body of each snapshot after the first; one no drops the snapshot. Without a rule, every finite
    /// state is accepted.
    Rule acceptState;

private:
    friend class Multiplayer;

    void start() override;
    void update() override;
    void lateUpdate() override;

    void receive(const Snapshot& snapshot);
    bool accepts(const Snapshot& snapshot, double now) const;

    Ref<NetworkView> view_;
    std::vector<Ref<Body>> bodies_;
    double nextSend_ = 0;
    SnapshotBuffer buffer_;
    std::optional<Snapshot> lastAccepted_;
    double lastAcceptedAt_ = 0;
};

}  // namespace crumple
