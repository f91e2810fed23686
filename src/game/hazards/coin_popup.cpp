/*
 * Fills in the coin popup's text and plays its panel animation.
 */
#include "game/hazards/coin_popup.h"

#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/text.h"
#include "game/shell/panel_animator.h"

namespace crumple {

CRUMPLE_COMPONENT(EffectAddCoin);

void EffectAddCoin::describe(Schema<EffectAddCoin>& schema) {
    schema.field("anim", &EffectAddCoin::anim).required();
    schema.field("textCoin", &EffectAddCoin::textCoin).required();
    schema.action("showCoin", &EffectAddCoin::showCoin);
}

// The plus is fixed text: 5 reads "+ 5", and -5 would read "+ -5".
void EffectAddCoin::showCoin(int coin) {
    textCoin->text = fmt::format("+ {}", coin);
    anim->object().setActive(true);
    anim->show();
}

void EffectAddCoin::onCreated() {
    // A second popup does not displace the one already held.
    if (!Instance) Instance = this;
}

}  // namespace crumple
