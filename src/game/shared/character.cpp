#include "game/shared/character.h"

#include "services/preferences/preferences.h"

namespace crumple {

int selectedCharacter() {
    const int stored = preferences().getInt(kCharacterKey);
    return stored >= 0 && stored < kCharacterCount ? stored : 0;
}

}  // namespace crumple
