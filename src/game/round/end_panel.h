#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace crumple {

class Animator;
class Text;

/// The panel that closes a scored round.
class ScoreEndGame final : public Component {
public:
    static void describe(Schema<ScoreEndGame>& schema);

    void SetScore(std::span<const std::string> texts);
    void SHOW();
    void HideAnimation();
    Routine ACheckNewRecord();

private:
    Ref<Animator> anim;
    std::vector<Ref<Text>> TEXTS;  ///< The lines of the tally; the first is the coins.
};

}  // namespace crumple
