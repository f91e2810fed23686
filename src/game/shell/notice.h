#pragma once

#include <string_view>

namespace crumple {

class Animator;

/// Shows a text on a scene's ui/toast with the sound of a refusal, unless that is still showing.
void showNotice(Animator& toast, std::string_view textKey);

}  // namespace crumple
