#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/hazards/fixed_pool.h"
#include "game/hazards/props/prop_chooser.h"
#include "game/hazards/props/prop_spots.h"
#include "game/shared/census.h"
#include "game/shell/sound_bank.h"

namespace crumple {
namespace {

/// The prop that only clears a spot.
constexpr int kNoProp = 0;
/// These have their origin in their middle, and the others at their foot.
constexpr std::array kRaisedProps{kNoProp, 19, 20, 21};
constexpr Vec2 kRaise{0, 1.25f};
constexpr float kSecondsBeforePlacing = 0.3f;

std::string noProp(const Argument& prop) {
    const int number = std::get<int>(prop);
    const int count = countOf(kPropCensus);
    return number >= 0 && number < count
               ? ""
               : fmt::format("there is no prop {}: {} lists {} props, from 0", number, kPropCensus.file, count);
}

}  // namespace

/// The ready copies of every prop: its children, whose child n is the pool of prop n.
class PropsObjectPoolManager final : public Component {
public:
    static void describe(Schema<PropsObjectPoolManager>& schema) {
        schema.check([](const PropsObjectPoolManager& self) -> std::string {
            const Object& pools = self.object();
            for (int i = 0; i < pools.childCount(); ++i) {
                if (!pools.child(i).find<CreateObjectPooling>()) return fmt::format("child {} is no pool", i);
            }
            return oneEach(kPropCensus, pools.childCount(), "pools");
        });
    }

    /// Stands a copy of a prop on a spot. Null if none is free.
    Object* ChoosePosition(int prop, Vec2 spot) {
        const bool raised = std::ranges::count(kRaisedProps, prop) > 0;
        return _props[prop]->_ChooseEffectProps(raised ? spot + kRaise : spot);
    }
    void SetparentObj(int prop, Object& holder) { _props[prop]->SetParentObjPool(holder); }

private:
    void onCreated() override {
        for (int i = 0; i < object().childCount(); ++i)
            _props.emplace_back(object().child(i).get<CreateObjectPooling>());
    }

    std::vector<Ref<CreateObjectPooling>> _props;
};

/// Puts the chosen prop on the spot last tapped, in place of the one before. Child n holds the copies of prop n.
class PropsManager final : public Component {
public:
    static void describe(Schema<PropsManager>& schema) {
        schema.field("chooser", &PropsManager::chooser).required();
        schema.field("pools", &PropsManager::pools).required();
        schema.check([](const PropsManager& self) {
            return self.object().childCount() < self.pools->object().childCount() ? "needs a child for each prop" : "";
        });
        schema.action("ChangeProps", &PropsManager::ChangeProps, noProp);
    }

    Routine ChangeProps(int numberprops) {
        if (!chooser->isUnlocked(numberprops)) {
            playSound(&FXSound::LockCharacter, kLockRefused);
            co_return;
        }
        playClick();
        chooser->HidePropsSelect();
        indexProps = numberprops;
        co_await realSeconds(kSecondsBeforePlacing);
        place(*PropsPositionManager::find());
    }

private:
    void place(PropsPositionManager& spots) {
        const std::string nameOnSpot = "thisPos" + std::to_string(spots.getorderPosition);
        if (Object* former = findByName(nameOnSpot)) former->setActive(false);
        spots.ActiveObjectNow();
        Object* placed = pools->ChoosePosition(indexProps, spots._getPosition);
        if (!placed || indexProps == kNoProp) return;
        pools->SetparentObj(indexProps, object().child(indexProps));
        placed->setName(nameOnSpot);
    }

    Ref<PropsSelectManager> chooser;
    Ref<PropsObjectPoolManager> pools;
    int indexProps = kNoProp;
};

CRUMPLE_COMPONENT(PropsObjectPoolManager);
CRUMPLE_COMPONENT(PropsManager);

}  // namespace crumple
