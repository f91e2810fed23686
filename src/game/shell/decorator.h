#pragma once

#include "engine/base/color.h"
#include "engine/graphics/picture.h"
#include "engine/scene/component.h"

namespace crumple {

class Animator;
class Button;
class HomeScripts;
class Image;
class OptionControl;
class Text;

/// The four steppers of the decorator, and their previews.
class DecorateOption final : public Component {
public:
    struct Stepper {
        static void describe(Schema<Stepper>& schema);

        Ref<Text> info;
        Ref<Button> previous;
        Ref<Button> next;
    };

    static void describe(Schema<DecorateOption>& schema);

private:
    enum Choice { kShape, kBackground, kPlatform, kMusic, kChoices };

    void onCreated() override { LoadColor(); }
    void onEnabled() override;

    template <Choice choice, int by>
    void stepBy() {
        step(choice, by);
    }
    void step(Choice choice, int by);
    int countOf(Choice choice) const;
    int valueOf(Choice choice) const;
    void LoadColor();
    void ACheckMusic();

    std::array<Stepper, kChoices> steppers;
    std::array<Ref<Image>, 3> Shapes;
    Ref<Image> PlatformColor;
    Ref<Image> BGColor;
    std::vector<Picture> listShape;
    std::vector<Color> listPlatform;
    std::vector<Color> listBG;
    std::vector<Color> listShape1, listShape2, listShape3;  ///< The three shapes' tints on each background.
    int _isMusic = 0;
};

/// Marks the current language in the chooser.
class LangugueControl final : public Component {
public:
    static void describe(Schema<LangugueControl>& schema);

    void ChangeLanguage();

private:
    void start() override { ChangeLanguage(); }

    std::vector<Ref<Object>> _list;  ///< A marker for each language, named after it.
};

/// Opens and closes the decorator. Closing it after a change of look or language reloads the home screen.
class DecorateManager final : public Component {
public:
    static void describe(Schema<DecorateManager>& schema);

private:
    void start() override;

    void DecoOn();
    void DecoOff();
    void CheckedLang();
    void APlaySound();

    Ref<Animator> Deco;
    Ref<DecorateOption> _decoOps;
    Ref<OptionControl> _OptionControl;
    Ref<LangugueControl> _lange;
    Ref<HomeScripts> home;
    Ref<Object> _loadingScript;
    std::array<int, 3> lookAtStart{};
    bool isChangeLanguage = false;
};

}  // namespace crumple
