#pragma once

#include "engine/scene/component.h"

namespace crumple {

class Animator;
class PanelAnimator;

/// On a curtain, whose animation calls one of these once it has closed.
class PlaySoundEvent final : public Component {
public:
    static void describe(Schema<PlaySoundEvent>& schema);

private:
    void ALoadingMain();
    void ALoadingMainCustom();
    void ALoadingHome();
    void ALoadingLobby();
    void AADisactivegame();
    void PlaySoundBtn();
};

/// The cover that the home screen comes out from, and goes behind.
class LoadingScripts final : public Component {
public:
    static void describe(Schema<LoadingScripts>& schema);

    void StartLoadingIn();
    void StartLoadingOut();

private:
    void ACheckCreatDone();
    void LoadingDone();
    void AStopMusic();

    Ref<Animator> Loading;
    Ref<PanelAnimator> _panelAnimator;
};

}  // namespace crumple
