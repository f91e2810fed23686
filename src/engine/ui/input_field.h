#pragma once

#include "engine/base/signal.h"
#include "engine/ui/widget.h"

namespace crumple {

class Rect;
class Text;

/// One line of text that the player types after tapping it. It takes the focus with its whole text selected, so that
/// typing replaces it; a second tap puts the caret at its end instead.
class InputField final : public Widget {
public:
    static void describe(Schema<InputField>& schema);

    /// The most characters that it holds, in any script; 0 for no limit of its own.
    int limit = 0;
    /// Shows the text.
    Ref<Text> label;
    /// Active while there is no text.
    Ref<Object> placeholder;
    /// Active behind the text while it is selected, and as wide as its letters.
    Ref<Rect> selection;

    /// After each edit by the player.
    Calls onChanged;
    Signal<> changed;
    /// On the enter key.
    Calls onSubmit;
    Signal<> submitted;

    const std::string& text() const { return text_; }
    /// Keeps what could have been typed, and tells nobody.
    void setText(std::string text);
    bool focused() const;
    bool selected() const { return selected_; }

private:
    /// Selects the text when the field has just taken the focus, and forgets the selection when it has lost it.
    void noticeFocus();

    void onCreated() override;
    void lateUpdate() override;

    void onTouchUp(Release how) override;
    void onKeystroke(const Keystroke& stroke) override;
    bool keeps(const Touch& touch) const override { return isNear(touch); }
    Calls boundCalls() const override;

    std::string text_;
    double blinkStart_ = 0;
    bool hadFocus_ = false;
    bool selected_ = false;
};

}  // namespace crumple
