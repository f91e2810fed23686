/*
 * Queues what the player does and replays it when a frame begins, so that readers see one steady
 * state for the whole frame. Feeding calls turn finger numbers into touch ids through `fingers_`
 * and append to the queues; `beginFrame` then brings touches, pointer, wheel and keystrokes up to
 * date.
 */
#include "engine/input/input.h"

namespace crumple {

void Input::touchDown(int finger, Vec2 position) {
    // A finger that goes down twice has lost its release somewhere.
    queueForFinger(Event::Kind::cancel, finger, position);
    // The id is drawn here, and the down event below relies on `lastId_` still holding it.
    fingers_.push_back({finger, ++lastId_});
    queuedEvents_.push_back({Event::Kind::down, lastId_, position});
}

void Input::touchMove(int finger, Vec2 position) {
    queueForFinger(Event::Kind::move, finger, position);
}

void Input::touchUp(int finger, Vec2 position) {
    queueForFinger(Event::Kind::up, finger, position);
}

void Input::cancelTouches() {
    // No position is given, because `apply` leaves a cancelled touch where it was.
    for (const Finger& finger : fingers_) queuedEvents_.push_back({Event::Kind::cancel, finger.touch});
    fingers_.clear();
}

void Input::turnWheel(float notches, Vec2 position) {
    queuedEvents_.push_back({.kind = Event::Kind::wheel, .position = position, .notches = notches});
}

void Input::pressKey(Key key) {
    queuedKeystrokes_.push_back({.key = key});
}

void Input::type(std::string text) {
    if (!text.empty()) queuedKeystrokes_.push_back({.text = std::move(text)});
}

void Input::beginFrame(float realSeconds) {
    // Ended touches go before the queue is replayed, so one that ends in this replay stays
    // readable until the next frame.
    std::erase_if(touches_, [](const Touch& touch) { return touch.ended; });
    for (Touch& touch : touches_) {
        touch.began = false;
        touch.previous = touch.position;
        touch.seconds += realSeconds;
    }
    wheel_ = 0;

    for (const Event& event : queuedEvents_) apply(event);
    queuedEvents_.clear();
    keystrokes_.swap(queuedKeystrokes_);
    queuedKeystrokes_.clear();
    // Without a touch the pointer stays where it was or where the wheel turned; a touch overrides
    // both.
    if (const Touch* primary = primaryTouch()) pointer_ = primary->position;
}

const Touch* Input::findTouch(int id) const {
    const auto found = std::ranges::find(touches_, id, &Touch::id);
    return found == touches_.end() ? nullptr : &*found;
}

bool Input::backPressed() const {
    return std::ranges::any_of(keystrokes_, [](const Keystroke& stroke) { return stroke.key == Key::back; });
}

void Input::queueForFinger(Event::Kind kind, int finger, Vec2 position) {
    const auto found = std::ranges::find(fingers_, finger, &Finger::number);
    // A finger that is not down has no touch, so its moves and releases are dropped.
    if (found == fingers_.end()) return;
    queuedEvents_.push_back({kind, found->touch, position});
    if (kind != Event::Kind::move) fingers_.erase(found);
}

void Input::apply(const Event& event) {
    const Vec2 at = event.position;
    if (event.kind == Event::Kind::wheel) {
        wheel_ += event.notches;
        pointer_ = at;
    } else if (event.kind == Event::Kind::down) {
        touches_.push_back({.id = event.id, .start = at, .previous = at, .position = at, .began = true});
    } else {
        // The touch is there: its down was queued before any other event with its id, and nothing
        // is queued for it after its end.
        Touch& touch = *std::ranges::find(touches_, event.id, &Touch::id);
        touch.ended = event.kind != Event::Kind::move;
        touch.cancelled = event.kind == Event::Kind::cancel;
        if (!touch.cancelled) touch.position = at;
    }
}

}  // namespace crumple
