#pragma once

#include "engine/scene/template.h"
#include "game/hazards/traps/launcher.h"

namespace crumple {

/// Fires an arrow a frame in bursts, until its quiver is empty. It stops early only for a figure that stays in its
/// zone.
class ArrowTurretControl final : public Launcher {
public:
    static void describe(Schema<ArrowTurretControl>& schema);
    void RessetArrow() { destroyAll(arrows); }

private:
    void onDisabled() override { RessetArrow(); }
    void restart() override { RessetArrow(); }
    bool isSpent() const override { return std::ssize(arrows) >= numberArrow; }
    void shoot() override;
    void ShotArrow();
    Routine WaitForNextFire();

    Template go_Arrow;
    int numberArrow = 50;
    Shots arrows;
};

class RetargetArrow final : public HolderOf<ArrowTurretControl> {};

/// The arrow rain: lets one arrow go after another while the round plays, until its quiver is empty.
class ArrowManager final : public Trap {
public:
    static void describe(Schema<ArrowManager>& schema);
    void RessetArrow();

private:
    void onDisabled() override { RessetArrow(); }
    void restart() override { RessetArrow(); }
    void update() override;
    void ShotArrow();

    bool isProps = false;  ///< Every arrow starts at the first child, rather than at a height drawn by chance.
    Template go_Arrow;
    int numberArrow = 100;
    int MinPosy = -50;  ///< Heights are whole numbers, counted from this object.
    int MaxPosy = 30;   ///< One above the highest.
    float DelayArrow = 0.25f;
    Shots arrows;
    float timer = 0;
};

}  // namespace crumple
