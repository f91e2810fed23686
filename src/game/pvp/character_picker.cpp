/*
 * Lists the lobby's characters as cards and stores the one that is picked. A pick arrives as a
 * name, which _GetIndex() turns into its place in the lobby catalogue, and that number is what the
 * preferences keep. The cards find out by themselves whether they are chosen, by comparing their
 * place among their siblings with the stored choice. The order of the cards therefore has to match
 * the order of the catalogue.
 */
#include "game/pvp/character_picker.h"

#include "engine/content/content.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/text.h"
#include "game/shared/character.h"
#include "game/shared/numbers.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

/// The lobby's catalogue, whose names the cards pick by.
constexpr Census kLobbyCatalogue{"characters", "scenes/lobby/characters.yaml", "CharacterSelectManagerPVP",
                                 "_Character"};

struct LobbyNames {
    explicit LobbyNames(const std::string&) {
        for (const Value& entry : listed(kLobbyCatalogue)) names.push_back(entry.require("name").text());
    }
    std::vector<std::string> names;
};

const std::vector<std::string>& characterNames() {
    return content().asset<LobbyNames>(std::string(kLobbyCatalogue.file)).names;
}

// Checks the argument wired to ChangeCharacter: an empty result accepts the name, and other text
// is the complaint.
std::string unknownName(const Argument& name) {
    const auto& names = characterNames();
    return std::ranges::count(names, std::get<std::string>(name)) > 0
               ? ""
               : fmt::format("'{}' is the name of none of the characters of {}", std::get<std::string>(name),
                             kLobbyCatalogue.file);
}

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
    // Being listed in the lobby is enough to unlock a character. For the name "Bob" the key is
    // "Bobunlocked".
    preferences().setInt(keyName + "unlocked", 1);
    Card::SetInfo(item);
}

void itemCharacterSriptsPVP::update() {
    // Read anew each frame, so a new choice moves the mark without any message between the cards.
    chosenMark->setActive(object().siblingIndex() == selectedCharacter());
}

void CharacterSelectManagerPVP::describe(Schema<CharacterSelectManagerPVP>& schema) {
    schema.inherit<CardPanel>();
    catalogueField(schema, "_Character", &CharacterSelectManagerPVP::_Character).check(oneForEach<kCharacterCensus>());
}

void CharacterManagerPVP::describe(Schema<CharacterManagerPVP>& schema) {
    schema.action("ChangeCharacter", &CharacterManagerPVP::ChangeCharacter, unknownName);
}

int CharacterManagerPVP::_GetIndex(std::string_view name) {
    const auto& names = characterNames();
    // With three names, the second gives 1. An unknown name gives 3, one past the end, which
    // indexWithin() has to turn into 0.
    return indexWithin(names, static_cast<int>(std::ranges::find(names, name) - names.begin()));
}

void CharacterManagerPVP::ChangeCharacter(std::string name) {
    preferences().setInt(kCharacterKey, _GetIndex(name));
    // Flushed at once, so the choice does not wait for a later save.
    preferences().flush();
}

}  // namespace crumple
