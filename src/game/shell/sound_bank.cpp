/*
 * Checks the bank's sounds against a schema and plays them all through one AudioSource. onCreated
 * claims the run-long instance and takes the source from its own object; start then sets the
 * volume on it, so it needs onCreated to have run first. The header's helpers reach play and
 * playAny through THIS(), so nothing may call them before the instance is claimed. Sounds picked
 * by position depend on the list lengths set in describe.
 */
#include "game/shell/sound_bank.h"

#include "engine/scene/run_long_object.h"
#include "engine/scene/schema.h"
#include "game/shared/character.h"
#include "game/shared/numbers.h"
#include "services/preferences/preferences.h"

namespace crumple {

CRUMPLE_COMPONENT(FXSound);

void SOUND_CHARACTER::describe(Schema<SOUND_CHARACTER>& schema) {
    schema.field("AirFlying", &SOUND_CHARACTER::AirFlying).required();
    schema.field("BodyHit", &SOUND_CHARACTER::BodyHit).atLeast(3);
    schema.field("BoneBreak", &SOUND_CHARACTER::BoneBreak).atLeast(3);
}

void FXSound::describe(Schema<FXSound>& schema) {
    schema.action("click", &FXSound::click);
    schema.field("none", &FXSound::none);
    schema.field("DeleteLv", &FXSound::DeleteLv).required();
    schema.field("Camera", &FXSound::Camera).required();
    schema.field("Swoosh", &FXSound::Swoosh).required();
    schema.field("Slide", &FXSound::Slide).required();
    schema.field("ChoosePose", &FXSound::ChoosePose).required();
    schema.field("NewRecord", &FXSound::NewRecord).required();
    schema.field("Item", &FXSound::Item).required();
    schema.field("Lose", &FXSound::Lose).required();
    schema.field("CoinDrop", &FXSound::CoinDrop).required();
    schema.field("BonusSound", &FXSound::BonusSound).required();
    schema.field("BonusPick", &FXSound::BonusPick).required();
    schema.field("MagnetEquip", &FXSound::MagnetEquip).required();
    schema.field("DisableFan", &FXSound::DisableFan).required();
    schema.field("Upgrade", &FXSound::Upgrade).required();
    schema.field("UpgradeComplete", &FXSound::UpgradeComplete).required();
    schema.field("MagnetEffect", &FXSound::MagnetEffect).required();
    schema.field("WooHoo", &FXSound::WooHoo).required();
    schema.field("CoinRewarded", &FXSound::CoinRewarded).required();

    schema.field("StartUI", &FXSound::StartUI);
    schema.field("IntroExplosion", &FXSound::IntroExplosion).check(oneForEach<kCharacterCensus>());
    // playSound indexes these lists without a bounds check, so each minimum must stay above the
    // highest index in use. Here kClickPopup is 5, hence six entries; kGiftGranted is 2, hence
    // three in Gift.
    schema.field("Click", &FXSound::Click).atLeast(6);
    schema.field("Gift", &FXSound::Gift).atLeast(3);
    schema.field("coinPickup", &FXSound::coinPickup).atLeast(4);
    schema.field("Typing", &FXSound::Typing).atLeast(3);
    schema.field("LockMap", &FXSound::LockMap).atLeast(2);
    schema.field("LockCharacter", &FXSound::LockCharacter).atLeast(2);
    schema.field("LockVechicle", &FXSound::LockVechicle).atLeast(2);
    schema.field("BreakVehicle", &FXSound::BreakVehicle).atLeast(3);
    schema.field("PaddingSound", &FXSound::PaddingSound).atLeast(3);
    schema.field("Explosion", &FXSound::Explosion).atLeast(3);
    schema.field("FinishPopup", &FXSound::FinishPopup).atLeast(1);
    schema.field("CountDown", &FXSound::CountDown).atLeast(1);
    // character() uses the selected character as a direct index, so the list needs an entry for
    // each one.
    schema.field("_Character", &FXSound::_Character).check(oneForEach<kCharacterCensus>());
}

void FXSound::onCreated() {
    if (claimForRun(instance, *this)) fxSound = object().get<AudioSource>();
}

void FXSound::start() {
    // The whole-number preference becomes the volume: 0 gives 0.0 and 1 gives 1.0. play does not
    // read it again, so a later change has to reach fxSound->volume itself.
    fxSound->volume = static_cast<float>(preferences().getInt("Sound", 1));
}

void FXSound::play(Sound sound) {
    fxSound->playOneShot(sound);
}

void FXSound::playAny(std::span<const Sound> sounds, int count) {
    ensure(count <= std::ssize(sounds), "a list of sounds is too short");
    // Both ends are included, hence count - 1. With a count of 3 on coinPickup the draw is 0, 1 or
    // 2, which leaves out the count-up step at 3. The count must be at least 1.
    play(sounds[cosmeticChance().integer(0, count - 1)]);
}

void FXSound::silence() {
    // The source is public and shared, so its clip and loop flag are reset too, not just its
    // playback.
    fxSound->clip = none;
    fxSound->loop = false;
    fxSound->stop();
}

const SOUND_CHARACTER& FXSound::character() const {
    return _Character[selectedCharacter()];
}

void FXSound::click(int index) {
    // The index arrives as an action's argument rather than from ClickSound, so it is fitted to
    // the list first.
    play(Click[indexWithin(Click, index)]);
}

}  // namespace crumple
