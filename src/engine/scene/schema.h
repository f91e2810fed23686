#pragma once

#include <fmt/core.h>

#include "engine/base/ensure.h"
#include "engine/content/codec.h"
#include "engine/scene/component_type.h"
#include "engine/scene/references.h"

namespace crumple {

template <class F>
inline constexpr FieldType kFieldType{
    typeid(F),
    [](void* field, const Value& value) { *static_cast<F*>(field) = value.as<F>(); },
    [](void* field, const void* from) { *static_cast<F*>(field) = *static_cast<const F*>(from); },
    [](void* field, const Twins& twins) { remapReferences(*static_cast<F*>(field), twins); },
};

/// What content must keep to in one field. Rules run once the whole scene or template has been read.
template <class F>
class FieldRules {
public:
    explicit FieldRules(Field& field) : field_(field) {}

    FieldRules& required() {
        field_.required = true;
        return *this;
    }

    /// `rule(value)` returns what is wrong, to follow the field's name, or an empty text.
    template <class Check>
    FieldRules& check(Check rule) {
        field_.rules.emplace_back(
            [rule](const void* value) -> std::string { return rule(*static_cast<const F*>(value)); });
        return *this;
    }

    /// For a list that the code indexes.
    FieldRules& atLeast(std::size_t count) {
        return check([count](const F& list) {
            return list.size() < count ? fmt::format("needs at least {} entries, not {}", count, list.size()) : "";
        });
    }

    FieldRules& positive() {
        return check([](const F& number) { return number > 0 ? "" : "must be above 0"; });
    }

private:
    Field& field_;
};

template <class T, class Result, class... Parameter>
Action makeAction(std::string_view name, Result (T::*method)(Parameter...)) {
    static_assert(sizeof...(Parameter) <= 1, "an action takes one argument at most");
    Action action{name, nullptr, [method](Component& component, [[maybe_unused]] const Argument& argument) {
                      const auto call = [&] {
                          return (static_cast<T&>(component).*method)(std::get<std::decay_t<Parameter>>(argument)...);
                      };
                      if constexpr (std::is_same_v<Result, Routine>) {
                          component.startRoutine(call());
                      } else {
                          call();
                      }
                  }};
    if constexpr (sizeof...(Parameter) == 1) {
        action.readArgument = [](const Value& value) { return Argument(value.as<std::decay_t<Parameter>>()...); };
    }
    return action;
}

/// Where a component or a record declares, once, what content can set and call. The same declaration serves loading,
/// copying, bindings, animation and calls by name. A member that is not declared starts afresh in a copy.
template <class T>
class Schema {
public:
    /// Offsets are measured on `sample`, from `base`.
    Schema(ComponentType::Description& description, const T& sample, const void* base)
        : description_(description), sample_(sample), base_(static_cast<const char*>(base)) {}

    template <class F, class Owner>
    FieldRules<F> field(std::string_view name, F Owner::*member) {
        const std::ptrdiff_t offset = reinterpret_cast<const char*>(&(sample_.*member)) - base_;
        return FieldRules<F>(description_.fields.all.emplace_back(Field{name, offset, &kFieldType<F>}));
    }

    /// A field that is made from several keys of its owner: `Codec<F>::kKeys`, read by `Codec<F>::assemble(layers)`.
    template <class F, class Owner>
    void compound(std::string_view name, F Owner::*member) {
        field(name, member);
        Field& added = description_.fields.all.back();
        added.keys = Codec<F>::kKeys;
        added.assemble = [](void* target, std::span<const Value> layers) {
            *static_cast<F*>(target) = Codec<F>::assemble(layers);
        };
    }

    /// The method takes nothing or one kind of `Argument`. One that returns a `Routine` is started.
    template <class Method>
    void action(std::string_view name, Method method) {
        description_.actions.push_back(makeAction(name, method));
    }

    /// The same, for an action whose argument content may get wrong: `refuse(argument)` says what is wrong with it.
    template <class Method, class Refuse>
    void action(std::string_view name, Method method, Refuse refuse) {
        action(name, method);
        description_.actions.back().refuse = std::move(refuse);
    }

    /// `stem0`, `stem1` and on, up to `most` − 1, each calling `method` with its own number. Content may call only
    /// those below `count()`, which it decides.
    void numberedActions(std::string_view stem, int most, void (T::*method)(int), int (*count)()) {
        for (int number = 0; number < most; ++number) {
            Action& added = description_.actions.emplace_back(keepName(fmt::format("{}{}", stem, number)), nullptr,
                                                              [method, number](Component& component, const Argument&) {
                                                                  (static_cast<T&>(component).*method)(number);
                                                              });
            added.refuse = [stem, number, count](const Argument&) {
                return number < count()
                           ? std::string()
                           : fmt::format("there is no {}{}: the last is {}{}", stem, number, stem, count() - 1);
            };
        }
    }

    template <class Base>
    void inherit() {
        Schema<Base> schema(description_, sample_, base_);
        Base::describe(schema);
    }

    /// A rule about several fields: `rule(owner)` returns what is wrong, or an empty text.
    template <class Check>
    void check(Check rule) {
        const std::ptrdiff_t offset = reinterpret_cast<const char*>(&sample_) - base_;
        description_.fields.rules.emplace_back([rule, offset](const void* base) -> std::string {
            return rule(*reinterpret_cast<const T*>(static_cast<const char*>(base) + offset));
        });
    }

private:
    ComponentType::Description& description_;
    const T& sample_;
    const char* base_;
};

template <class T>
concept Described = requires(Schema<T>& schema) {
    T::describe(schema);
};

/// A plain struct with a `describe` of its own is a record, written as a map of its fields.
template <Described T>
struct Codec<T> {
    static T read(const Value& value) {
        T record{};
        fields().read(&record, {&value, 1});
        fields().check(&record, {&value, 1});
        return record;
    }
    static void remap(T& record, const Twins& twins) { fields().remap(&record, twins); }

private:
    static const Fields& fields() {
        static const Fields described = [] {
            ComponentType::Description description;
            const T sample{};
            Schema<T> schema(description, sample, &sample);
            T::describe(schema);
            return std::move(description.fields);
        }();
        return described;
    }
};

template <std::derived_from<Component> T>
ComponentType makeComponentType(std::string_view name) {
    const auto describe = []([[maybe_unused]] ComponentType::Description& description) {
        if constexpr (requires { &T::describe; }) {
            // A class without a `describe` of its own has its base's fields.
            [&]<class Declarer>(void (*declare)(Schema<Declarer>&)) {
                const auto sample = std::make_unique<T>();
                Schema<Declarer> schema(description, *sample, static_cast<const Component*>(sample.get()));
                declare(schema);
            }(&T::describe);
        }
    };
    return {name, typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }, describe};
}

/// Makes a component known to content by its class name. Write it once, in the class's source file.
#define CRUMPLE_COMPONENT(Class) \
    static const ::crumple::ComponentType kTypeOf##Class = ::crumple::makeComponentType<Class>(#Class)

}  // namespace crumple
