#pragma once

#include <string>
#include <vector>

#include "engine/graphics/picture.h"
#include "engine/scene/component.h"

namespace crumple {

class Animator;
class Image;
class Text;

/// A character as the lobby lists it.
struct ITEM_CHARACTERPVP {
    static void describe(Schema<ITEM_CHARACTERPVP>& schema);

    Picture sprite;
    std::string name;
    int price = 0;  ///< Only the lock marks look at it: every character is open.
};

/// A character's card in the lobby.
class itemCharacterSriptsPVP final : public Component {
public:
    static void describe(Schema<itemCharacterSriptsPVP>& schema);

    void SetInfo(const ITEM_CHARACTERPVP& item);

private:
    void update() override;

    Ref<Image> imgAvatar;
    Ref<Text> txtName;
    Ref<Object> btnUnlock;
    Ref<Object> chosenMark;
};

/// The lobby's panel of character cards.
class CharacterSelectManagerPVP final : public Component {
public:
    static void describe(Schema<CharacterSelectManagerPVP>& schema);

    /// Refreshes the lock marks that are showing.
    void NowCheckingBack();

private:
    void onCreated() override;
    void start() override { NowCheckingBack(); }

    Ref<Object> content;  ///< The parent of the cards.
    std::vector<ITEM_CHARACTERPVP> _Character;
    std::vector<Ref<Animator>> LockAnimator;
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
