#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The vocabulary in which a dialogue's tree is written. Steps are joined with `*`; whatever follows an option, up to
/// the next option, is what happens when it is chosen:
///
///     Show() * Write(0.3f, "Tea?") * Options(Option("Yes") * Do(pour) * End() * Option("No") * End())
namespace crumple::dialogue {

struct Step {
    enum class Kind { show, hide, write, act, choice, option, back, end };

    Kind kind;
    std::string text = {};
    float pause = 0;
    bool waitsForButton = false;
    std::function<void()> action = {};
    std::vector<Step> inside = {};  ///< A choice's options, or an option's body.
};

struct Chain {
    /// Makes the write at the end of this chain wait for the continue button instead of pausing.
    Chain WaitForButton() &&;

    std::vector<Step> steps;
};

Chain operator*(Chain left, Chain right);

Chain Show();
Chain Hide();
/// Types a text out, then pauses. An empty text, such as a line that a translation does without, is no step at all.
Chain Write(float pause, std::string_view text);
Chain Do(std::function<void()> action);
Chain Option(std::string_view text);
Chain Options(Chain options);
/// Returns to the choice that led to this one.
Chain Back();
/// Closes the box and leaves every choice.
Chain End();

}  // namespace crumple::dialogue
