#include "engine/camera/parallax.h"

#include "engine/camera/follow_camera.h"
#include "engine/graphics/camera.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace crumple {
namespace {

/// The camera size at which a layer looks as it was laid out.
constexpr float kNormalSize = 8.6f;
/// How much the sky would grow if the field of view narrowed to nothing.
constexpr float kLooming = 0.15f;

}  // namespace

CRUMPLE_COMPONENT(Parallax);

void Parallax::describe(Schema<Parallax>& schema) {
    schema.field("fraction", &Parallax::fraction);
    schema.field("area", &Parallax::area);
    schema.field("margin", &Parallax::margin);
    schema.check([](const Parallax& self) {
        return std::min(self.area.x, self.area.y) > 2 * self.margin ? "" : "the area must be wider than two margins";
    });
}

void Parallax::moveAll() {
    world().roster<Parallax>().forEach([](Parallax& layer) {
        if (const Ref<Camera> camera = Camera::main()) layer.moveWith(*camera);
    });
}

void Parallax::onEnabled() {
    world().roster<Parallax>().join(*this, seat_);
}

void Parallax::moveWith(const Camera& camera) {
    const Vec2 centre = camera.object().position();
    const float scale = scaleFor(camera);
    object().setPosition(centre);
    object().setLocalScale(scale);

    // Summed frame by frame, so that a zoom far from the world's origin does not send the children racing.
    const Vec2 drift = (lastCameraPosition_.value_or(centre) - centre) * (fraction / scale);
    lastCameraPosition_ = centre;
    for (int i = 0; i < object().childCount(); ++i) {
        Object& child = object().child(i);
        const Vec2 drifted = child.localPosition() + drift;
        child.setLocalPosition({std::remainder(drifted.x, area.x), std::remainder(drifted.y, area.y)});
    }
}

float Parallax::scaleFor(const Camera& camera) const {
    const auto* follower = camera.object().find<FollowCamera>();
    const float narrowing = follower ? 1 - follower->fieldOfView() / FollowCamera::kNormalFieldOfView : 0;
    const float byDistance = std::pow(camera.size / kNormalSize * (1 + kLooming * narrowing), 1 - fraction);
    const Vec2 toFillView = camera.view().size() / (area - 2 * margin);
    return std::max({byDistance, toFillView.x, toFillView.y});
}

}  // namespace crumple
