#pragma once

#include <optional>

#include "engine/scene/component_type.h"
#include "engine/scene/references.h"

namespace crumple {

/// An action bound in content, to a button or an animation event:
///
///     GUIManager.showPause
///     Animator.setTrigger(Off) @panel
///     Object.setActive(false) @panel/title
///
/// Without "@id" it goes to the nearest component of that class: on the caller or one of its ancestors, else the first
/// in the world, an active one if there is any.
class Call {
public:
    void operator()(Object& caller) const;

    /// "Class.action", without argument or target.
    std::string name() const;
    const Argument& argument() const { return argument_; }

private:
    friend struct Codec<Call>;

    Component* findReceiver(Object& caller) const;

    const ComponentType* type_ = nullptr;  ///< Null for Object.setActive.
    const Action* action_ = nullptr;
    Argument argument_;
    std::optional<Ref<Referable>> target_;  ///< A component of `type_`, or the object to activate.
};

/// One call or a list of them, made in order.
using Calls = std::vector<Call>;
void callAll(const Calls& calls, Object& caller);

template <>
struct Codec<Call> {
    static Call read(const Value& value);
    static void remap(Call& call, const Twins& twins);
};

}  // namespace crumple
