#pragma once

#include <string>
#include <string_view>

#include "engine/audio/sound.h"
#include "engine/base/ref.h"

namespace crumple {

class Animator;

// These raise a scene's ui/toast, framed as all its texts are.

/// Does nothing while the toast is still showing, so that repeated refusals do not pile up.
void showNotice(Animator& toast, std::string_view text, Sound sound);
/// A translated text, with the sound of a refusal.
void showNotice(Animator& toast, std::string_view textKey);
/// Silently, at once, in place of whatever the toast still shows: for news that makes the last text stale.
void replaceNotice(Animator& toast, std::string_view text);
/// Takes that text away at once, if it is still showing, because it has stopped being true.
void withdrawNotice(Animator& toast, std::string_view text);

/// The rule for a field that refers to a toast.
std::string isNotice(const Ref<Animator>& toast);

}  // namespace crumple
