#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace crumple {

class Animator;
class Text;

/// The banner that shows the running mission, before a launch and under the tally.
class MissionManager final : public Component {
public:
    static void describe(Schema<MissionManager>& schema);

    void setInfoMission(std::string cointake, std::string info, std::string txtstatic);
    void setStatus(std::string txtstatic);
    void TickNormal() { tint(kWhite); }
    void TickCompleted() { tint(colorCompleted); }

    void ShowMission() { showAndFire("show"); }
    void showMissionOnEndGame() { showAndFire("showend"); }
    void HideMission();
    void makeWayForLaunch();

    /// Under the tally: turns the banner over if its mission has been completed.
    void ACheckNewMissionAnimtion();
    /// While it is edge on: gives it a new mission.
    Routine ACheckNewMissionAnimtion1();
    void eventAimHide();
    void _disableAnim();

private:
    void showAndFire(const std::string& trigger);
    void tint(Color color);

    Ref<Animator> animator;
    Ref<Text> txtCoinCompleted;
    Ref<Text> txtInfoMission;
    Ref<Text> txtStatic;  ///< The progress.
    Color colorCompleted;
};

}  // namespace crumple
