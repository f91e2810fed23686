#pragma once

#include <span>
#include <vector>

#include "engine/audio/audio_source.h"

namespace crumple {

/// One character's own sounds.
struct SOUND_CHARACTER {
    static void describe(Schema<SOUND_CHARACTER>& schema);

    Sound AirFlying;
    std::vector<Sound> BodyHit;
    std::vector<Sound> BoneBreak;
};

/// Indices into `FXSound::Click`.
enum ClickSound { kClick = 0, kClickBack = 2, kClickStep = 3, kClickPanel = 4, kClickPopup = 5 };

/// Indices into `FXSound::Gift`.
enum GiftSound { kGiftAppears = 0, kGiftGranted = 2 };

/// Indices into `FXSound::LockCharacter` and its like.
enum LockSound { kLockRefused = 0, kLockOpened = 1 };

/// The sound-effect bank: every effect of the game, and the one source that plays them. It lasts the whole run.
class FXSound final : public Component {
public:
    static void describe(Schema<FXSound>& schema);

    static inline Ref<FXSound> instance;
    static FXSound& THIS() { return *instance; }

    void play(Sound sound);
    /// Plays one of the first `count`, by chance.
    void playAny(std::span<const Sound> sounds, int count);
    /// Cuts every effect that is still sounding.
    void silence();
    /// The sounds of the selected character.
    const SOUND_CHARACTER& character() const;

    Ref<AudioSource> fxSound;

    Sound none;  ///< The empty clip.
    Sound DeleteLv;
    Sound Camera;
    Sound Swoosh;
    Sound Slide;
    Sound ChoosePose;
    Sound NewRecord;
    Sound Item;
    Sound Lose;
    Sound CoinDrop;
    Sound BonusSound;
    Sound BonusPick;
    Sound MagnetEquip;
    Sound DisableFan;
    Sound Upgrade;
    Sound UpgradeComplete;
    Sound MagnetEffect;
    Sound WooHoo;
    Sound CoinRewarded;

    std::vector<Sound> StartUI;
    std::vector<Sound> IntroExplosion;  ///< By character.
    std::vector<Sound> Click;  ///< 0 ordinary, 2 back, 3 stepping an option, 4 curtains and panels, 5 closing a popup.
    std::vector<Sound> Gift;   ///< 0 a reward appears, 2 coins granted.
    std::vector<Sound> coinPickup;  ///< 0 to 2 a coin, 3 a step of a count-up.
    std::vector<Sound> Typing;
    std::vector<Sound> LockMap;  ///< 0 refused, 1 bought; the next two likewise.
    std::vector<Sound> LockCharacter;
    std::vector<Sound> LockVechicle;
    std::vector<Sound> BreakVehicle;
    std::vector<Sound> PaddingSound;  ///< Gloves and bounce pads.
    std::vector<Sound> Explosion;
    std::vector<Sound> FinishPopup;
    std::vector<Sound> CountDown;
    std::vector<SOUND_CHARACTER> _Character;

private:
    void onCreated() override;
    void click(int index);
    void start() override;
};

inline void playSound(Sound FXSound::*slot) {
    FXSound::THIS().play(FXSound::THIS().*slot);
}
inline void playSound(std::vector<Sound> FXSound::*slot, int index) {
    FXSound::THIS().play((FXSound::THIS().*slot)[index]);
}
inline void playAnySound(std::vector<Sound> FXSound::*slot, int count) {
    FXSound::THIS().playAny(FXSound::THIS().*slot, count);
}
inline void playClick(ClickSound which = kClick) {
    playSound(&FXSound::Click, which);
}

}  // namespace crumple
