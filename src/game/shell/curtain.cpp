/*
 * Gives the scene's events named actions for changing scenes and for running the loading curtain.
 * `PlaySoundEvent` loads a scene, switches its object off or plays a click. `LoadingScripts` sets
 * triggers on the curtain's animator, and its own actions lift the curtain, start the panel or
 * stop the music.
 */
#include "game/shell/curtain.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/economy/achievements.h"
#include "game/shared/round_state.h"
#include "game/shell/music_player.h"
#include "game/shell/panel_animator.h"
#include "game/shell/sound_bank.h"

namespace crumple {

CRUMPLE_COMPONENT(PlaySoundEvent);
CRUMPLE_COMPONENT(LoadingScripts);

void PlaySoundEvent::describe(Schema<PlaySoundEvent>& schema) {
    schema.action("ALoadingMain", &PlaySoundEvent::ALoadingMain);
    schema.action("ALoadingMainCustom", &PlaySoundEvent::ALoadingMainCustom);
    schema.action("ALoadingHome", &PlaySoundEvent::ALoadingHome);
    schema.action("ALoadingLobby", &PlaySoundEvent::ALoadingLobby);
    schema.action("AADisactivegame", &PlaySoundEvent::AADisactivegame);
    schema.action("PlaySoundBtn", &PlaySoundEvent::PlaySoundBtn);
}

void PlaySoundEvent::ALoadingMain() {
    world().loadScene("Main");
}

void PlaySoundEvent::ALoadingMainCustom() {
    world().loadScene("MainCustom");
}

void PlaySoundEvent::ALoadingHome() {
    // Does nothing while a custom map is being played, so the editor's scene stays loaded.
    if (!BadLogic::isPlayCustomize) world().loadScene("Home");
}

void PlaySoundEvent::ALoadingLobby() {
    world().loadScene("PvP");
}

void PlaySoundEvent::AADisactivegame() {
    object().setActive(false);
}

void PlaySoundEvent::PlaySoundBtn() {
    playClick(kClickPanel);
}

void LoadingScripts::describe(Schema<LoadingScripts>& schema) {
    // The check names every trigger set below; a new trigger in this class belongs in the list
    // too.
    schema.field("Loading", &LoadingScripts::Loading)
        .required()
        .check(hasTriggers({"loadingpickon", "loadingpickoff", "Off"}));
    schema.field("_panelAnimator", &LoadingScripts::_panelAnimator).required();
    schema.action("ACheckCreatDone", &LoadingScripts::ACheckCreatDone);
    schema.action("LoadingDone", &LoadingScripts::LoadingDone);
    schema.action("AStopMusic", &LoadingScripts::AStopMusic);
}

void LoadingScripts::StartLoadingIn() {
    // The names cross over: loading in fires "loadingpickoff", and loading out fires
    // "loadingpickon".
    Loading->setTrigger("loadingpickoff");
}

void LoadingScripts::StartLoadingOut() {
    Loading->setTrigger("loadingpickon");
}

void LoadingScripts::ACheckCreatDone() {
    // Tests once and does not wait. If the achievements are not loaded yet, the trigger stays
    // unset until the action is called again.
    if (Achievements::isLoadDone) Loading->setTrigger("Off");
}

void LoadingScripts::LoadingDone() {
    _panelAnimator->showStart();
}

void LoadingScripts::AStopMusic() {
    Music::THIS().musicAudioSource->stop();
}

}  // namespace crumple
