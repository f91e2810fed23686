/*
 * Declares a panel driven from code through show(), showStart() and hide(), and from scene data
 * through its schema actions.
 */
#pragma once

#include "engine/scene/component.h"

namespace crumple {

class Animator;
class ColorPicker;

/// Shows and hides a panel whose first child is its title.
class PanelAnimator final : public Component {
public:
    static void describe(Schema<PanelAnimator>& schema);

    // Continues from the animator's present state, whereas showStart() and hide() rewind it first.
    void show();
    void showStart() { replay("start"); }
    void hide() { replay("hide"); }

private:
    void start() override;
    void replay(const char* trigger);

    void disableGO();
    void disableAnimator();
    void AdisActiveTitle();
    void AReSetTitle();
    Routine ARunningTitle();
    void StartEndLOL1();

    Ref<Animator> anim;
    Ref<Object> PickColorObj;
    Ref<Object> PickColorSmall;
    Ref<ColorPicker> _colorPicker;
    // Taken from the first child in start(), not from a schema field.
    Ref<Object> TitleObj;
};

}  // namespace crumple
