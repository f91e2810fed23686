#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/current.h"
#include "engine/content/scope.h"

namespace crumple {

/// The content folder. Each file is parsed once, when first asked for. Paths are relative to the folder.
class Content : public Current<Content> {
public:
    /// The files of `overlay`, if one is named, add to the folder's or take the place of those with the same path.
    explicit Content(std::string folder, std::string overlay = {});
    ~Content();

    /// Adds a file, or hides one on disk, for this run only. For fixtures; call it before the file is read.
    void provide(const std::string& path, std::string text);

    /// Differs between any two of a run, so that what is kept from one is not taken for the next's.
    std::uint64_t serial() const { return serial_; }

    bool has(const std::string& path) const;
    std::string read(const std::string& path) const;
    /// The files at any depth under `folder` that end in `extension`, sorted, without the folder and the extension.
    std::vector<std::string> list(const std::string& folder, std::string_view extension) const;

    const Node& node(const std::string& path);
    /// Whether `node` has parsed the file already, so that it costs nothing more.
    bool parsed(const std::string& path) const { return nodes_.contains(path); }
    /// A YAML file in which `$name` stands for an entry of constants.yaml.
    Value load(const std::string& path) { return Value(node(path), &constants()); }
    const Scope& constants();

    /// The one `T` of that name (a picture, a sound, a clip), made by `T(name)` when first asked for.
    template <class T>
    T& asset(const std::string& name) {
        std::shared_ptr<void>& kept = assets_[{typeid(T), name}];
        if (!kept) kept = std::make_shared<T>(name);
        return *static_cast<T*>(kept.get());
    }

private:
    /// Where the file at `path` is on disk: in the overlay, or else in the folder.
    std::string onDisk(const std::string& path) const;

    static inline std::uint64_t lastSerial_ = 0;

    std::uint64_t serial_ = ++lastSerial_;
    std::string folder_;
    std::string overlay_;
    std::map<std::string, std::string> provided_;
    std::map<std::string, Node> nodes_;
    std::unique_ptr<Scope> constants_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> assets_;
};

inline Content& content() {
    return Content::current();
}

}  // namespace crumple
