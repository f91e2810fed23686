#pragma once

#include <string>

#include "engine/scene/component.h"

namespace crumple {

class MissionManager;

/// A mission as it was drawn.
struct MISSION {
    std::string infoMission;
    int coinCompleted = 0;
    int valueComplete = 0;  ///< The target.
};

/// The running mission: it sums a feat over the rounds of one visit, pays when the target is reached, and is replaced.
class MissionControl final : public Component {
public:
    static void describe(Schema<MissionControl>& schema);
    static inline Ref<MissionControl> Instance;

    /// Reports a round.
    void SetCurValue(float boneBreak, float flipTime, float timeAir);
    /// Draws a new mission, and leaves the banner as it is.
    void RefeshMission();
    /// Replaces a completed mission on the banner with the current one.
    void ResetWhenCompleted();
    /// Blanks the banner: a custom map has no mission.
    void PlayCustomize();

    /// Shows the banner for a few seconds.
    void showMission();
    void hideMission();
    void ShowMissioEndgame();

    MISSION tempMission;
    int indexMission = 0;  ///< 1 bone breaks, 2 flips, 3 seconds in the air.
    float curValue = 0;
    bool completed = false;  ///< The banner still shows the mission that the last round completed.

private:
    void onCreated() override { Instance = this; }
    void start() override;

    void setInfoMission();
    void checkMissionComplete();
    std::string status() const;
    Routine delay_hideMission();

    Ref<MissionManager> missionMan;
    Ref<Task> hiding;
};

}  // namespace crumple
