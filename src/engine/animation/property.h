#pragma once

#include <glm/vec4.hpp>
#include <string>

#include "engine/content/value.h"

namespace crumple {

class ComponentType;
class Object;
class Referable;

/// A flag, a number, a vector or a colour, in the one form in which all of them are blended.
using Sample = glm::vec4;

/// Something about an object, or a descendant, that an animation can change: "scale", "Box/Title:Text.color".
class AnimatedProperty {
public:
    /// How an animated value combines with the one that the property has at rest.
    enum class Mix { replace, add, multiply };

    /// Failures point at `where`.
    AnimatedProperty(const std::string& name, const Value& where);

    const std::string& name() const { return name_; }
    Mix mix() const { return mix_; }
    bool isFlag() const { return type_ == Type::flag; }
    bool sharesStorageWith(const AnimatedProperty& other) const;
    Sample parse(const Value& value) const;

    /// Whether `bind` would succeed.
    bool existsOn(const Object& root) const;
    /// The object or component that holds the property, which `get` and `set` take; null if there is none.
    Referable* bind(Object& root) const;
    Sample get(Referable& holder) const;
    void set(Referable& holder, Sample value) const;

private:
    enum class Storage { position, rotation, scale, active, enabled, field };
    enum class Type { flag, number, vector, color };

    void findField(const std::string& name, const Value& where);

    std::string name_;
    std::string path_;
    Storage storage_ = Storage::field;
    Type type_ = Type::flag;
    Mix mix_ = Mix::replace;
    const ComponentType* component_ = nullptr;
    std::ptrdiff_t offset_ = 0;
    bool addsComponent_ = false;
};

}  // namespace crumple
