/*
 * Finds content files in three layers and caches what is parsed from them. Provided texts come
 * before the overlay, and the overlay before the folder. `node` parses through `read`, and `load`
 * adds the constants, which are themselves built from a node on first use.
 */
#include "engine/content/content.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace crumple {

namespace fs = std::filesystem;

Content::Content(std::string folder, std::string overlay) : folder_(std::move(folder)), overlay_(std::move(overlay)) {}

Content::~Content() = default;

void Content::provide(const std::string& path, std::string text) {
    // A parsed node is kept for good, so a text provided after that would have no effect on it.
    ensure(!nodes_.contains(path), "a file was provided after it had been read");
    provided_[path] = std::move(text);
}

bool Content::has(const std::string& path) const {
    return provided_.contains(path) || nodes_.contains(path) || fs::is_regular_file(onDisk(path));
}

std::string Content::onDisk(const std::string& path) const {
    if (!overlay_.empty() && fs::is_regular_file(fs::path(overlay_) / path))
        return (fs::path(overlay_) / path).string();
    // Also the answer for a file that is in neither place; `read` then fails to open it and
    // reports that.
    return (fs::path(folder_) / path).string();
}

std::string Content::read(const std::string& path) const {
    if (const auto found = provided_.find(path); found != provided_.end()) return found->second;
    const std::ifstream file(onDisk(path), std::ios::binary);
    if (!file) throw ContentError(path, 1, "the file cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> Content::list(const std::string& folder, std::string_view extension) const {
    // The set sorts the names and merges a file that is found in several layers into one entry.
    std::set<std::string> names;
    const auto consider = [&](const std::string& path) {
        if (!path.starts_with(folder + '/') || !path.ends_with(extension)) return;
        // For the folder `levels` and the extension `.yaml`, `levels/a/b.yaml` gives `a/b`.
        names.insert(path.substr(folder.size() + 1, path.size() - folder.size() - 1 - extension.size()));
    };
    for (const auto& [path, text] : provided_) consider(path);
    for (const std::string& root : {folder_, overlay_}) {
        if (const fs::path top = fs::path(root) / folder; !root.empty() && fs::is_directory(top)) {
            for (const auto& entry : fs::recursive_directory_iterator(top)) {
                consider(entry.path().lexically_relative(root).generic_string());
            }
        }
    }
    return {names.begin(), names.end()};
}

const Node& Content::node(const std::string& path) {
    // The entry's own key goes to the parser because nodes keep a view of the file name, and a
    // map's keys stay put as long as their entries.
    const auto [entry, isNew] = nodes_.try_emplace(path);
    if (!isNew) return entry->second;
    try {
        return entry->second = parseYaml(entry->first, read(path));
    } catch (...) {
        // Without this the empty entry would stay, and the next call would return it as if the
        // file had been parsed.
        nodes_.erase(entry);
        throw;
    }
}

const Scope& Content::constants() {
    if (!constants_) {
        auto scope = std::make_unique<Scope>();
        // Goes through `node`, not `load`, which asks for the constants itself and would recurse
        // without end.
        for (const Value& constant : Value(node("constants.yaml")).members()) {
            scope->parameters.emplace(constant.key(), constant);
        }
        // Stored only once complete, so a failure on the way leaves nothing half built and the
        // next call tries again.
        constants_ = std::move(scope);
    }
    return *constants_;
}

}  // namespace crumple
