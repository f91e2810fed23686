#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/content/value.h"

namespace crumple {

class Twins;

/// What can be done with a field without knowing its C++ type.
struct FieldType {
    const std::type_info& id;
    void (*read)(void* field, const Value& value);
    void (*assign)(void* field, const void* from);
    void (*remap)(void* field, const Twins& twins);
};

/// Says what is wrong with a loaded value, or nothing.
using Rule = std::function<std::string(const void* subject)>;

struct Field {
    std::string_view name;
    std::ptrdiff_t offset;  ///< From the start of a record, or from a component's `Component` base.
    const FieldType* type;
    bool required = false;
    std::vector<Rule> rules = {};
    /// Set for a compound field, which is made from these keys instead of one of its own name.
    std::span<const std::string_view> keys = {};
    void (*assemble)(void* field, std::span<const Value> layers) = nullptr;

    void* in(void* owner) const { return static_cast<char*>(owner) + offset; }
    const void* in(const void* owner) const { return static_cast<const char*>(owner) + offset; }
    /// The field of that owner, if it is an `F`.
    template <class F>
    F* as(void* owner) const {
        return type->id == typeid(F) ? static_cast<F*>(in(owner)) : nullptr;
    }
};

/// The value of a key in the last layer that gives it, or else the last layer's "none".
Value lastGiven(std::span<const Value> layers, std::string_view name);

/// The declared fields of a component or a record.
struct Fields {
    std::vector<Field> all;
    std::vector<Rule> rules;  ///< About the owner as a whole.

    const Field* find(std::string_view name) const;

    /// `layers` are the maps that describe one owner, the template's first; each field is read from the last that gives
    /// it. `otherKeys` are left for the caller.
    void read(void* owner, std::span<const Value> layers, std::span<const std::string_view> otherKeys = {}) const;
    void check(const void* owner, std::span<const Value> layers) const;
    void copy(void* owner, const void* from) const;
    void remap(void* owner, const Twins& twins) const;
};

}  // namespace crumple
