#include "game/editor/item_placer.h"

#include "engine/camera/follow_camera.h"
#include "engine/camera/pan_zoom_camera.h"
#include "engine/graphics/camera.h"
#include "engine/input/physics_raycaster.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/schema.h"
#include "game/editor/piece_drag.h"
#include "game/editor/piece_handles.h"
#include "game/shared/round_state.h"
#include "game/shell/sound_bank.h"
#include "game/shell/toast.h"
#include "services/localization/localization.h"
#include "services/scene_save/scene_save_store.h"

namespace crumple {
namespace {

/// Between a new piece and whatever it is put beside.
constexpr float kPlacingGap = 0.5f;
/// Around a piece's grab box, for the handles that it shows at once.
constexpr float kHandleRoom = 1.9f;

/// Whether nothing but the piece itself is within the circle there; or else no other piece, when the map and the
/// launch may be there.
bool isClear(const RotateScaleControl& piece, Vec2 middle, float reach, bool mapMayBeThere) {
    return std::ranges::all_of(physics().overlapCircle(middle, reach), [&](const Collider* collider) {
        const RotateScaleControl* owner = collider->object().findInParents<RotateScaleControl>();
        return owner == &piece || (mapMayBeThere && !owner);
    });
}

struct Try {
    bool allHandlesIn;
    bool mapMayBeThere;
};
/// From the best place to the least good, but never on another piece.
constexpr Try kTries[] = {{true, false}, {false, false}, {false, true}};

}  // namespace

std::optional<Vec2> CustomItems::freePlace(const RotateScaleControl& piece, const Bounds& area) const {
    const Bounds box = piece.object().get<BoxCollider>().bounds();
    const Vec2 half = box.size() / 2.0f;
    const Vec2 step = box.size() + kPlacingGap;
    const float reach = glm::length(box.size()) / 2 + kPlacingGap;
    std::vector<Bounds> kept;
    for (std::size_t corner = 0; corner + 1 < keptClear.size(); corner += 2) {
        kept.push_back({keptClear[corner] - half, keptClear[corner + 1] + half});
    }
    // Best with all its handles in the area, which show at once, and touching nothing. A piece too large for that may
    // have its lower and left handles out of it, but never the delete handle at its top right, which would sit under a
    // button. One larger than the area stands across its middle, and may lie over the ledge or the launch.
    const bool largerThanArea = glm::any(glm::greaterThan(box.size() + kHandleRoom, area.size()));
    for (const Try& attempt : kTries) {
        if (attempt.mapMayBeThere && !largerThanArea) break;
        Vec2 lowest = area.min + half + (attempt.allHandlesIn ? kHandleRoom : 0),
             highest = area.max - half - kHandleRoom;
        for (const int axis : {0, 1}) {
            if (lowest[axis] > highest[axis]) lowest[axis] = highest[axis] = area.centre()[axis];
        }
        std::vector<Vec2> places;
        for (float y = lowest.y; y <= highest.y; y += step.y) {
            for (float x = lowest.x; x <= highest.x; x += step.x) {
                const Vec2 place(x, y);
                if (attempt.mapMayBeThere ||
                    std::ranges::none_of(kept, [&](const Bounds& clear) { return clear.contains(place); }))
                    places.push_back(place);
            }
        }
        std::ranges::sort(places, {}, [&](Vec2 place) { return distance(place, area.centre()); });
        const auto free = std::ranges::find_if(
            places, [&](Vec2 place) { return isClear(piece, place, reach, attempt.mapMayBeThere); });
        if (free != places.end()) return *free - (box.centre() - piece.object().position());
    }
    return std::nullopt;
}

bool CustomItems::mayAddPiece() const {
    if (std::ssize(findComponents<SavedObject>()) < SavedMapFile::limits().pieces) return true;
    Toast::show(tr("MapIsFull"));
    return false;
}

CRUMPLE_COMPONENT(CustomItems);

void CustomItems::describe(Schema<CustomItems>& schema) {
    schema.field("_list", &CustomItems::_list).atLeast(1);
    schema.field("_physic", &CustomItems::_physic).required();
    schema.field("_pancamera", &CustomItems::_pancamera).required();
    schema.field("_panObject", &CustomItems::_panObject).required();
    schema.field("followCamera", &CustomItems::followCamera).required();
    schema.field("coveredByPanels", &CustomItems::coveredByPanels);
    schema.field("coveredAtTop", &CustomItems::coveredAtTop);
    schema.field("keptClear", &CustomItems::keptClear);
    schema.action("CreateCustom", &CustomItems::CreateCustom);
    schema.action("ReActiveDraw", &CustomItems::ReActiveDraw);
    schema.action("DisActiveDraw", &CustomItems::DisActiveDraw);
}

void CustomItems::CreateCustom(int num) {
    if (num < 0 || num >= std::ssize(_list)) return;
    playClick();
    if (!mayAddPiece()) return;
    const Bounds view = followCamera->object().get<Camera>().view();
    const Bounds uncovered{view.min + view.size() * Vec2(0, coveredByPanels.y),
                           view.max - view.size() * Vec2(coveredByPanels.x, coveredAtTop)};
    Object& piece = objectPool().spawn(_list[num], {.position = uncovered.centre()});
    auto& handles = piece.get<RotateScaleControl>();
    if (const auto place = freePlace(handles, uncovered)) {
        piece.setPosition(*place);
        handles.Tap_Updated_Panel();
    } else {
        objectPool().despawn(piece);
        Toast::show(tr("NoRoomInView"));
    }
}

void CustomItems::ResetPlugin() {
    enableTools(false);
    followCamera->setEnabled(true);
}

void CustomItems::onEnabled() {
    if (BadLogic::isPlayCustomize) return ResetPlugin();
    enableTools(true);
    followCamera->setEnabled(false);
}

void CustomItems::start() {
    if (!Instance) Instance = this;
}

void CustomItems::enableTools(bool on) {
    _physic->setEnabled(on);
    _pancamera->setEnabled(on);
    _panObject->setEnabled(on);
}

}  // namespace crumple
