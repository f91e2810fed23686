#pragma once

#include "engine/scene/component.h"

namespace crumple {

class Animator;

/// A pad whose animated plate throws the figure.
class BouncePad : public Component {
public:
    static void describe(Schema<BouncePad>& schema);

    /// Springs out, and draws back by itself, so that a figure that is taken away meanwhile cannot leave it standing.
    /// Asked while it is still out or on its way back, it springs again as soon as it is ready.
    void bounce();
    void PaddingOnAnimation();
    /// Draws back.
    void PaddingOnAnimation1();

private:
    Routine bounceWhenReady();

    Ref<Animator> PaddingAnimator;
    Ref<Task> due_;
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
    /// With its sound. Asked while the fist is still out or on its way back, it punches again as soon as it is ready.
    void punch();

private:
    Routine punchWhenReady();

    Ref<Animator> GloveAnimator;
    Ref<Task> due_;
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
