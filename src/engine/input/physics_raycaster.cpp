/*
 * Finds the objects under a screen point by asking physics for the colliders at the matching world
 * point, then sorts them by drawing order. The result is empty unless the main camera's object has
 * a running raycaster, whose layers limit the search.
 */
#include "engine/input/physics_raycaster.h"

#include <limits>

#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/schema.h"

namespace crumple {
namespace {

int drawingOrder(Object* object) {
    const auto* drawable = object->findInChildren<Drawable>();
    // An object with nothing to draw sorts behind those that are drawn.
    return drawable ? drawable->order : std::numeric_limits<int>::min();
}

}  // namespace

CRUMPLE_COMPONENT(PhysicsRaycaster);

void PhysicsRaycaster::describe(Schema<PhysicsRaycaster>& schema) {
    schema.field("layers", &PhysicsRaycaster::layers);
}

std::vector<Object*> PhysicsRaycaster::objectsAt(Vec2 screenPoint) {
    const Camera* camera = Camera::main();
    const auto* raycaster = camera ? camera->object().find<PhysicsRaycaster>() : nullptr;
    if (!raycaster || !raycaster->running()) return {};

    // The newest first, since of two with the same order that one is drawn on top.
    std::vector<Object*> objects;
    for (const Collider* collider : physics().overlapPoint(camera->screenToWorld(screenPoint), raycaster->layers)) {
        Object* object = &collider->object();
        // An object with several colliders under the point is listed once.
        if (std::ranges::count(objects, object) == 0) objects.insert(objects.begin(), object);
    }
    // A stable sort keeps the newest first among equals.
    std::ranges::stable_sort(objects, std::greater{}, drawingOrder);
    return objects;
}

}  // namespace crumple
