#pragma once

#include "game/economy/cards.h"

namespace crumple {

/// A character as the lobby lists it.
struct ITEM_CHARACTERPVP : CatalogueItem {
    static void describe(Schema<ITEM_CHARACTERPVP>& schema);

    std::string name;
};

/// A character's card in the lobby. It is marked while its character is the chosen one.
class itemCharacterSriptsPVP final : public itemCharacterScripts {
public:
    static void describe(Schema<itemCharacterSriptsPVP>& schema);

    void SetInfo(const ITEM_CHARACTERPVP& item);

private:
    void update() override;

    Ref<Text> txtName;
    Ref<Object> chosenMark;
};

/// The lobby's panel of character cards.
class CharacterSelectManagerPVP final : public CardPanel {
public:
    static void describe(Schema<CharacterSelectManagerPVP>& schema);

private:
    void onCreated() override { fill<itemCharacterSriptsPVP>(_Character); }
    void start() override { NowCheckingBack(); }

    std::vector<ITEM_CHARACTERPVP> _Character;
};

/// Stores the character that is picked in the lobby, which is the single-player one too.
class CharacterManagerPVP final : public Component {
public:
    static void describe(Schema<CharacterManagerPVP>& schema);
    static inline Ref<CharacterManagerPVP> Instance;

    /// 0 for a name that is no character's.
    static int _GetIndex(std::string_view name);
    void ChangeCharacter(std::string name);

private:
    void onCreated() override { Instance = this; }
};

}  // namespace crumple
