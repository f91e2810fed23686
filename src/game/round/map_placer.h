#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace crumple {

class CameraEffectBeforeGame;

/// On the root of every map: how to frame the whole of it.
class MapConfigScript final : public Component {
public:
    static void describe(Schema<MapConfigScript>& schema);

    Ref<Object> _Center;
    float _zoomValue = 1;
};

/// Puts the chosen map into the round's scene.
class MapManager final : public Component {
public:
    static void describe(Schema<MapManager>& schema);
    static inline Ref<MapManager> Instance;

    /// The map being played is number `BadLogic::nameMap`, not a bonus map or one of the player's own.
    bool placedChosenMap() const { return !isCustomize && !isBonus; }

    std::vector<Template> Maps;
    std::vector<Template> BonusMaps;

private:
    void onCreated() override;

    bool isCustomize = false;  ///< The editor's scene, where no map is placed.
    Ref<CameraEffectBeforeGame> cameraEffect;
    int indexMap = 0;
    bool isBonus = false;
};

}  // namespace crumple
