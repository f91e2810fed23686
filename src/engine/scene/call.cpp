/*
 * Turns the text of a bound action into a checked call when content is read, and carries it out
 * later. `Codec<Call>::read` splits the text, then settles the action, argument and any target,
 * failing on whatever does not fit. A call without a target looks for its receiver afresh on each
 * run, so it may reach a different component each time.
 */
#include "engine/scene/call.h"

#include "engine/base/log.h"
#include "engine/content/codec.h"
#include "engine/scene/world.h"

namespace crumple {
namespace {

constexpr std::string_view kSetActive = "Object.setActive";

struct CallText {
    std::string name;
    std::optional<std::string> argument;
    std::string target;
};

// For `Animator.setTrigger(Off) @panel` the target `@panel` comes off first. That leaves 24
// characters with the bracket at 19, so the argument has 24 - 19 - 2 = 3 characters, `Off`. Empty
// brackets give an argument that is present but empty, which is not the same as none.
CallText split(std::string text) {
    CallText parts;
    // Text ending in `)` has no target, so a ` @` inside the brackets stays part of the argument.
    if (const std::size_t at = text.rfind(" @"); at != std::string::npos && !text.ends_with(')')) {
        parts.target = text.substr(at + 1);
        text.resize(at);
    }
    if (const std::size_t open = text.find('('); open != std::string::npos && text.ends_with(')')) {
        parts.argument = text.substr(open + 1, text.size() - open - 2);
        text.resize(open);
    }
    parts.name = std::move(text);
    return parts;
}

Argument readFlag(const Value& value) {
    return value.as<bool>();
}

}  // namespace

void Call::operator()(Object& caller) const {
    // A target that has gone makes the call do nothing; it does not fall back to a search.
    if (target_ && !*target_) return;
    // The casts here and below hold because `read` stores an object when there is no type, and
    // otherwise a component of that type.
    if (!type_) return (target_ ? static_cast<Object&>(**target_) : caller).setActive(std::get<bool>(argument_));

    if (Component* receiver = target_ ? static_cast<Component*>(target_->get()) : findReceiver(caller)) {
        action_->run(*receiver, argument_);
    } else {
        logError("'{}' calls {}, but there is no {}", caller.name(), name(), type_->name());
    }
}

std::string Call::name() const {
    return type_ ? fmt::format("{}.{}", type_->name(), action_->name) : std::string(kSetActive);
}

Component* Call::findReceiver(Object& caller) const {
    for (const Object* object = &caller; object; object = object->parent()) {
        if (Component* receiver = object->find(*type_)) return receiver;
    }
    for (const Search search : {Search::activeOnly, Search::everything}) {
        const Object* holder = world().root().findIf(search, [&](const Object& object) { return object.find(*type_); });
        if (holder) return holder->find(*type_);
    }
    return nullptr;
}

void callAll(const Calls& calls, Object& caller) {
    for (const Call& call : calls) call(caller);
}

Call Codec<Call>::read(const Value& value) {
    const CallText parts = split(value.text());
    Call call;
    Argument (*readArgument)(const Value&) = readFlag;
    if (parts.name != kSetActive) {
        const std::size_t dot = parts.name.find('.');
        if (dot != std::string::npos) call.type_ = ComponentType::find(parts.name.substr(0, dot));
        if (call.type_) call.action_ = call.type_->findAction(parts.name.substr(dot + 1));
        if (!call.action_) value.fail(fmt::format("unknown action '{}'", parts.name));
        readArgument = call.action_->readArgument;
    }

    if (parts.argument.has_value() != (readArgument != nullptr)) {
        value.fail(fmt::format("{} takes {} argument", parts.name, readArgument ? "one" : "no"));
    }
    if (parts.argument) {
        const Node argument = value.nodeWithText(*parts.argument);
        call.argument_ = readArgument(Value(argument));
    }
    if (call.action_ && call.action_->refuse) {
        if (const std::string problem = call.action_->refuse(call.argument_); !problem.empty()) value.fail(problem);
    }

    if (!parts.target.empty()) {
        const Scope::Named& named = resolveReference(parts.target, value);
        Referable* target = named.object;
        // The reference may name the component itself or only its object, which is then searched
        // for one of the class.
        if (call.type_) {
            const bool namesIt = named.component && &named.component->type() == call.type_;
            target = namesIt ? named.component : named.object->find(*call.type_);
            if (!target) value.fail(fmt::format("{} has no {}", parts.target, call.type_->name()));
        }
        call.target_ = target;
    }
    return call;
}

void Codec<Call>::remap(Call& call, const Twins& twins) {
    if (call.target_) call.target_ = twins.of(call.target_->get());
}

}  // namespace crumple
