/*
 * Draws the colour picker in immediate mode and turns touches on it into a stored colour.
 * `EnableCamera` has to set the sizes first, since until then `onGui` draws nothing. After that
 * each GUI pass advances the animation, draws the square, strip, caption and swatch, and hands the
 * event to `react`. `TempColor` is the preview and `SelectedColor` the last choice applied or
 * reported by the receiver. Applying a colour sends it to the receiver and loads the home scene
 * again.
 */
#include "game/shell/color_picker.h"

#include "engine/graphics/screen.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "game/shared/numbers.h"
#include "game/shared/player_color.h"
#include "game/shell/home_screen.h"
#include "game/shell/music_player.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

constexpr float kAnimTime = 0.25f;
/// The strip of shades is as tall as any other control, in canvas units.
constexpr float kStripHeight = 64;
constexpr float kSecondsBeforeBackdropGoes = 0.1f;

/// The first row that matches counts; 0 matches anything.
constexpr struct SizeRow {
    // Rows with a screen width must come before the row of the same aspect with width 0, which
    // would otherwise hide them. `full` and `hidden` are the open and closed side of the square in
    // pixels.
    float aspect, screenWidth, full, hidden;
} kSizes[] = {
    {2.16f, 2688, 990, 80},   {2.16f, 2436, 888, 80},   {2.16f, 2340, 850, 80},   {2.16f, 0, 640, 60},
    {2.11f, 0, 840, 80},      {2.06f, 2960, 1160, 90},  {2.06f, 0, 535, 60},      {2.0f, 0, 835, 80},
    {1.78f, 2560, 1140, 110}, {1.78f, 2208, 990, 80},   {1.78f, 1920, 840, 60},   {1.78f, 1334, 550, 60},
    {1.78f, 1136, 460, 40},   {1.78f, 0, 530, 40},      {1.67f, 0, 780, 60},      {1.5f, 0, 780, 60},
    {1.43f, 0, 1350, 100},    {1.33f, 2732, 1680, 175}, {1.33f, 2224, 1350, 140}, {1.33f, 2048, 1230, 120},
    {1.33f, 1024, 570, 40},   {1.33f, 0, 570, 60},      {0, 0, 550, 60},
};

// The clamp keeps a point on the far edge within the picture: a fraction of 1 across 256 pixels
// gives 256, which becomes 255.
Color pixelAt(const Bitmap& image, const GuiBox& box, Vec2 point) {
    const auto along = [](float fraction, int pixels) {
        return std::clamp(static_cast<int>(fraction * pixels), 0, pixels - 1);
    };
    const std::uint8_t* pixel = image.at(along((point.x - box.left) / box.width, image.width),
                                         along((point.y - box.top) / box.height, image.height));
    return Color::fromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

std::uint8_t toByte(float channel) {
    // Clamping comes first, so 1.2 becomes 255 instead of overflowing the byte.
    return static_cast<std::uint8_t>(roundToInt(clamp01(channel) * 255));
}

float stripPixels() {
    return kStripHeight * Canvas::scale();
}

}  // namespace

CRUMPLE_COMPONENT(ColorPicker);

void ColorPicker::describe(Schema<ColorPicker>& schema) {
    schema.field("colorSpace", &ColorPicker::colorSpace).required();
    schema.field("alphaGradient", &ColorPicker::alphaGradient).required();
    schema.field("Title", &ColorPicker::Title).required();
    schema.field("startPos", &ColorPicker::startPos);
    schema.field("drawOrder", &ColorPicker::drawOrder);
    schema.field("receiver", &ColorPicker::receiver);
    schema.field("colorSetFunctionName", &ColorPicker::colorSetFunctionName);
    schema.field("colorGetFunctionName", &ColorPicker::colorGetFunctionName);
    schema.field("BlackArea", &ColorPicker::BlackArea).required();
    schema.field("_homeScript", &ColorPicker::_homeScript).required();
    schema.field("_loadingScript", &ColorPicker::_loadingScript).required();
}

void ColorPicker::start() {
    isshow = sizeFull > 0;
    // The receiver is expected to answer through `NotifyColor`, which sets the preview and the
    // selection together.
    if (receiver) receiver->send(colorGetFunctionName);
}

void ColorPicker::onGui() {
    // Also guards the division by `sizeFull` below.
    if (sizeFull == 0) return;
    animate();
    const GuiBox square{startPos.x, startPos.y, sizeCurr, sizeCurr};
    // The strip's height shrinks with the square. With a strip of 64 pixels and sizes of 640 open
    // and 60 closed, it is 6 pixels high when closed.
    const GuiBox strip{square.left, square.top + sizeCurr, sizeCurr, stripPixels() * sizeCurr / sizeFull};
    // The caption and the swatch keep their proportion to the closed picker, whose size follows the screen's.
    const float unit = sizeHidden / 2;
    label({square.left + sizeCurr + 2 * unit, square.top - unit / 4, 14 * unit, 1.5f * unit}, tr(Title.key),
          playerColor(), unit);
    picture({square.left + sizeCurr + unit / 2, square.top, unit, unit}, {}, TempColor);
    picture(square, colorSpace);
    picture(strip, alphaGradient);
    react(square, strip);
}

GuiBox ColorPicker::besideSwatch(const GuiBox& square) const {
    // With a closed size of 80 the unit is 2, so the area starts 20 right of the square and 60
    // below its top, and measures 200 by 280.
    const float unit = sizeHidden / 40;
    return {square.left + sizeCurr + 10 * unit, square.top + 30 * unit, 100 * unit, 140 * unit};
}

void ColorPicker::EnableCamera() {
    const float stored = preferences().getFloat("scrensize");
    // The result can be dereferenced unchecked only because the last row matches everything.
    const SizeRow& row = *std::ranges::find_if(kSizes, [aspect = stored == 2.17f ? 2.16f : stored](const SizeRow& row) {
        return (row.aspect == 0 || row.aspect == aspect) &&
               (row.screenWidth == 0 || row.screenWidth == screen().size().x);
    });
    // Shrinks the picker when the open square, the strip and both margins exceed the screen's
    // height, but does not enlarge it. With 976 pixels left for a row of 1140, fit is about 0.86,
    // and a closed size of 110 becomes about 94.
    const float fit = std::min(1.0f, (screen().size().y - 2 * startPos.y - stripPixels()) / row.full);
    isshow = 1;
    sizeFull = row.full * fit;
    sizeCurr = sizeHidden = row.hidden * fit;
}

void ColorPicker::animate() {
    const bool opening = mState == ESTATE::Showing;
    if (!opening && mState != ESTATE::Hidding) return;
    // At 0.1 s progress is 0.4, so an opening picker has grown by 40% and a closing one still has
    // 60% of its growth.
    const float progress = dt / kAnimTime;
    sizeCurr = blend(sizeHidden, sizeFull, clamp01(opening ? progress : 1 - progress));
    if (progress > 1) mState = opening ? ESTATE::Showed : ESTATE::Hidden;
    // While it is open, as while any other panel of the home screen is, the back key does not ask to quit.
    if (mState == ESTATE::Hidden) HomeScripts::isClickBackKey = false;
    // Real time, so the animation does not depend on the game's time scale.
    dt += gameTime().realDelta();
}

void ColorPicker::react(const GuiBox& square, const GuiBox& strip) {
    using enum GuiEvent::Kind;
    const auto [kind, point] = event();
    const bool inside = square.contains(point) || strip.contains(point);
    // A press alone does not open the picker; it takes a release or a drag over it.
    if (mState == ESTATE::Hidden && inside && (kind == up || kind == drag)) {
        // The pictures are rasterised at the first opening and kept for later ones.
        if (colors.pixels.empty())
            std::tie(colors, alphas) = std::pair(colorSpace.rasterise(), alphaGradient.rasterise());
        mState = ESTATE::Showing;
        HomeScripts::isClickBackKey = true;
        dt = 0;
        BlackArea->setActive(true);
        _homeScript->ShowBlackAnimation();
    }
    if (mState != ESTATE::Showed || kind == none) return;

    // A press outside drops the preview and closes. The area beside the swatch counts as outside
    // here, so only a drag or a release gets as far as its branch below.
    if (kind == down && !inside) {
        TempColor = SelectedColor;
        startRoutine(RestartBtnInteractable());
        dt = 0;
        mState = ESTATE::Hidding;
        return;
    }
    if (square.contains(point)) {
        // Replaces the whole preview, alpha included, whereas the strip changes alpha alone and
        // reads it from its picture's red channel.
        TempColor = pixelAt(colors, square, point);
    } else if (strip.contains(point)) {
        TempColor.a = pixelAt(alphas, strip, point).r;
    } else if (besideSwatch(square).contains(point)) {
        TempColor =
            Color::fromBytes(toByte(TempColor.r), toByte(TempColor.g), toByte(TempColor.b), toByte(TempColor.a));
    } else {
        TempColor = SelectedColor;
    }
    // A press inside only previews the colour.
    if (kind == up || (kind == drag && inside)) ApplyColor();
}

void ColorPicker::ApplyColor() {
    SelectedColor = TempColor;
    // Without a receiver the choice stays in this component and no scene is loaded.
    if (!receiver) return;
    // Sent before the scene is loaded, so that the receiver can store the colour for the new scene
    // to read.
    receiver->send(colorSetFunctionName, SelectedColor);
    Music::THIS().musicAudioSource->stop();
    _loadingScript->setActive(true);
    gameTime().setScaleAndStep(1);
    world().loadScene("Home");
}

Routine ColorPicker::RestartBtnInteractable() {
    // 0.1 s is less than the 0.25 s of the closing animation, so the backdrop goes while the
    // picker is still shrinking.
    co_await realSeconds(kSecondsBeforeBackdropGoes);
    BlackArea->setActive(false);
}

}  // namespace crumple
