#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace crumple {

class CanvasGroup;
class Sprite;
class Text;

namespace Zorvane {

/// Gives the networked figure that it sits on a name tag.
class PlayerManagerName final : public Component {
public:
    static void describe(Schema<PlayerManagerName>& schema);

private:
    void start() override;

    Template tag;
};

/// A player's nickname, floating over their figure for as long as that exists.
class PlayerUIName final : public Component {
public:
    static void describe(Schema<PlayerUIName>& schema);

    void SetTarget(PlayerManagerName& figure);

private:
    void onCreated() override;
    void lateUpdate() override;

    Vec2 screenOffset{0, 30};  ///< In the canvas's units, so that it keeps its place on any screen.
    Ref<Text> playerNameText;
    Ref<CanvasGroup> _canvasGroup;
    Ref<PlayerManagerName> target;
    Ref<Sprite> targetRenderer;
};

}  // namespace Zorvane
}  // namespace crumple
