#pragma once

#include "engine/graphics/picture.h"
#include "engine/scene/component.h"

namespace crumple {

class Animator;
class Image;
class Text;

/// The name of one of the maps that scenes/main/maps.yaml lists: `staircase` for maps/staircase.
struct MapKey {
    std::string name;
    /// The map's template.
    std::string map() const { return "maps/" + name; }
};

template <>
struct Codec<MapKey> {
    static MapKey read(const Value& value);
};

/// One map's card. Every map is open; its price only colours the card.
class ButtonChooseMap final : public Component {
public:
    static void describe(Schema<ButtonChooseMap>& schema);

    void SetImageMap(const Picture& picture);
    void _Start();
    /// The template of the map that the card chooses.
    std::string map() const { return key.map(); }

    int price = 0;
    int indexMap = 0;

private:
    void clickChooseMap();
    void clickUnlock();

    MapKey key;
    Ref<Object> panelBlock;
    Ref<Text> txtPrice;
    Ref<Image> imgMap;
    bool unlocked = false;
};

/// Sets up the cards of the map panel, which are the children of `btnMaps` in the order of the maps.
class SelectMapManager final : public Component {
public:
    static void describe(Schema<SelectMapManager>& schema);
    static inline Ref<SelectMapManager> Instance;

    void NowCheckingBack();

private:
    void start() override;

    Ref<Object> btnMaps;
    std::vector<Picture> imgMaps;
    std::vector<int> prices;
    Ref<Text> txtCoin;
};

/// The events of the map panel's animation.
class PanelSelectAnim final : public Component {
public:
    static void describe(Schema<PanelSelectAnim>& schema);

private:
    void AMapDone();
    void AMapChecking();
};

}  // namespace crumple
