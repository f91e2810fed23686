#pragma once

#include <string>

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

template <>
struct Codec<Template> {
    static Template read(const Value& value);
};

}  // namespace crumple
