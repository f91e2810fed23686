#include "services/scene_save/saved_map_file.h"

#include <fmt/format.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/base/log.h"
#include "engine/base/names.h"
#include "engine/base/run_long.h"
#include "engine/content/codec.h"
#include "engine/content/content.h"
#include "services/platform/platform.h"

namespace crumple {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view kFormat = "crumple map";
constexpr int kVersion = 1;
constexpr std::size_t kMostBytes = 2'000'000;
constexpr float kFullTurn = 360;
constexpr std::int64_t kMostSeconds = 200LL * 365 * 24 * 3600;
constexpr std::uint32_t kLargestScreenshot = 1024;

void demand(bool sound, const char* problem) {
    if (!sound) throw std::runtime_error(problem);
}

std::string toHex(std::string_view bytes) {
    std::string hex;
    for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
    return hex;
}

std::string fromHex(std::string_view hex) {
    std::string bytes;
    for (unsigned char byte = 0; hex.size() >= 2; hex.remove_prefix(2)) {
        demand(std::from_chars(hex.data(), hex.data() + 2, byte, 16).ptr == hex.data() + 2,
               "its screenshot is damaged");
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

fs::path folder() {
    return fs::path(platform().dataFolder()) / "maps";
}

fs::path pathOf(const std::string& name) {
    return folder() / (toHex(name) + ".map");
}

double readNumber(const json& value, double least, double most) {
    demand(value.is_number() && value.get<double>() >= least && value.get<double>() <= most,
           "a number is out of range");
    return value.get<double>();
}

float readFloat(const json& value, float largest, const char* problem) {
    demand(value.is_number() && std::abs(value.get<double>()) <= largest, problem);
    return value.get<float>();
}

Vec2 readVector(const json& value, float largest, const char* problem) {
    return {readFloat(value.at(0), largest, problem), readFloat(value.at(1), largest, problem)};
}

std::chrono::seconds readSeconds(const json& value) {
    return std::chrono::seconds(static_cast<std::int64_t>(readNumber(value, 0, kMostSeconds)));
}

SavedMapFile decode(const json& file) {
    demand(file.at("format").get<std::string>() == kFormat, "it is not a map");
    demand(file.at("version") == kVersion, "it is of another version");
    const Value allowed = content().load("scene_save.yaml");
    SavedMapFile map{.name = file.at("name").get<std::string>(), .scene = file.at("scene").get<std::string>()};
    demand(!map.name.empty() && isCleanName(map.name, SavedMapFile::kLongestName), "its name is not one");
    demand(map.scene == allowed.require("scene").text(), "it is for another scene");

    const auto templates = allowed.require("templates").as<std::vector<std::string>>();
    const SavedMapFile::Limits& limits = SavedMapFile::limits();
    demand(file.at("pieces").is_array() && std::ssize(file.at("pieces")) <= limits.pieces,
           "it has more pieces than a map may hold");
    const float farthest = std::max({-limits.area.min.x, -limits.area.min.y, limits.area.max.x, limits.area.max.y});
    for (const json& saved : file.at("pieces")) {
        SavedMapFile::Piece piece{saved.at("template").get<std::string>(),
                                  readVector(saved.at("position"), farthest, "a piece lies outside the map"),
                                  readFloat(saved.at("rotation"), kFullTurn, "a piece is turned more than once round"),
                                  readVector(saved.at("scale"), limits.largestScale, "a piece is scaled up")};
        demand(limits.area.contains(piece.position), "a piece lies outside the map");
        demand(std::ranges::count(templates, piece.source) > 0, "it names an unknown template");
        for (const auto& field : saved.at("fields").items()) {
            piece.fields[field.key()] = readVector(field.value(), limits.largestField, "a piece is too large");
        }
        map.pieces.push_back(std::move(piece));
    }
    if (const auto numbers = file.find("statistics"); numbers != file.end()) {
        map.statistics = {std::chrono::sys_seconds(readSeconds(numbers->at("created"))),
                          readSeconds(numbers->at("seconds")),
                          static_cast<int>(readNumber(numbers->at("loads"), 0, limits.loads)),
                          fromHex(numbers->at("screenshot").get<std::string>())};
    }
    return map;
}

json encode(const SavedMapFile& map) {
    const auto pair = [](Vec2 v) { return json::array({v.x, v.y}); };
    json file{{"format", kFormat},
              {"version", kVersion},
              {"name", map.name},
              {"scene", map.scene},
              {"pieces", json::array()}};
    for (const SavedMapFile::Piece& piece : map.pieces) {
        json fields = json::object();
        for (const auto& [name, value] : piece.fields) fields[name] = pair(value);
        file["pieces"].push_back({{"template", piece.source},
                                  {"position", pair(piece.position)},
                                  {"rotation", wrapAngle(piece.rotation)},
                                  {"scale", pair(piece.scale)},
                                  {"fields", fields}});
    }
    if (const auto& numbers = map.statistics) {
        file["statistics"] = {{"created", numbers->created.time_since_epoch().count()},
                              {"seconds", numbers->totalTime.count()},
                              {"loads", numbers->loads},
                              {"screenshot", toHex(numbers->screenshotPng)}};
    }
    return file;
}

/// The map is still played without its picture; it is said once a run, however often the list is shown.
void leaveOutDamagedScreenshot(SavedMapFile& map, const fs::path& path) {
    static RunLong<std::set<fs::path>> toldOf;
    if (!map.statistics || map.statistics->screenshotPng.empty() || map.statistics->screenshot()) return;
    map.statistics->screenshotPng.clear();
    std::set<fs::path> told = toldOf;
    if (!told.insert(path).second) return;
    toldOf = std::move(told);
    logWarning("{} shows no picture: its screenshot is damaged", path.string());
}

std::optional<SavedMapFile> readFile(const fs::path& path) {
    try {
        demand(fs::file_size(path) <= kMostBytes, "it is too large");
        SavedMapFile map = decode(json::parse(std::ifstream(path)));
        demand(path == pathOf(map.name), "it has been renamed");
        map.modified =
            std::chrono::floor<std::chrono::seconds>(std::chrono::file_clock::to_sys(fs::last_write_time(path)));
        leaveOutDamagedScreenshot(map, path);
        return map;
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& problem) {
        logWarning("{} is left out: {}", path.string(), problem.what());
        return std::nullopt;
    }
}

bool isTaken(const std::string& name) {
    std::error_code unreadable;
    return fs::exists(pathOf(name), unreadable);
}

}  // namespace

const SavedMapFile::Limits& SavedMapFile::limits() {
    static RunLong<std::optional<Limits>> read;
    if (!read.get()) {
        const Value limits = content().load("scene_save.yaml").require("limits");
        const auto area = limits.require("area").as<std::vector<Vec2>>();
        demand(area.size() == 2, "the map's area needs two corners");
        read = Limits{.pieces = limits.require("pieces").as<int>(),
                      .area = {area[0], area[1]},
                      .largestField = limits.require("largestField").as<float>(),
                      .largestScale = limits.require("largestScale").as<float>(),
                      .loads = limits.require("loads").as<int>()};
    }
    return *read.get();
}

std::optional<Bitmap> SavedMapFile::Statistics::screenshot() const {
    // The header says how much memory decoding would take.
    constexpr std::size_t kWidthAt = 16, kHeightAt = 20;
    if (screenshotPng.size() < kHeightAt + 4) return std::nullopt;
    for (const std::size_t at : {kWidthAt, kHeightAt}) {
        std::uint32_t side = 0;
        for (const unsigned char byte : screenshotPng.substr(at, 4)) side = side << 8 | byte;
        if (side > kLargestScreenshot) return std::nullopt;
    }
    return Bitmap::fromPng(screenshotPng);
}

std::vector<SavedMapFile> SavedMapFile::list() {
    std::vector<SavedMapFile> maps;
    std::error_code noFolder;
    for (const auto& entry : fs::directory_iterator(folder(), noFolder)) {
        // A write is over when it returns, so a draft is what one that failed left behind.
        if (entry.path().extension() == ".draft") fs::remove(entry.path(), noFolder);
        if (entry.path().extension() != ".map") continue;
        if (auto map = readFile(entry.path())) maps.push_back(std::move(*map));
    }
    std::ranges::sort(maps, {}, &SavedMapFile::name);
    return maps;
}

std::optional<SavedMapFile> SavedMapFile::find(const std::string& name) {
    return isTaken(name) ? readFile(pathOf(name)) : std::nullopt;
}

std::string SavedMapFile::freeName(const std::string& wanted) {
    std::string name = cleanName(wanted, kLongestName);
    for (int n = 2; isTaken(name); ++n) {
        const std::string suffix = fmt::format(" {}", n);
        name = cleanName(wanted, kLongestName - suffix.size()) + suffix;
    }
    return name;
}

bool SavedMapFile::write() const {
    try {
        const json file = encode(*this);
        decode(file);  // What could not be read back must not replace what can.
        const std::string text = file.dump();
        fs::create_directories(folder());
        const fs::path draft = fs::path(pathOf(name)).replace_extension(".draft");
        const std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(draft.c_str(), "wb"), std::fclose);
        demand(out && std::fwrite(text.data(), text.size(), 1, out.get()) == 1 && std::fflush(out.get()) == 0 &&
                   fsync(fileno(out.get())) == 0,
               "the file cannot be written");
        fs::rename(draft, pathOf(name));
        return true;
    } catch (const std::exception& problem) {
        logWarning("the map '{}' was not saved: {}", name, problem.what());
        return false;
    }
}

void SavedMapFile::remove() const {
    std::error_code error;
    if (!fs::remove(pathOf(name), error)) logWarning("the map '{}' was not deleted: {}", name, error.message());
}

std::string SavedMapFile::identity(std::chrono::sys_seconds created, std::string_view name) {
    return fmt::format("{} {}", created.time_since_epoch().count(), name);
}

}  // namespace crumple
