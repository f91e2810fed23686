#include "engine/graphics/drawable.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/screen.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace crumple {

void Drawable::describe(Schema<Drawable>& schema) {
    schema.field("color", &Drawable::color);
    schema.field("order", &Drawable::order);
}

void Drawable::onEnabled() {
    static std::uint64_t lastSeniority = 0;
    if (seniority_ == 0) seniority_ = ++lastSeniority;
    if (!object().findInParents<Overlay>()) world().roster<Drawable>().join(*this, seat_);
}

void Overlay::onEnabled() {
    world().roster<Overlay>().join(*this, seat_);
}

void Painter::paint(DrawList& list, float density) {
    list.begin(screen().size(), density);
    const DrawList::State plain = list.state;

    list.background = kBlack;
    if (const Camera* camera = Camera::main()) {
        list.background = camera->background;
        list.state.view = camera->toScreen();
        drawables_.clear();
        world().roster<Drawable>().forEach([this](Drawable& drawable) { drawables_.push_back(&drawable); });
        std::ranges::sort(drawables_, {}, [](const Drawable* d) { return std::pair(d->order, d->seniority_); });
        for (Drawable* drawable : drawables_) {
            list.place(drawable->object().transform());
            drawable->draw(list);
        }
    }

    collectOverlays(overlays_);
    for (Overlay* overlay : overlays_) {
        list.state = plain;
        overlay->draw(list);
    }
}

void Painter::collectOverlays(std::vector<Overlay*>& overlays) {
    overlays.clear();
    world().roster<Overlay>().forEach([&](Overlay& overlay) {
        overlays.insert(std::ranges::upper_bound(overlays, overlay.order, {}, &Overlay::order), &overlay);
    });
}

}  // namespace crumple
