#pragma once

#include <string>
#include <string_view>

#include "engine/audio/sound.h"
#include "engine/base/ref.h"

namespace crumple {

class Animator;

// These raise a scene's ui/toast, and do nothing while it is still showing.

void showNotice(Animator& toast, std::string_view text, Sound sound);
/// A translated text, with the sound of a refusal.
void showNotice(Animator& toast, std::string_view textKey);

/// The rule for a field that refers to a toast.
std::string isNotice(const Ref<Animator>& toast);

}  // namespace crumple
