#pragma once

#include "engine/base/run_long.h"
#include "engine/graphics/picture.h"
#include "engine/ui/immediate_gui.h"
#include "services/localization/localization.h"

namespace crumple {

class HomeScripts;

/// A swatch on the home screen that grows into a square of colours. Choosing one tells the receiver and reloads the
/// scene.
class ColorPicker final : public ImmediateGui {
public:
    static void describe(Schema<ColorPicker>& schema);
    /// 0 until the picker has been given its size.
    static inline RunLong<int> isshow;

    void StartShowNOW() { EnableCamera(); }
    void NotifyColor(Color color) { TempColor = SelectedColor = color; }
    Color GetColor() const { return TempColor; }

private:
    enum class ESTATE { Hidden, Showed, Showing, Hidding };

    void start() override;
    void onGui() override;

    void EnableCamera();
    void animate();
    void react(const GuiBox& square, const GuiBox& strip);
    /// Where a finger keeps the colour that it last chose, rounded to whole bytes, rather than going back to the
    /// selected one.
    GuiBox besideSwatch(const GuiBox& square) const;
    void ApplyColor();
    Routine RestartBtnInteractable();

    Picture colorSpace;
    Picture alphaGradient;
    TextKey Title;
    Vec2 startPos{20, 20};
    Ref<Object> receiver;
    std::string colorSetFunctionName = "OnSetNewColor";
    std::string colorGetFunctionName = "OnGetColor";
    Ref<Object> BlackArea;
    Ref<HomeScripts> _homeScript;
    Ref<Object> _loadingScript;

    Color TempColor;
    Color SelectedColor;
    ESTATE mState = ESTATE::Hidden;
    float sizeFull = 0;
    float sizeHidden = 0;
    float sizeCurr = 0;
    float dt = 0;
    Bitmap colors, alphas;  ///< The two pictures, to read pixels from.
};

}  // namespace crumple
