#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "services/scene_save/saved_map_file.h"

namespace crumple {

class Animator;
class HomeScripts;
class LoadPart;
class Text;

/// The way into the editor from the home screen: buying it, and the pages of saved maps.
class CustomLevelMenu final : public Component {
public:
    static constexpr int kPrice = 100'000;

    static void describe(Schema<CustomLevelMenu>& schema);

    /// Shows the saved maps or, if there are none, starts a new one.
    void GoCustomize();
    /// Reads the list again, and stays as near the same page as it can.
    void ResetPages();

private:
    void start() override;

    void UpdatePage();
    void Next();
    void Back();
    void CreateNewLevel();
    void CreateNew();
    void SetCoinTxt();
    void BuyEditor();
    void CancelBuyEditor();
    void CloseCustomPanel();
    void showEditorButton();
    int pageSize() const { return static_cast<int>(PointsToLoadPrefabs.size()); }

    Ref<Text> PagesInfoText;
    Template PrefabToLoad;
    Ref<Animator> PanelBuy;
    Ref<Text> _coinTxt;
    Ref<Object> EditorObj;  ///< Its first child is the button's unlocked look, and the next two its locked look.
    Ref<Object> CustomPanel;
    std::vector<Ref<Object>> PointsToLoadPrefabs;  ///< The places of a page's rows.
    std::array<Ref<Object>, 2> NextBack;           ///< The back arrow, then the next.
    Ref<HomeScripts> _home;
    std::vector<Ref<Text>> priceTexts;  ///< Where the price is shown, so that it is written only here.

    int actualPage = 0;
    int totalPages = 0;
    std::vector<Ref<LoadPart>> allLoadParts;
    std::vector<SavedMapFile> allSceneFiles;
};

}  // namespace crumple
