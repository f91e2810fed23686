/*
 * Shows one saved map in a list row and carries out what its buttons ask. SetInfo keeps its own
 * copy of the map entry, and both open and DeleteFileScene act on that copy, so a row has to be
 * filled before its buttons mean anything. Playing and editing share one coroutine and part ways
 * after the scene is open, where the round flags are set. Deleting ends by having the menu above
 * list the maps again, which refills the rows.
 */
#include "game/editor/saved_map_row.h"

#include <ctime>

#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/editor/saved_maps_menu.h"
#include "game/round/score_tally.h"
#include "game/shared/round_state.h"
#include "game/shell/home_start.h"
#include "game/shell/sound_bank.h"
#include "services/localization/localization.h"
#include "services/preferences/preferences.h"
#include "services/scene_save/scene_save_store.h"

namespace crumple {
namespace {

constexpr float kSecondsForCurtain = 0.3f;

std::string formatDate(std::chrono::sys_seconds moment) {
    const std::time_t time = moment.time_since_epoch().count();
    std::tm local{};
    localtime_r(&time, &local);
    // The C library counts months from 0 and years from 1900: a tm_mon of 2 and a tm_year of 124
    // give month 3 of 2024.
    return fmt::format("{}/{}/{}", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
}

std::string formatDuration(std::chrono::seconds duration) {
    // The largest unit that fits wins, and the division drops the remainder: 7,300 seconds reads
    // as 2 hours. Less than a minute falls through to the seconds below.
    for (const auto& [seconds, unit] : {std::pair{86'400, "DAYS"}, {3600, "Hours"}, {60, "MINS"}}) {
        if (duration.count() >= seconds) return fmt::format("{} {}", duration.count() / seconds, tr(unit));
    }
    return fmt::format("{} {}", duration.count(), tr("secondLoad"));
}

}  // namespace

CRUMPLE_COMPONENT(LoadPart);

void LoadPart::describe(Schema<LoadPart>& schema) {
    schema.field("Title", &LoadPart::Title).required();
    schema.field("Line1", &LoadPart::Line1).required();
    schema.field("Line1_1", &LoadPart::Line1_1).required();
    schema.field("Line3", &LoadPart::Line3).required();
    schema.field("Line3_1", &LoadPart::Line3_1).required();
    schema.field("Line4", &LoadPart::Line4).required();
    schema.field("Line4_1", &LoadPart::Line4_1).required();
    schema.field("Screenshot", &LoadPart::Screenshot).required();
    schema.action("OnClick", &LoadPart::OnClick);
    schema.action("OnClickEdit", &LoadPart::OnClickEdit);
    schema.action("DeleteFileScene", &LoadPart::DeleteFileScene);
}

void LoadPart::SetInfo(const SavedMapFile& map) {
    sceneFile = map;
    // Rows are reused from page to page, and a map without statistics leaves the last four texts
    // unwritten, so the previous map's values must go first.
    ResetTexts();
    Title->text = map.name;
    Line1->text = tr("LastPlay");
    Line1_1->text = formatDate(map.modified);
    std::optional<Bitmap> picture;
    if (map.statistics) {
        Line3->text = tr("Create");
        Line3_1->text = formatDate(map.statistics->created);
        Line4->text = tr("TotalTime");
        Line4_1->text = formatDuration(map.statistics->totalTime);
        picture = map.statistics->screenshot();
    }
    // Without a picture the image is switched off, or it would still show the previous map's.
    Screenshot->setEnabled(picture.has_value());
    if (picture) Screenshot->image = Picture(std::move(*picture));
}

void LoadPart::ResetTexts() {
    for (const auto& text : {Title, Line1, Line1_1, Line3, Line3_1, Line4, Line4_1}) text->text.clear();
}

Routine LoadPart::open(bool toPlay) {
    playClick();
    StartManager::Instance->MainCustomPlay();
    co_await realSeconds(kSecondsForCurtain);
    SceneSaveStore::open(sceneFile);
    BadLogic::isPlayCustomize = toPlay;
    if (!toPlay) BadLogic::isEditCustom = true;
}

void LoadPart::DeleteFileScene() {
    FXSound::THIS().silence();
    playSound(&FXSound::DeleteLv);
    sceneFile.remove();
    // A map made again in the same second under the same name must not find this one's best.
    preferences().setInt(ScoreManager::bestScoreKey(sceneFile.identity()), 0);
    // Comes last because the refill may put another map into this very row and overwrite
    // sceneFile.
    Ref(object().findInParents<CustomLevelMenu>())->ResetPages();
}

}  // namespace crumple
