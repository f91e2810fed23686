#pragma once

#include "engine/scene/component.h"

namespace crumple {

class Animator;
class Button;
class CustomLevelMenu;
class HomeScripts;
class OptionControl;
class Text;

/// The home screen's way into play: the map panel, the curtains to the round and the editor, and the music.
class StartManager final : public Component {
public:
    static void describe(Schema<StartManager>& schema);
    static inline Ref<StartManager> Instance;

    void statusCoin(bool shown);
    void MainLoading() { closeCurtain("On"); }
    void MainCustomLoading() { closeCurtain("Custom"); }
    /// Loads nothing: the saved map does that itself.
    void MainCustomPlay() { closeCurtain("Play"); }
    /// Puts the map panel away for another, and brings it back.
    void OffOtherObjs();
    void ReShowBack();
    void DisActiveWatch();
    void WatchVideoAdsForCustomizeCallBack();

private:
    void onCreated() override;
    void start() override;

    void clickPlay();
    void clickbackMap();
    void PlaySoundPlay();
    void Moregame();
    void exitYes();
    void WatchVideoAdsForCustomize();
    void showMaps();
    void closeCurtain(const char* trigger);
    Routine StartMusic();
    Routine CheckBtnAds();

    Ref<Object> panelMap;
    Ref<Object> coinHUD;
    Ref<Text> coinText;
    Ref<Animator> StartAnimator;    ///< The menu's.
    Ref<Animator> StartAnimatorLL;  ///< The map panel's.
    Ref<Animator> MoreMap;          ///< The map list's.
    Ref<Animator> MoreBlack;
    Ref<Animator> Loading;
    Ref<OptionControl> _optionControl;
    Ref<HomeScripts> home;
    Ref<CustomLevelMenu> _saveMenu;
    Ref<Button> WatchAdsBtn;  ///< Opens the editor for a video.
    bool isClickPlay = false;
};

}  // namespace crumple
