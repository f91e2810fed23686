/*
 * Sells the map editor and pages through the saved maps. One row is created for each slot at the
 * start, and UpdatePage refills those same rows from allSceneFiles whenever the page or the list
 * changes. ResetPages has to run before the page count means anything; start calls it, and so does
 * a row that has deleted its map. Ownership lives in the preferences and is read afresh each time,
 * so CreateNewLevel leads either to the maps or to the purchase panel.
 */
#include "game/editor/saved_maps_menu.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/economy/coin_wallet.h"
#include "game/editor/saved_map_row.h"
#include "game/shared/round_state.h"
#include "game/shell/home_screen.h"
#include "game/shell/home_start.h"
#include "game/shell/sound_bank.h"
#include "services/localization/localization.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

bool ownsEditor() {
    return preferences().getInt("isUnlockEditor") == 1;
}

}  // namespace

CRUMPLE_COMPONENT(CustomLevelMenu);

void CustomLevelMenu::describe(Schema<CustomLevelMenu>& schema) {
    using Self = CustomLevelMenu;
    schema.field("PagesInfoText", &Self::PagesInfoText).required();
    schema.field("PrefabToLoad", &Self::PrefabToLoad).required();
    schema.field("PanelBuy", &Self::PanelBuy).required().check(hasTriggers({"On", "Off"}));
    schema.field("_coinTxt", &Self::_coinTxt).required();
    schema.field("EditorObj", &Self::EditorObj).required();
    schema.field("CustomPanel", &Self::CustomPanel).required();
    // At least one slot is needed, since ResetPages divides by their number.
    schema.field("PointsToLoadPrefabs", &Self::PointsToLoadPrefabs).atLeast(1);
    schema.field("NextBack", &Self::NextBack).required();
    schema.field("_home", &Self::_home).required();
    schema.field("priceTexts", &Self::priceTexts);
    schema.action("Next", &Self::Next);
    schema.action("Back", &Self::Back);
    schema.action("CreateNewLevel", &Self::CreateNewLevel);
    schema.action("CreateNew", &Self::CreateNew);
    schema.action("BuyEditor", &Self::BuyEditor);
    schema.action("CancelBuyEditor", &Self::CancelBuyEditor);
    schema.action("CloseCustomPanel", &Self::CloseCustomPanel);
}

void CustomLevelMenu::GoCustomize() {
    // With no maps there is no list to show, so the player goes straight to a new one.
    if (allSceneFiles.empty()) return CreateNew();
    playClick();
    UpdatePage();
    CustomPanel->setActive(true);
    StartManager::Instance->OffOtherObjs();
}

void CustomLevelMenu::ResetPages() {
    allSceneFiles = SavedMapFile::list();
    // Rounds up, so that a part-filled page counts: 7 maps in 3 slots give (7 + 2) / 3 = 3 pages.
    // No maps give 0.
    totalPages = (static_cast<int>(allSceneFiles.size()) + pageSize() - 1) / pageSize();
    // Takes the smaller of the last page and the current one, but not less than 0. If page index 2
    // vanishes and two pages remain, clamping 1 to 0..2 gives 1. The last page is the value and
    // not the upper bound because it is -1 for an empty list, and a clamp's upper bound must not
    // lie below its lower one.
    actualPage = std::clamp(totalPages - 1, 0, actualPage);
    UpdatePage();
}

void CustomLevelMenu::start() {
    for (const Ref<Text>& price : priceTexts) price->text = formatThousands(kPrice);
    showEditorButton();
    // The rows must exist before ResetPages, which fills them.
    for (const Ref<Object>& slot : PointsToLoadPrefabs) {
        allLoadParts.emplace_back(instantiate(PrefabToLoad, {.parent = slot.get()}).get<LoadPart>());
    }
    ResetPages();
}

void CustomLevelMenu::UpdatePage() {
    // The index stops at the end of the list, so the rows left over are hidden. With 7 maps and 3
    // rows, page index 2 starts at map 6, fills the first row and hides the other two.
    for (std::size_t index = actualPage * pageSize(); const Ref<LoadPart>& row : allLoadParts) {
        row->object().setActive(index < allSceneFiles.size());
        if (index < allSceneFiles.size()) row->SetInfo(allSceneFiles[index++]);
    }
    NextBack[0]->setActive(actualPage > 0);
    NextBack[1]->setActive(totalPages > 1);
    PagesInfoText->text = totalPages > 1 ? fmt::format("[ {}/{} ]", actualPage + 1, totalPages) : "";
}

void CustomLevelMenu::Next() {
    if (actualPage + 1 < totalPages) ++actualPage;
    UpdatePage();
}

void CustomLevelMenu::Back() {
    if (actualPage > 0) --actualPage;
    UpdatePage();
}

void CustomLevelMenu::CreateNewLevel() {
    if (ownsEditor()) return GoCustomize();
    // Too few coins: the purchase panel stays shut and the home screen reports it.
    if (!CoinManager::CheckBuy(kPrice)) {
        playSound(&FXSound::LockCharacter, 0);
        return _home->NotEnoughCoins();
    }
    SetCoinTxt();
    playClick();
    StartManager::Instance->OffOtherObjs();
    PanelBuy->setTrigger("On");
}

void CustomLevelMenu::CreateNew() {
    playClick();
    BadLogic::isEditCustom = true;
    StartManager::Instance->MainCustomLoading();
}

void CustomLevelMenu::SetCoinTxt() {
    _coinTxt->text = formatThousands(CoinManager::coin);
}

void CustomLevelMenu::BuyEditor() {
    // Tested again here, so that a second press after the purchase takes no more coins.
    if (ownsEditor() || !CoinManager::CheckBuy(kPrice)) return;
    playSound(&FXSound::LockMap, 1);
    // Must be stored before showEditorButton, which reads it back.
    preferences().setInt("isUnlockEditor", 1);
    CoinManager::add(-kPrice);
    showEditorButton();
    CancelBuyEditor();
    // After the coins are taken, so that the new balance is shown.
    SetCoinTxt();
    StartManager::Instance->DisActiveWatch();
}

void CustomLevelMenu::CancelBuyEditor() {
    PanelBuy->setTrigger("Off");
    StartManager::Instance->ReShowBack();
}

void CustomLevelMenu::CloseCustomPanel() {
    playClick(kClickBack);
    CustomPanel->setActive(false);
    CancelBuyEditor();
}

void CustomLevelMenu::showEditorButton() {
    // Once owned, child 0 is on and children 1 and 2 are off; before that it is the other way
    // round.
    for (int i = 0; i < 3; ++i) EditorObj->child(i).setActive((i == 0) == ownsEditor());
}

}  // namespace crumple
