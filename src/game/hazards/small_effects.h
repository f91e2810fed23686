#pragma once

#include "engine/scene/component.h"

namespace crumple {

class Animator;
class ParticleSystem;
class Sprite;

/// Switches its object off when told to and, while enabled, three real seconds after each time that it came on.
class DisableGameObject final : public Component {
public:
    static void describe(Schema<DisableGameObject>& schema);
    void ADisableGameObject();

private:
    void onEnabled() override;
};

/// Lets the animation of a child put its parent away.
class AutoDisableObject final : public Component {
public:
    static void describe(Schema<AutoDisableObject>& schema);
    void disableGameObjectParent();
};

/// Ends a puff of smoke one real second after each time that it came on.
class SmokeSteamManager final : public Component {
public:
    static void describe(Schema<SmokeSteamManager>& schema);

private:
    void onEnabled() override;

    Ref<ParticleSystem> parS;
};

/// A flame that content can put out.
class Fire final : public Component {
public:
    static void describe(Schema<Fire>& schema);
    void FireEffectOff();

private:
    Ref<Animator> fire;
};

/// A picture that content shows and hides.
class FireworkScript final : public Component {
public:
    static void describe(Schema<FireworkScript>& schema);
    void _Play();
    void resetGO();

private:
    Ref<Sprite> spr;
};

}  // namespace crumple
