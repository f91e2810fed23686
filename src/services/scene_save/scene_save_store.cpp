/*
 * Turns the marked objects of a scene into the pieces of a map file and back. A map to open waits
 * in a static while its scene loads, and the store created there takes it and rebuilds the pieces.
 * From then on `map` holds the pieces as last saved or opened, for comparison with the live
 * objects, and `nameOnDisk` the name of the file behind them.
 */
#include "services/scene_save/scene_save_store.h"

#include <fmt/format.h>

#include "engine/base/run_long.h"
#include "engine/graphics/screen.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace crumple {
namespace {

constexpr int kScreenshotWidth = 400;
constexpr const char* kUnnamed = "MAP";

// Set before loadScene(), since the new scene's store reads it in onCreated().
RunLong<std::optional<SavedMapFile>> opening;

}  // namespace

CRUMPLE_COMPONENT(SavedObject);
CRUMPLE_COMPONENT(SceneSaveStore);

void SavedObject::describe(Schema<SavedObject>& schema) {
    schema.field("fields", &SavedObject::fields);
    // currentPieces() dereferences find() without a test, and relies on this check.
    schema.check([](const SavedObject& marked) {
        return std::ranges::all_of(marked.fields, [&](const std::string& field) { return marked.find(field); })
                   ? ""
                   : "a saved field must be a vector of this object";
    });
}

// Splits "Body.size" into the component type "Body" and its field "size". Null if the name is not
// listed in `fields`, or if this object lacks the component or the field.
Vec2* SavedObject::find(const std::string& name) const {
    if (std::ranges::count(fields, name) == 0) return nullptr;
    const std::size_t dot = name.find('.');
    const ComponentType* type = ComponentType::find(name.substr(0, dot));
    Component* component = type ? object().find(*type) : nullptr;
    const Field* field = component ? type->fields().find(name.substr(dot + 1)) : nullptr;
    return field ? field->as<Vec2>(component) : nullptr;
}

void SceneSaveStore::open(const SavedMapFile& map) {
    opening = map;
    world().loadScene(map.scene);
}

// Built from the name on disk, so a new name that has not been saved yet does not change it.
std::string SceneSaveStore::identity() const {
    if (nameOnDisk.empty()) return {};
    return SavedMapFile::identity(map.statistics->created, nameOnDisk);
}

// The map's own name must skip freeName(), which would find it taken by the map's own file.
void SceneSaveStore::setSaveName(const std::string& name) {
    map.name = name == nameOnDisk ? name : SavedMapFile::freeName(name);
}

// Works on a draft, so that after a failed write `map` still holds the pieces last saved, and the
// changes still count as unsaved.
bool SceneSaveStore::save() {
    countTime();
    SavedMapFile draft = map;
    draft.pieces = currentPieces();
    if (screen().capture) draft.statistics->screenshotPng = screen().capture().shrunkTo(kScreenshotWidth).toPng();
    if (!draft.write()) return false;
    map = std::move(draft);
    nameOnDisk = map.name;
    return true;
}

bool SceneSaveStore::hasUnsavedChanges() const {
    // Far below what a finger can move, and far above what a float loses on its way through a file.
    constexpr float kStill = 1e-3f;
    const auto near = [](Vec2 a, Vec2 b) { return distance(a, b) < kStill; };
    const auto same = [&](const SavedMapFile::Piece& now, const SavedMapFile::Piece& saved) {
        return now.source == saved.source && near(now.position, saved.position) &&
               std::abs(now.rotation - saved.rotation) < kStill && near(now.scale, saved.scale) &&
               std::ranges::equal(now.fields, saved.fields, [&](const auto& a, const auto& b) {
                   return a.first == b.first && near(a.second, b.second);
               });
    };
    // Pieces are compared in order: a move by 0.0005 passes as none, one by 0.002 is a change.
    return !std::ranges::equal(currentPieces(), map.pieces, same);
}

std::vector<SavedMapFile::Piece> SceneSaveStore::currentPieces() const {
    std::vector<SavedMapFile::Piece> pieces;
    for (const SavedObject* marked : findComponents<SavedObject>()) {
        const Object& object = marked->object();
        auto& piece = pieces.emplace_back(
            SavedMapFile::Piece{object.templateName(), object.position(), object.rotation(), object.localScale()});
        for (const std::string& field : marked->fields) piece.fields[field] = *marked->find(field);
    }
    return pieces;
}

void SceneSaveStore::restore() {
    for (const SavedObject* marked : world().root().findAllInChildren<SavedObject>(Search::everything))
        marked->object().destroy();
    for (const SavedMapFile::Piece& piece : map.pieces) {
        // Made inactive, so that scale and fields are in place before the object starts to act.
        Object& object = instantiate(Template(piece.source),
                                     {.position = piece.position, .rotation = piece.rotation, .active = false});
        object.setLocalScale(piece.scale);
        for (const auto& [name, value] : piece.fields) {
            // A saved field that the template no longer lists is skipped, and the rest of the
            // piece is kept.
            if (Vec2* field = object.get<SavedObject>().find(name)) *field = value;
        }
        object.setActive(true);
    }
}

void SceneSaveStore::onCreated() {
    countedUpTo = gameTime().now(Pace::real);
    map = opening.get().value_or(SavedMapFile{.name = SavedMapFile::freeName(kUnnamed), .scene = world().sceneName()});
    if (!map.statistics) map.statistics = {std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())};
    // A new map ends here with `nameOnDisk` empty, so onDestroyed() writes no file for it.
    if (!opening.get()) return;
    // Cleared, or the next store to be created would open the same map again.
    opening = std::nullopt;
    nameOnDisk = map.name;
    // A count that stopped growing is better than a map that could not be saved again.
    map.statistics->loads = std::min(map.statistics->loads + 1, SavedMapFile::limits().loads);
    restore();
}

void SceneSaveStore::onDestroyed() {
    if (nameOnDisk.empty()) return;
    // The visit counts towards the map's total time. Losing that to a full disk is logged, and no more.
    countTime();
    // An unsaved new name is given up here. The pieces are those last saved or opened, so unsaved
    // edits stay out of the file too.
    map.name = nameOnDisk;
    std::ignore = map.write();
}

// Counts whole seconds and leaves the rest for the next call: from 10.0 to 12.7 it adds 2 and
// moves `countedUpTo` to 12.0.
void SceneSaveStore::countTime() {
    const std::chrono::seconds passed(static_cast<std::int64_t>(gameTime().now(Pace::real) - countedUpTo));
    map.statistics->totalTime += passed;
    countedUpTo += static_cast<double>(passed.count());
}

}  // namespace crumple
