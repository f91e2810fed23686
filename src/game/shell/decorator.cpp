/*
 * Steps through the looks and music of the home screen, and reloads the scene on closing if the
 * look or the language has changed. DecoOn enables DecorateOption, whose stepper actions all go
 * through step: it checks the range, stores the value, then has LoadColor redraw the previews. The
 * preferences are the shared state: the previews are drawn from them, and DecoOff compares them
 * with the look noted at start.
 */
#include "game/shell/decorator.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shell/home_options.h"
#include "game/shell/home_screen.h"
#include "game/shell/look.h"
#include "game/shell/music_player.h"
#include "game/shell/sound_bank.h"
#include "services/localization/localization.h"

namespace crumple {
namespace {

// The order is that of DecorateOption::Choice, which serves as the index here and in countOf.
constexpr std::array kKeys{kShapeChoice, kBackgroundChoice, kPlatformChoice, kMusicChoice};
// The clip that previews each music style: style 2 plays clip 6. The length is also the number of
// values the music stepper has.
constexpr std::array<int, kMusicStyles> kPreviewClips{0, 4, 6};

// Leaves out the music, so a new music style alone does not make DecoOff reload the scene.
std::array<int, 3> storedLook() {
    return {preferences().getInt(kShapeChoice), preferences().getInt(kBackgroundChoice),
            preferences().getInt(kPlatformChoice)};
}

}  // namespace

CRUMPLE_COMPONENT(DecorateOption);
CRUMPLE_COMPONENT(LangugueControl);
CRUMPLE_COMPONENT(DecorateManager);

void DecorateOption::Stepper::describe(Schema<Stepper>& schema) {
    schema.field("info", &Stepper::info).required();
    schema.field("previous", &Stepper::previous).required();
    schema.field("next", &Stepper::next).required();
}

void DecorateOption::describe(Schema<DecorateOption>& schema) {
    using Self = DecorateOption;
    schema.field("steppers", &Self::steppers).required();
    schema.field("Shapes", &Self::Shapes).required();
    schema.field("PlatformColor", &Self::PlatformColor).required();
    schema.field("BGColor", &Self::BGColor).required();
    schema.field("listShape", &Self::listShape).atLeast(1);
    schema.field("listPlatform", &Self::listPlatform).atLeast(1);
    schema.field("listBG", &Self::listBG).atLeast(1);
    schema.field("listShape1", &Self::listShape1).atLeast(1);
    schema.field("listShape2", &Self::listShape2).atLeast(1);
    schema.field("listShape3", &Self::listShape3).atLeast(1);
    schema.action("NextShape", &Self::stepBy<kShape, +1>);
    schema.action("PrevShape", &Self::stepBy<kShape, -1>);
    schema.action("NextBGColor", &Self::stepBy<kBackground, +1>);
    schema.action("PrevBGColor", &Self::stepBy<kBackground, -1>);
    schema.action("NextPlatformColor", &Self::stepBy<kPlatform, +1>);
    schema.action("PrevPlatformColor", &Self::stepBy<kPlatform, -1>);
    schema.action("NextMusic", &Self::stepBy<kMusic, +1>);
    schema.action("PrevMusic", &Self::stepBy<kMusic, -1>);
    schema.action("ACheckMusic", &Self::ACheckMusic);
}

// Notes the style in force when the component is enabled, so that ACheckMusic plays a preview only
// for a different one.
void DecorateOption::onEnabled() {
    _isMusic = valueOf(kMusic);
}

void DecorateOption::step(Choice choice, int by) {
    const int value = valueOf(choice) + by;
    // A step past either end does nothing, not even a click: from the last music style, 2 + 1
    // gives 3, which is not below the count of 3.
    if (value < 0 || value >= countOf(choice)) return;
    FXSound::THIS().silence();
    playClick(kClickStep);
    // Has to come before LoadColor, which reads the new value back from the preferences.
    preferences().setInt(kKeys[choice], value);
    preferences().flush();
    LoadColor();
}

int DecorateOption::countOf(Choice choice) const {
    return static_cast<int>(
        std::array{listShape.size(), listBG.size(), listPlatform.size(), kPreviewClips.size()}[choice]);
}

int DecorateOption::valueOf(Choice choice) const {
    const int stored = preferences().getInt(kKeys[choice]);
    // A stored value outside the list counts as 0 but is not overwritten here. With 4 shapes, a
    // stored 6 shows as the first, and a step forward then stores 1.
    return stored >= 0 && stored < countOf(choice) ? stored : 0;
}

void DecorateOption::LoadColor() {
    // The three shapes share one picture, but each takes its tint from its own list, picked by the
    // background. A new entry in listBG needs one in all three lists to have its own tints.
    for (int i = 0; const auto* tints : {&listShape1, &listShape2, &listShape3}) {
        Shapes[i]->image = chosenFrom(listShape, kShapeChoice);
        Shapes[i++]->color = chosenFrom(*tints, kBackgroundChoice);
    }
    BGColor->color = chosenFrom(listBG, kBackgroundChoice);
    PlatformColor->color = chosenFrom(listPlatform, kPlatformChoice);
    for (const Choice choice : {kShape, kBackground, kPlatform, kMusic}) {
        // The label counts from 1: value 0 reads ---1---, with the previous button off.
        steppers[choice].info->text = fmt::format("---{}---", valueOf(choice) + 1);
        steppers[choice].previous->interactable = valueOf(choice) > 0;
        steppers[choice].next->interactable = valueOf(choice) < countOf(choice) - 1;
    }
}

void DecorateOption::ACheckMusic() {
    if (_isMusic != valueOf(kMusic)) Music::THIS().play(kPreviewClips[valueOf(kMusic)]);
}

void LangugueControl::describe(Schema<LangugueControl>& schema) {
    // Each marker is named after its language.
    schema.field("_list", &LangugueControl::_list).required().check([](const auto& markers) -> std::string {
        // Names are checked before the count, so a misnamed marker is reported by its name even if
        // the number is wrong too.
        for (const auto& marker : markers) {
            if (!unknownLanguage(marker->name()).empty())
                return fmt::format("has a marker on '{}', which is none of languages.yaml", marker->name());
        }
        return markers.size() == languages().size()
                   ? ""
                   : fmt::format("needs a marker for each of the {} languages of languages.yaml, not {}",
                                 languages().size(), markers.size());
    });
}

void LangugueControl::ChangeLanguage() {
    for (const auto& marker : _list) marker->setActive(marker->name() == localization().language());
}

void DecorateManager::describe(Schema<DecorateManager>& schema) {
    schema.field("Deco", &DecorateManager::Deco).required().check(hasTriggers({"DecoOn", "DecoNow"}));
    schema.field("_decoOps", &DecorateManager::_decoOps).required();
    schema.field("_OptionControl", &DecorateManager::_OptionControl).required();
    schema.field("_lange", &DecorateManager::_lange).required();
    schema.field("home", &DecorateManager::home).required();
    schema.field("_loadingScript", &DecorateManager::_loadingScript).required();
    schema.action("DecoOn", &DecorateManager::DecoOn);
    schema.action("DecoOff", &DecorateManager::DecoOff);
    schema.action("CheckedLang", &DecorateManager::CheckedLang);
    schema.action("APlaySound", &DecorateManager::APlaySound);
}

void DecorateManager::start() {
    // Taken once for each start of the component, not at each opening, so DecoOff compares with
    // the look the scene started with.
    lookAtStart = storedLook();
    _decoOps->setEnabled(false);
}

void DecorateManager::DecoOn() {
    playClick();
    _decoOps->setEnabled(true);
    // OptionHide clears HomeScripts::isClickBackKey and leaveMenu sets it, so leaveMenu has to
    // come second. The other way round, the back key would open the exit panel over the decorator.
    _OptionControl->OptionHide();
    home->leaveMenu();
    Deco->rebind();
    Deco->setTrigger("DecoOn");
}

void DecorateManager::DecoOff() {
    playClick(kClickBack);
    // Stepping away and back to the starting look needs no reload. CheckedLang does not compare,
    // so picking the current language again still causes one.
    if (storedLook() != lookAtStart || isChangeLanguage) {
        Music::THIS().musicAudioSource->stop();
        _loadingScript->setActive(true);
        return world().loadScene("Home");
    }
    Deco->setTrigger("DecoNow");
    _decoOps->setEnabled(false);
    home->backToMenu();
}

void DecorateManager::CheckedLang() {
    isChangeLanguage = true;
    _lange->ChangeLanguage();
}

void DecorateManager::APlaySound() {
    playSound(&FXSound::Slide);
}

}  // namespace crumple
