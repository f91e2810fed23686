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
/// Between the places that are tried.
constexpr float kPlacingStep = 0.5f;
/// Around a piece's grab box, for the handles that it shows at once.
constexpr float kHandleRoom = 1.9f;

/// Whether nothing but the piece itself is near a box of that size there, or else no other piece, when the map may be
/// there. A long box is covered by a row of circles, so that what lies beside its middle does not count.
bool isClear(const RotateScaleControl& piece, Vec2 middle, Vec2 size, bool mapMayBeThere) {
    const int longAxis = size.x >= size.y ? 0 : 1;
    const int circles = static_cast<int>(std::ceil(size[longAxis] / std::max(size[1 - longAxis], kPlacingGap)));
    Vec2 part = size;
    part[longAxis] /= static_cast<float>(circles);
    for (int i = 0; i < circles; ++i) {
        Vec2 centre = middle;
        centre[longAxis] += (static_cast<float>(i) + 0.5f) * part[longAxis] - size[longAxis] / 2;
        for (const Collider* collider : physics().overlapCircle(centre, glm::length(part) / 2 + kPlacingGap)) {
            const RotateScaleControl* owner = collider->object().findInParents<RotateScaleControl>();
            if (owner != &piece && (!mapMayBeThere || owner)) return false;
        }
    }
    return true;
}

struct Try {
    bool allHandlesIn;
    bool mapMayBeThere;
    bool launchMayBeThere;
};
/// From the best place to the least good, but never on another piece. Only a piece larger than the area may cover the
/// launch.
constexpr Try kTries[] = {{true, false, false}, {false, false, false}, {false, true, false}, {false, true, true}};

}  // namespace

std::optional<Vec2> CustomItems::freePlace(const RotateScaleControl& piece, const Bounds& area) const {
    const Bounds box = piece.object().get<BoxCollider>().bounds();
    const Vec2 half = box.size() / 2.0f;
    std::vector<Bounds> kept;
    for (std::size_t corner = 0; corner + 1 < keptClear.size(); corner += 2) {
        kept.push_back({keptClear[corner] - half, keptClear[corner + 1] + half});
    }
    // Best with all its handles in the area, which show at once, and touching nothing. Failing that, its lower and left
    // handles may be out of it, but never the delete handle at its top right, which would sit under a button. A large
    // piece may then lie over the ledge, and one larger than the area stands across its middle, wherever no other
    // piece is.
    const bool largerThanArea = glm::any(glm::greaterThan(box.size() + kHandleRoom, area.size()));
    // With its handles, it takes more than half the area's height or width, and may find no room beside the launch.
    const bool large = glm::any(glm::greaterThan(box.size() + 2 * kHandleRoom, area.size() / 2.0f));
    for (const Try& attempt : kTries) {
        if ((attempt.mapMayBeThere && !large) || (attempt.launchMayBeThere && !largerThanArea)) break;
        Vec2 lowest = area.min + half + (attempt.allHandlesIn ? kHandleRoom : 0),
             highest = area.max - half - kHandleRoom;
        for (const int axis : {0, 1}) {
            if (lowest[axis] > highest[axis]) lowest[axis] = highest[axis] = area.centre()[axis];
        }
        std::vector<Vec2> places;
        for (float y = lowest.y; y <= highest.y; y += kPlacingStep) {
            for (float x = lowest.x; x <= highest.x; x += kPlacingStep) {
                const Vec2 place(x, y);
                if (attempt.launchMayBeThere ||
                    std::ranges::none_of(kept, [&](const Bounds& clear) { return clear.contains(place); }))
                    places.push_back(place);
            }
        }
        std::ranges::sort(places, {}, [&](Vec2 place) { return distance(place, area.centre()); });
        const auto free = std::ranges::find_if(
            places, [&](Vec2 place) { return isClear(piece, place, box.size(), attempt.mapMayBeThere); });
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

void CustomItems::ReActiveDraw() {
    enableTools(false);
    _physic->setEnabled(true);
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
