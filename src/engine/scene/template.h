#pragma once

#include <string>
#include <vector>

#include "engine/content/value.h"

namespace crumple {

class Object;

/// An object file to make copies of: "props/crate" in templates/, or a full name such as "maps/staircase".
class Template {
public:
    Template() = default;
    explicit Template(std::string name) : name_(std::move(name)) {}
    /// The one that a `use:` names.
    static Template usedBy(const Value& use);

    const std::string& name() const { return name_; }
    explicit operator bool() const { return !name_.empty(); }
    bool operator==(const Template&) const = default;

    std::string file() const;
    /// The object as loaded, outside the world and never created. Loaded when first asked for.
    const Object& prototype() const;

private:
    std::string name_;
};

/// Parses an object file and every object file that it names, at any depth, a slice at a time, so that a scene read for
/// the first time can be read over several frames and then built in one. Files parsed before cost nothing, so a scene
/// read before is ready at once. Work is counted in parsed values rather than time, so that a replay takes the same
/// frames.
class ReadAhead {
public:
    /// About 10 ms of parsing on a busy machine, and a twentieth of the game's content.
    static constexpr std::size_t kValuesInAFrame = 3000;

    explicit ReadAhead(const Template& source);
    /// YAML files, and the object files that they name.
    explicit ReadAhead(std::vector<std::string> files);

    /// Parses files until all are parsed or the values parsed in this call pass `mostValues`. True once all are.
    bool read(std::size_t mostValues);
    std::size_t valuesParsed() const { return valuesParsed_; }
    std::size_t valuesParsedLast() const { return valuesParsedLast_; }

private:
    void findNames(const Node& node);

    std::size_t valuesParsed_ = 0;
    std::size_t valuesParsedLast_ = 0;
    std::vector<std::string> waiting_;
    std::vector<std::string> seen_;
};

template <>
struct Codec<Template> {
    static Template read(const Value& value);
};

}  // namespace crumple
