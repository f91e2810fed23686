/*
 * Opens and closes the options panel, and switches music and sound on and off. OptionControl
 * shares the back key's flag with HomeScripts: showing the panel sets it and hiding it clears it.
 * The switches keep their state in the preferences, and a click writes it there before the volume
 * and the pictures follow.
 */
#include "game/shell/home_options.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "game/shell/home_screen.h"
#include "game/shell/music_player.h"
#include "game/shell/sound_bank.h"
#include "services/preferences/preferences.h"

namespace crumple {

CRUMPLE_COMPONENT(OptionControl);

void OptionControl::describe(Schema<OptionControl>& schema) {
    schema.field("Option", &OptionControl::Option).required().check(hasTriggers({"optionon", "optionoff"}));
    schema.action("OptionShow", &OptionControl::OptionShow);
    schema.action("OptionHide", &OptionControl::OptionHide);
    schema.action("PlaySoundShow", &OptionControl::PlaySoundShow);
    schema.action("PlaySoundHide", &OptionControl::PlaySoundHide);
}

void OptionControl::OptionShow() {
    // Further clicks are ignored until OptionHide clears the flag, so the opening animation does
    // not start over.
    if (std::exchange(isClickOption, true)) return;
    Option->rebind();
    Option->setTrigger("optionon");
    HomeScripts::isClickBackKey = true;
}

// Has no guard, so it also runs when the options are not open, as when play is clicked. A caller
// that goes on to cover the menu must call HomeScripts::leaveMenu afterwards, since this hands the
// back key back to the menu.
void OptionControl::OptionHide() {
    Option->setTrigger("optionoff");
    isClickOption = false;
    HomeScripts::isClickBackKey = false;
}

void OptionControl::PlaySoundShow() {
    playClick();
}

// Separate from OptionHide, so that other screens can hide the options without this click.
void OptionControl::PlaySoundHide() {
    playClick(kClickPopup);
}

namespace options {

/// The switches for music and sound. (The other `Settings` is how the installation is set up.)
class Settings final : public Component {
public:
    static void describe(Schema<Settings>& schema) {
        schema.field("buttonClickSprite", &Settings::buttonClickSprite).required();
        schema.field("buttonMusicGame", &Settings::buttonMusicGame).required();
        schema.field("buttonSoundGame", &Settings::buttonSoundGame).required();
        schema.action("ButtonMusicClicked", &Settings::ButtonMusicClicked);
        schema.action("ButtonSoundClicked", &Settings::ButtonSoundClicked);
    }

private:
    void start() override { showSwitches(); }
    void ButtonMusicClicked() { flip("Music", *Music::THIS().musicAudioSource); }
    void ButtonSoundClicked() { flip("Sound", *FXSound::THIS().fxSound); }

    void flip(std::string_view key, AudioSource& source) {
        // Anything but 1 counts as off: a stored 1 becomes 0 and volume 0, while a stored 0
        // becomes 1 and full volume.
        const int on = preferences().getInt(key) != 1;
        preferences().setInt(key, on);
        preferences().flush();
        source.volume = static_cast<float>(on);
        showSwitches();
    }

    void showSwitches() {
        // The comparison is the index: false takes picture 0, true takes picture 1.
        buttonMusicGame->image = buttonClickSprite[preferences().getInt("Music") == 1];
        buttonSoundGame->image = buttonClickSprite[preferences().getInt("Sound") == 1];
    }

    std::array<Picture, 2> buttonClickSprite;  ///< Off, then on.
    Ref<Image> buttonMusicGame;
    Ref<Image> buttonSoundGame;
};

CRUMPLE_COMPONENT(Settings);

}  // namespace options

}  // namespace crumple
