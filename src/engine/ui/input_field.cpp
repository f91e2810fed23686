/*
 * Holds a line of typed text and shows it through other objects. Loaded text, typed text and text
 * set by code all pass through setText, which keeps to whole characters and the limits. The focus
 * belongs to widgets(), so noticeFocus compares it with what was last seen to learn of a change.
 * Each frame, lateUpdate copies the state to the label, placeholder and selection.
 */
#include "engine/ui/input_field.h"

#include <utf8proc.h>

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"

namespace crumple {
namespace {

constexpr double kBlinkSeconds = 1;
/// Bounds a field without a limit, and a single character with endless accents.
constexpr std::size_t kMostBytes = 1024;

// Refuses control codes, which include line feeds and tabs, and the Unicode line and paragraph
// separators.
bool fitsOneLine(utf8proc_int32_t point) {
    const utf8proc_category_t kind = utf8proc_category(point);
    return kind != UTF8PROC_CATEGORY_CC && kind != UTF8PROC_CATEGORY_ZL && kind != UTF8PROC_CATEGORY_ZP;
}

/// The characters of a text as a reader counts them, a letter together with its accents. Control codes and bytes that
/// are not UTF-8 are left out.
std::vector<std::string> charactersOf(std::string_view text) {
    std::vector<std::string> characters;
    utf8proc_int32_t previous = 0;
    utf8proc_int32_t state = 0;
    while (!text.empty()) {
        utf8proc_int32_t point = 0;
        const auto bytes =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &point);
        if (bytes > 0 && fitsOneLine(point)) {
            // The state must carry over from one code point to the next, as some breaks depend on
            // more than two of them. An "e" followed by a combining accent becomes one entry of
            // three bytes.
            if (characters.empty() || utf8proc_grapheme_break_stateful(previous, point, &state))
                characters.emplace_back();
            characters.back() += text.substr(0, bytes);
            previous = point;
        }
        // After a bad byte it goes on with the very next one, so one error does not lose the rest.
        text.remove_prefix(bytes > 0 ? bytes : 1);
    }
    return characters;
}

}  // namespace

CRUMPLE_COMPONENT(InputField);

void InputField::describe(Schema<InputField>& schema) {
    schema.inherit<Widget>();
    schema.field("text", &InputField::text_);
    schema.field("limit", &InputField::limit);
    schema.field("label", &InputField::label).required();
    schema.field("placeholder", &InputField::placeholder);
    schema.field("selection", &InputField::selection);
    schema.field("onChanged", &InputField::onChanged);
    schema.field("onSubmit", &InputField::onSubmit);
    schema.action("setText", &InputField::setText);
}

void InputField::setText(std::string text) {
    std::vector<std::string> characters = charactersOf(text);
    if (limit > 0 && std::ssize(characters) > limit) characters.resize(limit);
    text_.clear();
    for (const std::string& character : characters) {
        // Stops before the first character that does not fit, so none is ever cut in half.
        if (text_.size() + character.size() > kMostBytes) break;
        text_ += character;
    }
}

bool InputField::focused() const {
    return widgets().focus() == this;
}

// Loading fills `text_` directly, so it is put through the same filter here.
void InputField::onCreated() {
    setText(text_);
}

void InputField::noticeFocus() {
    const bool now = focused();
    // Acts only on a change of focus, so a selection that was dropped in between stays dropped.
    if (now != hadFocus_) selected_ = now && !text_.empty();
    hadFocus_ = now;
}

void InputField::lateUpdate() {
    noticeFocus();
    label->markup = false;
    label->text = text_;
    if (placeholder) placeholder->setActive(text_.empty());
    // The caret shows for the first half of each second since the last tap or key: at 1.2 seconds
    // it is on, at 1.7 off.
    const double blink = std::fmod(gameTime().now(Pace::real) - blinkStart_, kBlinkSeconds);
    label->caret = focused() && !selected_ && blink < kBlinkSeconds / 2;
    if (!selection) return;
    selection->object().setActive(selected_);
    if (const std::optional<Bounds> ink = label->inkBox(); ink && selected_) {
        constexpr float kMargin = 4;
        selection->setSize({ink->size().x + 2 * kMargin, selection->size().y});
        selection->object().setLocalPosition({ink->centre().x, selection->object().localPosition().y});
    }
}

void InputField::onTouchUp(Release how) {
    if (how != Release::lifted) return;
    // On the first tap the field is not focused yet, and noticeFocus selects the text afterwards.
    // So this must be asked before setFocus.
    if (focused()) selected_ = false;
    widgets().setFocus(this);
    blinkStart_ = gameTime().now(Pace::real);
}

void InputField::onKeystroke(const Keystroke& stroke) {
    // A key may arrive before lateUpdate has seen the new focus; without this it would add to the
    // text instead of replacing it.
    noticeFocus();
    blinkStart_ = gameTime().now(Pace::real);
    const std::string before = text_;
    // Any key ends the selection, even one that changes nothing.
    const bool replacing = std::exchange(selected_, false);
    if (!stroke.text.empty()) {
        setText((replacing ? "" : text_) + stroke.text);
    } else if (stroke.key == Key::backspace && replacing) {
        text_.clear();
    } else if (stroke.key == Key::backspace && !text_.empty()) {
        // Removes the last character with all its accents. The text holds only whole characters,
        // so the last entry is exactly its tail.
        text_.resize(text_.size() - charactersOf(text_).back().size());
    } else if (stroke.key == Key::enter) {
        // The focus is given up before the handlers run, so one that sets it anew has the last
        // word.
        widgets().setFocus(nullptr);
        callAll(onSubmit, object());
        return submitted();
    }
    // Typing into a full field, for instance, changes nothing and is not reported.
    if (text_ == before) return;
    callAll(onChanged, object());
    changed();
}

Calls InputField::boundCalls() const {
    Calls all = onChanged;
    all.insert(all.end(), onSubmit.begin(), onSubmit.end());
    return all;
}

}  // namespace crumple
