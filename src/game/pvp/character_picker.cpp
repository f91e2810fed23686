#include "game/pvp/character_picker.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/player_data.h"
#include "game/shared/character.h"
#include "game/shared/numbers.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

constexpr std::array<std::string_view, kCharacterCount> kNames{
    "STICK MAN",  "STICK ZOMBIE",  "STICK POOL", "STICK HULK", "STICK WINGS",  "STICK DOCTOR",
    "STICK WOLF", "STICK CAPTAIN", "STICK IRON", "STICK ANT",  "STICK VISION", "STICK CHEF"};

}  // namespace

CRUMPLE_COMPONENT(itemCharacterSriptsPVP);
CRUMPLE_COMPONENT(CharacterSelectManagerPVP);
CRUMPLE_COMPONENT(CharacterManagerPVP);

void ITEM_CHARACTERPVP::describe(Schema<ITEM_CHARACTERPVP>& schema) {
    schema.field("sprite", &ITEM_CHARACTERPVP::sprite);
    schema.field("name", &ITEM_CHARACTERPVP::name).required();
    schema.field("price", &ITEM_CHARACTERPVP::price);
}

void itemCharacterSriptsPVP::describe(Schema<itemCharacterSriptsPVP>& schema) {
    schema.field("imgAvatar", &itemCharacterSriptsPVP::imgAvatar).required();
    schema.field("txtName", &itemCharacterSriptsPVP::txtName).required();
    schema.field("btnUnlock", &itemCharacterSriptsPVP::btnUnlock).required();
    schema.field("chosenMark", &itemCharacterSriptsPVP::chosenMark).required();
}

void itemCharacterSriptsPVP::SetInfo(const ITEM_CHARACTERPVP& item) {
    btnUnlock->setActive(false);
    preferences().setInt(item.name + "unlocked", 1);
    grantCharactersOnce();
    txtName->text = item.name;
    imgAvatar->image = item.sprite;
    imgAvatar->setEnabled(static_cast<bool>(item.sprite));
}

void itemCharacterSriptsPVP::update() {
    chosenMark->setActive(object().siblingIndex() == selectedCharacter());
}

void CharacterSelectManagerPVP::describe(Schema<CharacterSelectManagerPVP>& schema) {
    schema.field("content", &CharacterSelectManagerPVP::content).required();
    schema.field("_Character", &CharacterSelectManagerPVP::_Character).atLeast(kCharacterCount);
}

void CharacterSelectManagerPVP::NowCheckingBack() {
    for (int i = 0; i < kCharacterCount; ++i) {
        Animator& lock = *LockAnimator[i];
        if (!lock.object().active()) continue;
        const bool affordable = preferences().getInt("COIN") >= _Character[i].price;
        if (affordable) lock.rebind();
        lock.setFlag("lockon", affordable);
    }
}

void CharacterSelectManagerPVP::onCreated() {
    for (int i = 0; i < kCharacterCount; ++i) {
        Object& card = content->child(i);
        card.get<itemCharacterSriptsPVP>().SetInfo(_Character[i]);
        LockAnimator.emplace_back(card.findInChildren<Animator>(Search::everything));
    }
}

void CharacterManagerPVP::describe(Schema<CharacterManagerPVP>& schema) {
    schema.action("ChangeCharacter", &CharacterManagerPVP::ChangeCharacter);
}

int CharacterManagerPVP::_GetIndex(std::string_view name) {
    return indexWithin(kNames, static_cast<int>(std::ranges::find(kNames, name) - kNames.begin()));
}

void CharacterManagerPVP::ChangeCharacter(std::string name) {
    preferences().setInt("GetCharacterNumber", _GetIndex(name));
    preferences().flush();
}

}  // namespace crumple
