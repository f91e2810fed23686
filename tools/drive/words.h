#pragma once

#include <string_view>

namespace crumple {

/// One line of a script, used up from either end. Asking for what is not there throws `PlayError`.
class Words {
public:
    /// Leaves out a comment: from a # that starts a word.
    explicit Words(std::string_view line);

    bool empty() const { return text_.empty(); }
    std::string_view next();
    /// All that is left, spaces included.
    std::string_view rest();
    float seconds();
    float fraction();

    /// Takes the last word off as a line of its own.
    Words takeLast();
    /// Takes the last word off if it is a whole number that follows another word; otherwise 0.
    int takeIndex();

    void end() const;

private:
    float number(float most, std::string_view wanted);

    std::string_view text_;
};

}  // namespace crumple
