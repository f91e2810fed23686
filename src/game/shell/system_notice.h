#pragma once

#include <string>

#include "engine/scene/component.h"

namespace crumple {

class Animator;
class Text;

/// Tells the player, over whatever screen is up, of something that happened outside the game.
class SystemNotice final : public Component {
public:
    static void describe(Schema<SystemNotice>& schema);
    static inline Ref<SystemNotice> Instance;

    void show(std::string_view textKey);

private:
    void onCreated() override;

    Ref<Animator> banner;
    Ref<Text> text;
};

}  // namespace crumple
