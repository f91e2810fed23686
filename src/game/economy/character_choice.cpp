#include <array>

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/round/round_controller.h"
#include "game/shared/character.h"
#include "game/shared/numbers.h"
#include "services/preferences/preferences.h"

namespace crumple {

/// What the character cards call: `ChangeCharacter0` to `ChangeCharacter11` start a new round as that character.
class CharacterManager final : public Component {
public:
    static void describe(Schema<CharacterManager>& schema) {
        static constexpr std::array<const char*, kCharacterCount> kActions{
            "ChangeCharacter0", "ChangeCharacter1", "ChangeCharacter2",  "ChangeCharacter3",
            "ChangeCharacter4", "ChangeCharacter5", "ChangeCharacter6",  "ChangeCharacter7",
            "ChangeCharacter8", "ChangeCharacter9", "ChangeCharacter10", "ChangeCharacter11"};
        [&]<int... character>(std::integer_sequence<int, character...>) {
            (schema.action(kActions[character], &CharacterManager::change<character>), ...);
        }
        (std::make_integer_sequence<int, kCharacterCount>{});
    }

private:
    template <int character>
    void change() {
        preferences().setInt(kCharacterKey, character);
        preferences().flush();
        PlayerControlManager::Instance->click_Reset();
    }
};

/// Shows a character's head under its child named "head": at first the selected character's.
class CharracterManager final : public Component {
public:
    static void describe(Schema<CharracterManager>& schema) {
        schema.field("headTemplate", &CharracterManager::headTemplate).required();
        schema.field("sprS", &CharracterManager::sprS).atLeast(1);
        schema.action("createCharractor", &CharracterManager::createCharractor);
        schema.check([](const CharracterManager& self) {
            return self.object().findChild("head") ? "" : "needs a child named head";
        });
    }

    void createCharractor(int index) {
        if (shown_) shown_->destroy();
        shown_ = instantiate(headTemplate, {.parent = object().findChild("head")});
        shown_->get<Image>().image = sprS[indexWithin(sprS, index)];
    }

private:
    void start() override { createCharractor(selectedCharacter()); }

    Template headTemplate;
    std::vector<Picture> sprS;
    Ref<Object> shown_;
};

CRUMPLE_COMPONENT(CharacterManager);
CRUMPLE_COMPONENT(CharracterManager);

}  // namespace crumple
