/*
 * Resolves a property's name once into a place to read and write, so that playing needs no lookup
 * of fields by name. The constructor splits off the path to a descendant and settles storage, type
 * and mix; `findField` does so for what belongs to a component. `bind` then finds the holder below
 * a given object. `get` and `set` cast that holder without a check, so it must come from `bind` of
 * the same property. Values of all types pass through as a `Sample`.
 */
#include "engine/animation/property.h"

#include <fmt/core.h>

#include "engine/content/codec.h"
#include "engine/scene/component_type.h"
#include "engine/scene/object.h"

namespace crumple {
namespace {

Sample pack(float number) {
    return {number, 0, 0, 0};
}
Sample pack(Vec2 vector) {
    return {vector.x, vector.y, 0, 0};
}
Sample pack(Color color) {
    return {color.r, color.g, color.b, color.a};
}

// `offset` counts from the start of the component, which need not be where its `Referable` part
// lies, so the cast comes first. `F` must be the field's true type.
template <class F>
F& fieldAt(Referable& holder, std::ptrdiff_t offset) {
    return *reinterpret_cast<F*>(reinterpret_cast<char*>(&static_cast<Component&>(holder)) + offset);
}

}  // namespace

AnimatedProperty::AnimatedProperty(const std::string& name, const Value& where)
    : name_(name.substr(name.starts_with(':'))) {
    struct OfObject {
        std::string_view name;
        Storage storage;
        Type type;
        Mix mix;
    };
    // Pairs such as 'position' and 'offset' share a storage and differ in mix, which is how a
    // clash between them is noticed.
    static constexpr OfObject kOfObject[] = {
        {"position", Storage::position, Type::vector, Mix::replace},
        {"offset", Storage::position, Type::vector, Mix::add},
        {"rotation", Storage::rotation, Type::number, Mix::replace},
        {"turn", Storage::rotation, Type::number, Mix::add},
        {"scale", Storage::scale, Type::vector, Mix::replace},
        {"grow", Storage::scale, Type::vector, Mix::multiply},
        {"active", Storage::active, Type::flag, Mix::replace},
    };

    // 'Box/Title:Text.color' splits into 'Box/Title' and 'Text.color'. Without a colon, `colon +
    // 1` wraps round to 0 and the whole name is the property.
    const std::size_t colon = name.rfind(':');
    if (colon != std::string::npos) path_ = name.substr(0, colon);
    const std::string what = name.substr(colon + 1);
    if (const auto* own = std::ranges::find(kOfObject, what, &OfObject::name); own != std::end(kOfObject)) {
        storage_ = own->storage;
        type_ = own->type;
        mix_ = own->mix;
    } else if (what == "alpha" || what == "touchable") {
        // These work on objects without a canvas group as well, because `bind` adds it.
        addsComponent_ = true;
        findField(what == "alpha" ? "CanvasGroup.alpha" : "CanvasGroup.blocksTouches", where);
    } else {
        findField(what, where);
    }
}

void AnimatedProperty::findField(const std::string& name, const Value& where) {
    const std::size_t dot = name.find('.');
    if (dot != std::string::npos) component_ = ComponentType::find(name.substr(0, dot));
    if (!component_) where.fail(fmt::format("unknown property '{}'", name));

    const std::string fieldName = name.substr(dot + 1);
    const Field* field = component_->fields().find(fieldName);
    const Field* color = component_->fields().find("color");
    // Goes first, so 'enabled' means the component's own switch even where a field has that name.
    // The type stays a flag by default.
    if (fieldName == "enabled") {
        storage_ = Storage::enabled;
    } else if (!field && fieldName == "alpha" && color && color->type->id == typeid(Color)) {
        // The last number of the component's colour is animated as a plain number, which leaves
        // red, green and blue alone.
        type_ = Type::number;
        offset_ = color->offset + offsetof(Color, a);
    } else if (field) {
        // Must be in the order of `Type`, as the index found becomes the type.
        const std::array idOfType{&typeid(bool), &typeid(float), &typeid(Vec2), &typeid(Color)};
        const auto found = std::ranges::find_if(idOfType, [&](const auto* id) { return *id == field->type->id; });
        if (found == idOfType.end()) where.fail(fmt::format("'{}' is not a flag, number, vector or colour", name));
        type_ = static_cast<Type>(found - idOfType.begin());
        offset_ = field->offset;
    } else {
        where.fail(fmt::format("unknown field '{}'", name));
    }
}

bool AnimatedProperty::sharesStorageWith(const AnimatedProperty& other) const {
    return path_ == other.path_ && storage_ == other.storage_ && component_ == other.component_ &&
           offset_ == other.offset_;
}

Sample AnimatedProperty::parse(const Value& value) const {
    if (type_ == Type::vector) return pack(value.as<Vec2>());
    if (type_ == Type::color) return pack(value.as<Color>());
    // A flag becomes 1 or 0.
    return pack(isFlag() ? value.as<bool>() : value.as<float>());
}

bool AnimatedProperty::existsOn(const Object& root) const {
    const Object* object = path_.empty() ? &root : root.findChild(path_);
    // Must agree with `bind`, but counts a component that could be added as present, since a const
    // `root` cannot be changed.
    return object && (!component_ || addsComponent_ || object->find(*component_));
}

Referable* AnimatedProperty::bind(Object& root) const {
    Object* object = path_.empty() ? &root : root.findChild(path_);
    // Without a component, the object itself holds the property.
    if (!object || !component_) return object;
    Component* component = object->find(*component_);
    return !component && addsComponent_ ? &object->add(*component_) : component;
}

Sample AnimatedProperty::get(Referable& holder) const {
    switch (storage_) {
        case Storage::position: return pack(static_cast<Object&>(holder).localPosition());
        case Storage::rotation: return pack(static_cast<Object&>(holder).localRotation());
        case Storage::scale: return pack(static_cast<Object&>(holder).localScale());
        case Storage::active: return pack(static_cast<Object&>(holder).activeSelf());
        case Storage::enabled: return pack(static_cast<Component&>(holder).enabled());
        case Storage::field: break;
    }
    if (type_ == Type::vector) return pack(fieldAt<Vec2>(holder, offset_));
    if (type_ == Type::color) return pack(fieldAt<Color>(holder, offset_));
    return pack(isFlag() ? fieldAt<bool>(holder, offset_) : fieldAt<float>(holder, offset_));
}

void AnimatedProperty::set(Referable& holder, Sample value) const {
    switch (storage_) {
        case Storage::position: return static_cast<Object&>(holder).setLocalPosition(Vec2(value));
        case Storage::rotation: return static_cast<Object&>(holder).setLocalRotation(value.x);
        case Storage::scale: return static_cast<Object&>(holder).setLocalScale(Vec2(value));
        case Storage::active: return static_cast<Object&>(holder).setActive(value.x != 0);
        case Storage::enabled: return static_cast<Component&>(holder).setEnabled(value.x != 0);
        case Storage::field: break;
    }
    // Compared before the write, as the old value is gone afterwards. The component is told only
    // if there was a difference.
    const bool changed = get(holder) != value;
    switch (type_) {
        case Type::flag: fieldAt<bool>(holder, offset_) = value.x != 0; break;
        case Type::number: fieldAt<float>(holder, offset_) = value.x; break;
        case Type::vector: fieldAt<Vec2>(holder, offset_) = Vec2(value); break;
        case Type::color: fieldAt<Color>(holder, offset_) = {value.r, value.g, value.b, value.a}; break;
    }
    if (changed) static_cast<Component&>(holder).fieldsChanged();
}

}  // namespace crumple
