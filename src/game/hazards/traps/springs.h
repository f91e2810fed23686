#pragma once

#include "engine/scene/component.h"

namespace crumple {

class Animator;

/// A pad whose animated plate throws the figure.
class BouncePad : public Component {
public:
    static void describe(Schema<BouncePad>& schema);

    /// Springs out, and draws back by itself, so that a figure that is taken away meanwhile cannot leave it standing.
    void bounce();
    void PaddingOnAnimation();
    /// Draws back.
    void PaddingOnAnimation1();

private:
    Ref<Animator> PaddingAnimator;
};

// The four kinds differ only in their content.
class AnimationPadding final : public BouncePad {};
class AnimationPadding1 final : public BouncePad {};
class AnimationPadding2 final : public BouncePad {};
class AnimationPadding3 final : public BouncePad {};

/// A boxing glove on a spring, whose animated fist throws the figure.
class animationglove final : public Component {
public:
    static void describe(Schema<animationglove>& schema);
    void GloveOn();

private:
    Ref<Animator> GloveAnimator;
};

/// The reach of the glove on its parent: what enters it draws a punch.
class GloveCheckCollider final : public Component {
public:
    static void describe(Schema<GloveCheckCollider>& schema);

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    bool checkTrigger = false;  ///< It has punched, and nothing has left since.
};

}  // namespace crumple
