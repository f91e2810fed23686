#pragma once

#include <deque>
#include <vector>

#include "engine/base/run_long.h"
#include "engine/input/recognisers.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace crumple {

/// A map's flags, and the spots on which the player can put props, each with a marker to tap.
class PropsPositionManager final : public Component {
public:
    static void describe(Schema<PropsPositionManager>& schema);
    /// That of the placed map; null where there is none.
    static PropsPositionManager* find();

    static inline RunLong<bool> HaveProps;
    static inline RunLong<bool> HaveBonusMap;

    /// Brings the markers in, a second later.
    void ActiveObjectNow();
    void DestroyPropPos();

    int getorderPosition = 0;  ///< The spot last tapped.
    Vec2 _getPosition;         ///< Its place.

private:
    void onCreated() override;
    void lateUpdate() override;
    Routine popMarkers();
    void onTap(int spot, Vec2 screenPoint);

    bool isHaveCanon = false;
    bool isHaveRocket = false;
    bool isBonusMap = false;
    std::vector<Vec2> listPosition;
    Template PropsPrefabs;
    Ref<Object> ObjectParentObj;  ///< Holds the markers.
    std::vector<Ref<Object>> BtnList;
    std::deque<TapGesture> TapGestures;
    Ref<Task> popping_;
};

}  // namespace crumple
