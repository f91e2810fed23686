#pragma once

#include "engine/scene/component.h"

namespace crumple {

class Animator;
class Text;

/// The heading of the end panel, which turns into the announcement of a record.
class titlesanimation final : public Component {
public:
    static void describe(Schema<titlesanimation>& schema);

    /// Places the heading for the shape of the screen.
    void EnableCamera();
    void ResetBase();
    void ChangeTitles();
    void NormalTitle();
    Routine AChangeTitles();

private:
    void onCreated() override;

    Ref<Animator> Title;
    Ref<Text> TitleText;
};

/// The thumbs-up that comes with a record, and asks for a rating.
class likeani final : public Component {
public:
    static void describe(Schema<likeani>& schema);
    static inline Ref<likeani> Instance;

    void LikeStartShow() { fire("likestart"); }
    void LikeStartIdle() { fire("likeidle"); }
    void ResetRateGame() { fire("idlenope"); }
    Routine Astartidle();
    void RateGame();

private:
    void onCreated() override { Instance = this; }

    void fire(const char* trigger);

    Ref<Animator> LikeAni;
};

}  // namespace crumple
