#include "game/pvp/character_picker.h"

#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/text.h"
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
    schema.inherit<CatalogueItem>();
    schema.field("name", &ITEM_CHARACTERPVP::name).required();
}

void itemCharacterSriptsPVP::describe(Schema<itemCharacterSriptsPVP>& schema) {
    schema.inherit<Card>();
    schema.field("txtName", &itemCharacterSriptsPVP::txtName).required();
    schema.field("chosenMark", &itemCharacterSriptsPVP::chosenMark).required();
}

void itemCharacterSriptsPVP::SetInfo(const ITEM_CHARACTERPVP& item) {
    txtName->text = keyName = item.name;
    preferences().setInt(keyName + "unlocked", 1);
    Card::SetInfo(item);
}

void itemCharacterSriptsPVP::update() {
    chosenMark->setActive(object().siblingIndex() == selectedCharacter());
}

void CharacterSelectManagerPVP::describe(Schema<CharacterSelectManagerPVP>& schema) {
    schema.inherit<CardPanel>();
    catalogueField(schema, "_Character", &CharacterSelectManagerPVP::_Character);
}

void CharacterManagerPVP::describe(Schema<CharacterManagerPVP>& schema) {
    schema.action("ChangeCharacter", &CharacterManagerPVP::ChangeCharacter);
}

int CharacterManagerPVP::_GetIndex(std::string_view name) {
    return indexWithin(kNames, static_cast<int>(std::ranges::find(kNames, name) - kNames.begin()));
}

void CharacterManagerPVP::ChangeCharacter(std::string name) {
    preferences().setInt(kCharacterKey, _GetIndex(name));
    preferences().flush();
}

}  // namespace crumple
