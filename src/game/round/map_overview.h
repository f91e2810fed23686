#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/component.h"

namespace crumple {

class Animator;
class Button;
class CameraCinematics;
class Text;

/// Before a launch, pulls the camera back to show the whole map and its prop spots, and brings it in again.
class CameraEffectBeforeGame final : public Component {
public:
    static void describe(Schema<CameraEffectBeforeGame>& schema);

    void setInfo(float size) { ZoomValue = size; }
    Routine StartZoomOut();
    Routine StartZoomIn();
    /// Shows the view button or, once that has been used, the offer of the permanent vane in its place.
    void ReshowbtnZoomOut();

private:
    void onCreated() override;
    void start() override;

    /// False if the scene has no map to look at.
    bool aimAtMap(float zoom, Ease ease);
    Routine aimLater();

    bool isCustomize = false;  ///< The editor's scene, which has no overview.
    float ZoomValue = 1;
    Ref<CameraCinematics> Cinematics;
    Ref<Button> btnZoomOut;
    Ref<Text> ZoomTxt;
    Ref<Button> btnJoyStick;
    Ref<Button> btnDone;
    Ref<Animator> StartAnimator;
    Ref<Animator> BoosterAnimator;
    Ref<Animator> DoneAnimator;
    bool isZoom = false;  ///< The overview has been used.
};

/// The sound of the overview's Done button as it comes in.
class BtnDoneEvents final : public Component {
public:
    static void describe(Schema<BtnDoneEvents>& schema);

    void APlaySound();
};

}  // namespace crumple
