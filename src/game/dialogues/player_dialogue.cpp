/*
 * Shows a picked-up item and, half a second later, runs the dialogue made for it in the player's
 * language. Opening creates and registers the script; the delayed DKMM then starts it. The item
 * stays out until the script signals its end, or is put away at once if nothing can run.
 */
#include "game/dialogues/player_dialogue.h"

#include "engine/dialogue/dialogue_box.h"
#include "engine/dialogue/dialogue_runner.h"
#include "engine/dialogue/dialogue_script.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/round/round_gui.h"
#include "services/localization/localization.h"

namespace crumple {
namespace {

constexpr float kSecondsBeforeDialogue = 0.5f;

/// A script's class is its family's name followed by its language's, except that some spell these two differently.
constexpr std::pair<std::string_view, std::string_view> kOtherSpellings[] = {
    {"Chinese", "Chineses"}, {"Portuguese", "Portugese"}, {"Portuguese", "Poturguese"}};

// For "ConversationDiamond1" and "Portuguese" this tries the regular name, then "Portugese", then
// "Poturguese". The plain family name comes last and must exist, since open dereferences the
// result.
const ComponentType* findScript(const std::string& family, std::string_view language) {
    if (const ComponentType* script = ComponentType::find(family + std::string(language))) return script;
    for (const auto& [name, spelling] : kOtherSpellings) {
        if (name != language) continue;
        if (const ComponentType* script = ComponentType::find(family + std::string(spelling))) return script;
    }
    return ComponentType::find(family);
}

}  // namespace

CRUMPLE_COMPONENT(PlayerDialogue);

void PlayerDialogue::describe(Schema<PlayerDialogue>& schema) {
    schema.field("Diamond1Obj", &PlayerDialogue::Diamond1Obj).required();
    schema.field("Diamond2Obj", &PlayerDialogue::Diamond2Obj).required();
    schema.field("Diamond3Obj", &PlayerDialogue::Diamond3Obj).required();
    schema.field("DiscountObj", &PlayerDialogue::DiscountObj).required();
    schema.field("FreeSpinObj", &PlayerDialogue::FreeSpinObj).required();
    schema.field("UnlockMapObj", &PlayerDialogue::UnlockMapObj).required();
    schema.field("Coins", &PlayerDialogue::Coins).required();
    schema.field("box", &PlayerDialogue::box).required();
    // open schedules the call by this name, so the two strings must match.
    schema.action("DKMM", &PlayerDialogue::DKMM);
}

void PlayerDialogue::CoinParticle() {
    // They play when they are activated, however often they have played before.
    Coins->setActive(false);
    Coins->setActive(true);
}

void PlayerDialogue::onCreated() {
    if (!Instance) Instance = this;
}

void PlayerDialogue::open(Object& item, const std::string& family) {
    // This is scheduled even when an item is already out; the first item and its script then stay
    // as they are.
    callLater("DKMM", kSecondsBeforeDialogue);
    if (shownItem) return;
    shownItem = item;
    item.setActive(true);
    // A script outlives its dialogue and is removed only when the next item opens.
    if (script) script->object().destroy();
    script = static_cast<DialogueScript&>(
        createObject(family, {.parent = &object()}).add(*findScript(family, localization().language())));
    // The box and the signal are set before registering, so the runner never gets a script without
    // them.
    script->box = box;
    script->finished.connect(*this, [this] { putItemAway(); });
    if (DialogueRunner::Instance) DialogueRunner::Instance->Register(*script);
}

void PlayerDialogue::DKMM() {
    if (DialogueRunner::Instance && DialogueRunner::Instance->RunClosest(object())) return;
    putItemAway();
    GUIManager::Instance->RestartPanel();
}

void PlayerDialogue::putItemAway() {
    if (shownItem) shownItem->setActive(false);
    shownItem = nullptr;
}

}  // namespace crumple
