/*
 * Adjusts three layouts to the screen's shape when their components are created. Each component
 * asks `rowForAspect` for one row of its own table and copies the numbers onto the objects that
 * the scene has linked. The lookup wants an exact match with the stored aspect, not the nearest
 * one, and falls back to the last row. `rescale` and `refit` apply the home and round values and
 * skip zeros; the intro's positions are set as they stand.
 */
#include "engine/scene/schema.h"
#include "engine/ui/rect.h"
#include "game/shell/aspect_table.h"

namespace crumple {
namespace {

// In these tables, 0 leaves a scale or a size as the scene has it.

const struct HomeRow {
    // `maps` scales `FixedScaleMaps` and `savedMaps` scales `FixedScaleMaps1`. The last row, with
    // aspect 0, serves every shape not listed above it, so it has to stay last.
    float aspect, maps, savedMaps, discount;
    Vec2 buttonSize, editorPosition;
    float worldY;
    Vec2 iconSize, iconPosition;
} kHome[] = {
    {2.16f, 0.82f, 0.65f, 0.82f, {}, {521, -3}, -229, {}, {}},
    {2.11f, 0.84f, 0.66f, 0.84f, {98, 217}, {521, -3}, -237.5f, {}, {}},
    {2.06f, 0.85f, 0.68f, 0.85f, {128, 225.24f}, {491, -3}, -245.3f, {16.75f, 21.57f}, {-39.9f, 0.3f}},
    {2.0f, 0.85f, 0.68f, 0.85f, {129, 231}, {490, -0.75f}, -252.1f, {17.37f, 22.37f}, {-40, 0.61f}},
    {1.67f, 0, 0, 0, {159.1f, 260.7f}, {417, 1.62f}, -281, {17.403f, 22.413f}, {-42.38f, 0.43f}},
    {1.5f, 1, 0.82f, 0, {181.9f, 260.7f}, {334.5f, 1.55f}, -280, {19.52f, 25.14f}, {-43.2f, 0.41f}},
    {1.43f, 1, 0.8f, 0, {126.9f, 260.7f}, {362.6f, 1.55f}, -280, {15.75f, 20.28f}, {-38.7f, 0.8f}},
    {1.33f, 1, 0.8f, 0, {137.6f, 260.7f}, {314.5f, 1.55f}, -280, {18.69f, 24.07f}, {-42.3f, 1.1f}},
    {0, 1, 0.8f, 0, {98, 260.4f}, {521, 1.62f}, -281, {}, {}},
};

// 1.33 has no row here and so takes the last one: cards at 1.15, end panel unchanged.
constexpr struct MainRow {
    float aspect, cards, finish;
} kMain[] = {{2.16f, 0.95f, 0.9f}, {2.11f, 0.97f, 0.95f}, {2.06f, 0, 0.97f}, {2.0f, 0, 0},
             {1.67f, 1.16f, 0},    {1.5f, 1.13f, 0},      {1.43f, 1.13f, 0}, {0, 1.15f, 0}};

// The wall and the blast keep the same x on every shape; only their heights come from the table.
constexpr float kWallX = -9.69f;
constexpr float kBlastX = -8.33f;
constexpr struct IntroRow {
    float aspect, sawX, sawY, wallY, blastY;
} kIntro[] = {
    {2.16f, -14.22f, -13.48f, -27.9f, -27.58f}, {2.11f, -14.22f, -13.48f, -27.63f, -27.58f},
    {2.06f, -14.57f, -5.04f, -27.17f, -27.52f}, {2.0f, -14.22f, -5.03f, -26.85f, -27.2f},
    {1.67f, -14.22f, -6.92f, -24.44f, -24.79f}, {1.5f, -14.22f, -9.35f, -23.33f, -23.74f},
    {1.43f, -14.22f, -8.55f, -22.88f, -22.33f}, {1.33f, -14.22f, -9.35f, -22.17f, -21.74f},
    {0, -14.22f, -6.15f, -25.3f, -25.65f},
};

// Accepts an empty reference, which is why the fields passed to it need not be required.
void rescale(const Ref<Object>& object, float scale) {
    if (object && scale > 0) object->setLocalScale(scale);
}

// Size and position are skipped separately, and only when both components are zero. A row
// therefore cannot ask for position (0, 0), but {521, 0} would be applied.
void refit(Rect& rect, Vec2 size, Vec2 position) {
    if (size != Vec2{}) rect.setSize(size);
    if (position != Vec2{}) rect.object().setLocalPosition(position);
}

}  // namespace

/// Fits the home screen's map panel to the screen's shape.
class FixHome final : public Component {
public:
    static void describe(Schema<FixHome>& schema) {
        schema.field("FixedScaleMaps", &FixHome::FixedScaleMaps);
        schema.field("FixedScaleMaps1", &FixHome::FixedScaleMaps1);
        schema.field("FixedDiscount", &FixHome::FixedDiscount);
        // These three are dereferenced without a check in `onCreated`, unlike the scaled objects
        // above.
        schema.field("EditorBtn", &FixHome::EditorBtn).required();
        schema.field("WorldBtn", &FixHome::WorldBtn).required();
        schema.field("IconAds", &FixHome::IconAds).required();
    }

private:
    void onCreated() override {
        const HomeRow& row = rowForAspect(kHome);
        rescale(FixedScaleMaps, row.maps);
        rescale(FixedScaleMaps1, row.savedMaps);
        rescale(FixedDiscount, row.discount);
        refit(*EditorBtn, row.buttonSize, row.editorPosition);
        // The two buttons share a size and an x, and differ only in y. At 2.16 the editor button
        // goes to (521, -3) and the world button to (521, -229), while both keep the scene's size.
        refit(*WorldBtn, row.buttonSize, {row.editorPosition.x, row.worldY});
        refit(*IconAds, row.iconSize, row.iconPosition);
    }

    Ref<Object> FixedScaleMaps, FixedScaleMaps1, FixedDiscount;
    Ref<Rect> EditorBtn, WorldBtn, IconAds;
};

/// Fits the round's card panels and end panel to the screen's shape.
class FixMain final : public Component {
public:
    static void describe(Schema<FixMain>& schema) {
        schema.field("Vehicle", &FixMain::Vehicle);
        schema.field("Character", &FixMain::Character);
        schema.field("Props", &FixMain::Props);
        schema.field("Finish", &FixMain::Finish);
    }

private:
    void onCreated() override {
        const MainRow& row = rowForAspect(kMain);
        // One scale serves all three card panels; a panel that is not linked is passed over.
        for (const Ref<Object>& cards : {Vehicle, Character, Props}) rescale(cards, row.cards);
        rescale(Finish, row.finish);
    }

    Ref<Object> Vehicle, Character, Props, Finish;
};

/// Places the intro's saw, which is its own object, its wall and its blast by the screen's shape.
class SawPosition final : public Component {
public:
    static void describe(Schema<SawPosition>& schema) {
        schema.field("Wall1", &SawPosition::Wall1).required();
        schema.field("ParIntro", &SawPosition::ParIntro).required();
        // Registered as an action so that the placement can be run again by name after creation.
        // Repeating it is harmless, since it sets absolute positions.
        schema.action("EnableCamera", &SawPosition::EnableCamera);
    }

private:
    void onCreated() override { EnableCamera(); }

    void EnableCamera() {
        const IntroRow& row = rowForAspect(kIntro);
        object().setLocalPosition({row.sawX, row.sawY});
        Wall1->setLocalPosition({kWallX, row.wallY});
        ParIntro->setLocalPosition({kBlastX, row.blastY});
    }

    Ref<Object> Wall1, ParIntro;
};

CRUMPLE_COMPONENT(FixHome);
CRUMPLE_COMPONENT(FixMain);
CRUMPLE_COMPONENT(SawPosition);

}  // namespace crumple
