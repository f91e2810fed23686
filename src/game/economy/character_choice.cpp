#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/round/round_controller.h"
#include "game/shared/character.h"
#include "game/shared/numbers.h"
#include "protocol/match_rules.h"
#include "services/preferences/preferences.h"

namespace crumple {

/// What the character cards call: `ChangeCharacter0` and on, one for each character, start a new round as that one.
class CharacterManager final : public Component {
public:
    static void describe(Schema<CharacterManager>& schema) {
        schema.numberedActions("ChangeCharacter", kMostCharacters, &CharacterManager::change, characterCount);
    }

private:
    void change(int character) {
        preferences().setInt(kCharacterKey, character);
        preferences().flush();
        PlayerControlManager::Instance->click_Reset();
    }
};

/// Shows a character's head under its child named "head": at first the selected character's. The heads are `sprS`, or
/// else the pictures of the characters' catalogue.
class CharracterManager final : public Component {
public:
    static void describe(Schema<CharracterManager>& schema) {
        schema.field("headTemplate", &CharracterManager::headTemplate).required();
        schema.field("sprS", &CharracterManager::sprS).check([](const std::vector<Picture>& heads) {
            return heads.empty() ? "" : oneEach(kCharacterCensus, heads.size());
        });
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
    void onCreated() override {
        if (!sprS.empty()) return;
        for (const Value& character : listed(kCharacterCensus))
            sprS.push_back(character.require("sprite").as<Picture>());
    }
    void start() override { createCharractor(selectedCharacter()); }

    Template headTemplate;
    std::vector<Picture> sprS;
    Ref<Object> shown_;
};

CRUMPLE_COMPONENT(CharacterManager);
CRUMPLE_COMPONENT(CharracterManager);

}  // namespace crumple
