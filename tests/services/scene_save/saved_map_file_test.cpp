/*
 * Writes small maps, alters the stored files by random mutation, by edits of their JSON or by a
 * flipped bit in the screenshot, and reads them back with find() or list(). A file has to be
 * refused as a whole or give a map with valid fields, whereas a bad screenshot costs only the
 * picture. Refusals are told apart by the text that they log.
 */
#include "services/scene_save/saved_map_file.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <ranges>

#include "engine/base/log.h"
#include "support/mutation.h"
#include "support/rules_test.h"

namespace crumple {
namespace {

using SavedMaps = RulesTest;
using nlohmann::json;

TEST_F(SavedMaps, AMutatedFileIsLeftOutOrIsAnotherValidMap) {
    const SavedMapFile sample{
        .name = "MAP",
        .scene = "MainCustom",
        .pieces = {{"editor/platform", {8, -1.5f}, 30, {1, 1}, {{"DrawRectangle.colliderSize", {7, 0.5f}}}},
                   {"editor/items/crate", {5, 2}}},
        .statistics = {{.loads = 3, .screenshotPng = Bitmap(2, 2).toPng()}}};
    ASSERT_TRUE(sample.write());
    // The map just written is the only file in the folder, so the first entry is the right one.
    const std::filesystem::path file = *std::filesystem::directory_iterator(folder.path() + "/maps");
    const std::string sound(std::istreambuf_iterator<char>(std::ifstream(file).rdbuf()), {});

    // Refused files are expected by the hundred here, so their warnings are silenced until the
    // loop is over.
    setLogLevel(LogLevel::error);
    Random chance = mutationChance();
    int accepted = 0, pictures = 0;
    for (int round = 0; round < kMutatedInputs; ++round) {
        const std::string text = mutated(sound, chance);
        // A file that is emptied and written again would make some file systems wait for the disk.
        std::filesystem::remove(file);
        std::ofstream(file) << text;
        const auto map = SavedMapFile::find(sample.name);
        // Refusal is a correct outcome; only accepted maps are checked further.
        if (!map) continue;
        ++accepted;
        pictures += map->statistics && map->statistics->screenshot();
        EXPECT_TRUE(map->name == sample.name && map->scene == sample.scene) << text;
        for (const SavedMapFile::Piece& piece : map->pieces) {
            EXPECT_THAT(piece.source, testing::AnyOf("editor/platform", "editor/items/crate")) << text;
            // One infinity or NaN among the terms makes the sum non-finite, so a single check
            // covers all three.
            EXPECT_TRUE(std::isfinite(length(piece.position) + piece.rotation + length(piece.scale))) << text;
        }
    }
    setLogLevel(LogLevel::warning);
    EXPECT_GT(pictures, 100) << "the mutations never reached the fields";
    // These maps were accepted without a usable picture. Both counts are needed, as a loop in
    // which everything was refused would otherwise pass.
    EXPECT_GT(accepted - pictures, 100) << "the mutations never reached the screenshot";
}

TEST_F(SavedMaps, AFileBeyondWhatTheEditorMakesIsRefusedForItsReason) {
    const SavedMapFile::Limits& limits = SavedMapFile::limits();
    const SavedMapFile sound{
        .name = "MAP",
        .scene = "MainCustom",
        .pieces = {{"editor/platform", {5, 2}, 0, {1, 1}, {{"DrawRectangle.colliderSize", {7, 1}}}}},
        .statistics = {{.loads = 1}}};
    ASSERT_TRUE(sound.write());
    // The file is named by the hexadecimal bytes of the map's name: M, A and P are 4d, 41 and 50.
    const std::string path = folder.path() + "/maps/4d4150.map";
    const json made = json::parse(std::ifstream(path));

    using Change = std::function<void(json&)>;
    const std::pair<Change, const char*> cases[] = {
        {[&](json& map) { map["pieces"] = json(limits.pieces + 1, map["pieces"][0]); }, "more pieces than a map"},
        {[&](json& map) {
             map["pieces"][0]["scale"] = {limits.largestScale * 1.01f, 1};
         },
         "scaled up"},
        {[&](json& map) {
             // Only the second axis is too large, so a check of the first alone would let it
             // through.
             map["pieces"][0]["scale"] = {1, 10'000};
         },
         "scaled up"},
        {[&](json& map) { map["pieces"][0]["position"][0] = limits.area.max.x + 1; }, "outside the map"},
        {[&](json& map) { map["pieces"][0]["position"][1] = limits.area.min.y - 1; }, "outside the map"},
        {[&](json& map) { map["pieces"][0]["fields"]["DrawRectangle.colliderSize"][0] = 1e4; }, "too large"},
        {[&](json& map) { map["statistics"]["loads"] = 1e9 + 1; }, "out of range"},
    };
    for (const auto& [change, reason] : cases) {
        SCOPED_TRACE(reason);
        // A fresh copy for each case, so that one change cannot cause the refusal meant for the
        // next.
        json file = made;
        change(file);
        std::filesystem::remove(path);
        std::ofstream(path) << file.dump();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(SavedMapFile::find("MAP"));
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(reason));
    }
}

TEST_F(SavedMaps, ADamagedScreenshotIsLeftOutAndToldOfOnceAndADraftIsCleared) {
    std::string png = Bitmap(2, 2).toPng();
    // A PNG has 8 bytes of signature, then the chunk's length (4), type (4) and data (13), so its
    // checksum starts at 8 + 4 + 4 + 13 = 29.
    png[29] ^= 1;  // the checksum of the header's chunk
    const SavedMapFile map{.name = "MAP", .scene = "MainCustom", .statistics = {{.screenshotPng = png}}};
    ASSERT_TRUE(map.write());

    testing::internal::CaptureStderr();
    // The list is read anew each time, yet the damage may be logged only once.
    for (int draw = 0; draw < 3; ++draw) {
        const std::vector<SavedMapFile> maps = SavedMapFile::list();
        ASSERT_EQ(maps.size(), 1);
        EXPECT_FALSE(maps[0].statistics->screenshot());
    }
    const std::string said = testing::internal::GetCapturedStderr();
    std::ofstream(folder.path() + "/maps/4d4150.draft") << "half";
    EXPECT_EQ(SavedMapFile::list().size(), 1);
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "/maps/4d4150.draft")) << "what a failed write left";
    EXPECT_THAT(said, testing::Not(testing::HasSubstr("libpng")));
    // Splitting at a text that occurs once gives two parts.
    EXPECT_EQ(std::ranges::distance(std::views::split(said, std::string_view("screenshot is damaged"))), 2) << said;
}

}  // namespace
}  // namespace crumple
