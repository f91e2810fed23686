#pragma once

#include "engine/scene/component.h"

namespace crumple {

class Animator;

/// Brings the round's menus in once its scene has loaded.
class loadingmain final : public Component {
public:
    static void describe(Schema<loadingmain>& schema);

    Routine ALoadingEnd();
    void APlaySound();

private:
    Ref<Animator> StartAnimator;
    Ref<Animator> Booster;
    bool isCustomize = false;  ///< This is the editor's scene.
};

/// On the start menu, for its animator's events and the buttons that show and hide it.
class loadmaincheck final : public Component {
public:
    static void describe(Schema<loadmaincheck>& schema);

    void APlaySound();
    void ShowStartOn();
    void ShowStartOnDKM() { ShowStartOn(); }
    void ShowStartOFF();
    void ReActivePauseBtn();
};

/// Puts the pause menu away once it has faded.
class pauanimtion final : public Component {
public:
    static void describe(Schema<pauanimtion>& schema);

    void AAADisablethis();
};

}  // namespace crumple
