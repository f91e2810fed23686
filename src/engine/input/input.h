#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/current.h"
#include "engine/base/math.h"

namespace crumple {

/// One finger from going down to coming up, in screen pixels. A quick one both begins and ends in the same frame.
struct Touch {
    int id = 0;  ///< Never used for another touch.
    Vec2 start;
    Vec2 previous;  ///< Where it was a frame ago.
    Vec2 position;
    float seconds = 0;  ///< Real time since it began.
    bool began = false;
    bool ended = false;
    bool cancelled = false;  ///< Ended by the system rather than by the player.

    Vec2 delta() const { return position - previous; }
};

enum class Key { back, backspace, enter };

/// A piece of typing: a text in UTF-8 or, where that is empty, a key.
struct Keystroke {
    std::string text;
    Key key = Key::enter;
};

/// What the player did. It is fed at any time, and shows from the next frame's start, unchanged for that whole frame.
class Input : public Current<Input> {
public:
    /// The finger that the mouse is while its button is down.
    static constexpr int kMouse = -1;

    // Feeding. `finger` is any number that tells apart the fingers that are down.

    void touchDown(int finger, Vec2 position);
    void touchMove(int finger, Vec2 position);
    void touchUp(int finger, Vec2 position);
    void cancelTouches();
    /// Positive away from the player, which scrolls up and zooms in.
    void turnWheel(float notches, Vec2 position);
    void pressKey(Key key);
    void type(std::string text);

    void beginFrame(float realSeconds);

    // Reading.

    /// Oldest first, including those that end in this frame.
    std::span<const Touch> touches() const { return touches_; }
    const Touch* findTouch(int id) const;
    /// The oldest touch, or null.
    const Touch* primaryTouch() const { return touches_.empty() ? nullptr : &touches_.front(); }
    /// Where the primary touch is or last was, or where the wheel last turned.
    Vec2 pointer() const { return pointer_; }
    float wheel() const { return wheel_; }
    bool backPressed() const;
    std::span<const Keystroke> keystrokes() const { return keystrokes_; }

private:
    struct Event {
        enum class Kind { down, move, up, cancel, wheel };

        Kind kind;
        int id = 0;
        Vec2 position = {};
        float notches = 0;
    };
    struct Finger {
        int number;
        int touch;
    };

    void queueForFinger(Event::Kind kind, int finger, Vec2 position);
    void apply(const Event& event);

    std::vector<Finger> fingers_;
    std::vector<Event> queuedEvents_;
    std::vector<Keystroke> queuedKeystrokes_;
    int lastId_ = 0;

    std::vector<Touch> touches_;
    std::vector<Keystroke> keystrokes_;
    Vec2 pointer_;
    float wheel_ = 0;
};

inline Input& input() {
    return Input::current();
}

}  // namespace crumple
