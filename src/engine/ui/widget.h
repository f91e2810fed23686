#pragma once

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/call.h"

namespace crumple {

/// Base of whatever a finger works. It is touched within its object's Rect, and through any graphic below it that
/// blocks touches. One finger holds it at a time.
class Widget : public Component {
public:
    static void describe(Schema<Widget>& schema);

    bool interactable = true;
    void setInteractable(bool value) { interactable = value; }
    /// Running and interactable, as is every CanvasGroup above it.
    bool usable() const;
    bool held() const { return held_; }

    /// The "Class.action" of each call that it makes. One that only code listens to goes by its object's name.
    std::vector<std::string> actions() const;
    virtual Calls boundCalls() const { return {}; }

protected:
    /// Why a finger no longer holds a widget.
    enum class Release {
        lifted,  ///< While still on it.
        lost,    ///< Strayed, cancelled, taken by a scroll view, or the widget became unusable.
    };

    virtual void onTouchDown(const Touch&) {}
    /// Every frame in which it is held, the first and the last included.
    virtual void onTouchHeld(const Touch&) {}
    virtual void onTouchUp(Release) {}
    /// While it has the focus.
    virtual void onKeystroke(const Keystroke&) {}
    /// False once the finger has strayed too far to be holding it.
    virtual bool keeps(const Touch&) const { return true; }
    /// False for one that needs its drags, so that a scroll view around it leaves them alone.
    virtual bool yieldsToScrolling() const { return true; }

    /// Whether a finger is on the object's Rect, or close enough for a thumb that rolls.
    bool isNear(const Touch& touch) const;
    /// A point on the screen in the object's own space.
    Vec2 toLocal(Vec2 screenPoint) const;

private:
    friend class Widgets;

    bool held_ = false;
};

}  // namespace crumple
