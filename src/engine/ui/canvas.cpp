/*
 * Draws a tree of widgets and converts between canvas units, screen pixels and the world. Drawing
 * and conversions rest on one scale, worked out from the screen's size and the rule in
 * engine.yaml, and kept until the screen or the content changes. Drawing walks down from the root,
 * an object's own components before its children, and adjusts the list's state on the way. Drawing
 * ahead instead works through a list of graphics, over several calls if time runs out.
 */
#include "engine/ui/canvas.h"

#include "engine/content/content.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/screen.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip.h"
#include "engine/ui/component_kind.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace crumple {
namespace {

struct CanvasRule {
    explicit CanvasRule(const std::string& file) {
        const Value rule = content().load(file).require("canvas");
        size = rule.require("size").as<Vec2>();
        croppedAspects = rule.require("croppedAspects").as<std::vector<float>>();
    }

    Vec2 size;
    std::vector<float> croppedAspects;
};

Camera& mainCamera() {
    ensure(Camera::main() != nullptr, "there is no camera");
    return *Camera::main();
}

void drawTree(Object& object, DrawList& list) {
    const DrawList::State outer = list.state;
    list.place(object.transform());
    if (const CanvasGroup* group = CanvasGroup::on(object)) list.state.opacity *= group->alpha;
    if (const Rect* clip = Clip::on(object)) list.clipTo(clip->bounds());
    if (const auto* button = findFinal<Button>(object)) list.state.greyed |= !button->interactable;

    // An opacity of zero stays zero however it is multiplied, so the whole branch can be skipped.
    if (list.state.opacity > 0 && list.pixelsPerUnit() > 0) {
        object.forEachComponent([&](Component& component) {
            auto* drawable = componentAs<Drawable>(component);
            if (!drawable || !drawable->running()) return;
            list.place(object.transform());
            drawable->draw(list);
        });
        for (int i = 0; i < object.childCount(); ++i) {
            if (Canvas::reaches(object.child(i))) drawTree(object.child(i), list);
        }
    }
    list.state = outer;
}

}  // namespace

CRUMPLE_COMPONENT(Canvas);

void Canvas::describe(Schema<Canvas>& schema) {
    schema.field("order", &Canvas::order);
}

float Canvas::scaleOn(Vec2 screenSize) {
    // Widgets and the camera ask for it many times a frame, and always of the same screen.
    struct Known {
        std::uint64_t content = 0;
        Vec2 screenSize;
        float scale = 0;
    };
    static Known known;
    if (known.content == content().serial() && known.screenSize == screenSize) return known.scale;

    const CanvasRule& rule = content().asset<CanvasRule>("engine.yaml");
    // Rounded to hundredths so that it can equal a listed aspect: 2560 by 1080 becomes 2.37. If
    // the rule's size were 1280 by 720, the ratios would be 2 and 1.5. A listed aspect takes 2,
    // which crops the height; another takes 1.5, which keeps the whole size in view.
    const float aspect = std::nearbyint(screenSize.x / screenSize.y * 100) / 100;
    const Vec2 ratio = screenSize / rule.size;
    const float scale =
        std::ranges::count(rule.croppedAspects, aspect) > 0 ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    known = {content().serial(), screenSize, scale};
    return scale;
}

float Canvas::scale() {
    return scaleOn(screen().size());
}

Vec2 Canvas::size() {
    return screen().size() / scale();
}

Vec2 Canvas::fromScreen(Vec2 pixels) {
    // On a screen of 1000 by 500 at a scale of 2, the pixel (1000, 500) becomes (250, 125).
    return (pixels - screen().size() / 2.0f) / scale();
}

Vec2 Canvas::toScreen(Vec2 point) {
    return point * scale() + screen().size() / 2.0f;
}

Vec2 Canvas::fromWorld(Vec2 point) {
    return fromScreen(mainCamera().worldToScreen(point));
}

Vec2 Canvas::toWorld(Vec2 point) {
    return mainCamera().screenToWorld(toScreen(point));
}

std::vector<Canvas*> Canvas::backToFront() {
    std::vector<Overlay*> overlays;
    Painter::collectOverlays(overlays);
    std::vector<Canvas*> canvases;
    for (Overlay* overlay : overlays) {
        if (auto* canvas = dynamic_cast<Canvas*>(overlay)) canvases.push_back(canvas);
    }
    return canvases;
}

bool Canvas::reaches(const Object& child) {
    return child.active() && !findFinal<Canvas>(child);
}

void Canvas::draw(DrawList& list) {
    list.state.view = Transform(toScreen({}), 0, Vec2(scale()));
    drawTree(object(), list);
}

bool Canvas::drawAhead(DrawList& list, std::chrono::steady_clock::time_point deadline) {
    if (graphicsAhead_.empty()) {
        for (Graphic* graphic : object().findAllInChildren<Graphic>(Search::everything)) {
            // Graphics under a nested canvas are left to that canvas. They are held by `Ref`
            // because one may be gone by a later call.
            if (graphic->object().findInParents<Canvas>() == this) graphicsAhead_.emplace_back(graphic);
        }
    }
    list.state.view = Transform(toScreen({}), 0, Vec2(scale()));
    // One at least, as the painter's own pass does, so that a call whose time is already gone still moves on.
    for (const std::size_t first = graphicsDrawn_;
         graphicsDrawn_ < graphicsAhead_.size() &&
         (graphicsDrawn_ == first || std::chrono::steady_clock::now() < deadline);
         ++graphicsDrawn_) {
        if (Graphic* graphic = graphicsAhead_[graphicsDrawn_].get()) {
            list.place(graphic->object().transform());
            graphic->drawAhead(list);
        }
    }
    // The place is kept between calls: with five graphics and no time left, four calls return
    // false and the fifth true. Clearing the list then makes the next call gather anew.
    if (graphicsDrawn_ < graphicsAhead_.size()) return false;
    graphicsAhead_.clear();
    graphicsDrawn_ = 0;
    return true;
}

}  // namespace crumple
