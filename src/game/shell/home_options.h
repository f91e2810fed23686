#pragma once

#include "engine/scene/component.h"

namespace crumple {

class Animator;

constexpr int kMusicStyles = 3;

/// Opens and closes the home screen's options.
class OptionControl final : public Component {
public:
    static void describe(Schema<OptionControl>& schema);

    void OptionShow();
    void OptionHide();

private:
    void PlaySoundShow();
    void PlaySoundHide();

    Ref<Animator> Option;
    bool isClickOption = false;
};

}  // namespace crumple
