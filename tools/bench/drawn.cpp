#include <fmt/core.h>

#include <sstream>

#include "app/app.h"
#include "bench/figures.h"
#include "bench/meters.h"
#include "bench/room.h"
#include "drive/script.h"
#include "drive/test_player.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/window.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "game/pvp/match_state.h"
#include "game/round/map_placer.h"
#include "game/shared/round_state.h"
#include "services/scene_save/scene_save_store.h"

namespace crumple {
namespace {

constexpr int kFramesOnAScreen = 300;
constexpr int kPiecesInTheEditor = 30;
/// The editor's pieces that neither move nor go off by themselves.
constexpr int kStillPieces = 9;
constexpr Vec2 kSizes[] = {{1280, 720}, {2340, 1080}};

/// Frame times of one screen at one size, in seconds.
struct Timings {
    std::string name;
    std::vector<double> frames;
    std::size_t mostDrawCalls = 0;
};

/// The real game in an unseen window, whose frames are drawn as a player's are and timed until the driver has
/// finished them.
class DrawnGame {
public:
    explicit DrawnGame(Vec2 size)
        : player_(AppOptions{.width = static_cast<int>(size.x), .height = static_cast<int>(size.y)}),
          window_("Crumple", size, Window::Kind::offscreen) {
        floor_.begin(size, window_.density());
        floor_.place({});
        floor_.background = kWhite;
        // The page's white corner, so that the floor samples a texture as pictures do.
        const Atlas::Region white{.uv = {Vec2(Atlas::kWhiteTexel), Vec2(Atlas::kWhiteTexel)}};
        floor_.quad({{}, size}, white, Color{0.5f, 0.5f, 0.5f, 0.5f});
        // The frames between those timed are drawn too, as on a screen: a player's game has drawn every frame before a
        // screen's, and with them the art that it draws ahead, such as that of the menus that it may open next.
        player_.draw = [this] {
            painter_.paint(list_, window_.density());
            show(list_);
        };
    }

    void play(const std::string& lines) {
        std::istringstream script(lines);
        std::ostringstream ignored;
        runScript(player_, script, "drawn", ignored);
    }
    TestPlayer& player() { return player_; }

    /// The screen's frames are followed by as many of the floor, so that the floor is spread over the whole run and
    /// meets the same disturbances. Taking turns frame by frame would spoil what the window keeps between frames.
    void measure(const std::string& name) {
        Timings& timings = screens.emplace_back(Timings{name, {}});
        for (int frame = 0; frame < kFramesOnAScreen; ++frame) {
            const std::function<void()> draw = [&] {
                timings.frames.push_back(secondsOf([&] {
                    painter_.paint(list_, window_.density());
                    timings.mostDrawCalls = std::max(timings.mostDrawCalls, list_.batches.size());
                    show(list_);
                }));
            };
            player_.app().runFrame(draw);
            player_.failOnLoggedError();
        }
        for (int frame = 0; frame < kFramesOnAScreen; ++frame) {
            // Its shade changes each frame, so that the window has nothing of it to keep.
            floor.push_back(secondsOf([&] {
                floor_.vertices.front().color[0] ^= 1;
                show(floor_);
            }));
        }
    }

    std::vector<Timings> screens;
    std::vector<double> floor;

private:
    void show(DrawList& list) {
        window_.render(list);
        window_.finish();
        window_.present();
    }

    TestPlayer player_;
    Window window_;
    Painter painter_;
    DrawList list_;
    /// Clears, then covers the screen once with a blended texture: the least that a frame of the game can cost.
    DrawList floor_;
};

/// The map whose round, before the launch, gives the draw list the most triangles.
int findBusiestMap(DrawnGame& game) {
    game.play(
        "tap StartManager.clickPlay\ntap ButtonChooseMap.clickChooseMap 0\nuntil tappable "
        "PlayerControlManager.NextPose");
    const int maps = static_cast<int>(MapManager::Instance->Maps.size());
    Painter painter;
    DrawList list;
    std::pair<std::size_t, int> busiest;
    for (int map = 0; map < maps; ++map) {
        BadLogic::nameMap = map;
        world().loadScene("Main");
        game.play("until tappable PlayerControlManager.NextPose\nwait 0.6");
        painter.paint(list, 1);
        busiest = std::max(busiest, {list.indices.size(), map});
    }
    world().loadScene("Home");
    game.play("until tappable StartManager.clickPlay");
    return busiest.second;
}

void placePieces(DrawnGame& game) {
    for (int piece = 0; piece < kPiecesInTheEditor; ++piece) {
        game.play(fmt::format("tap CustomItems.CreateCustom({})\nwait 0.1", piece % kStillPieces));
        // Spread over the screen in a grid, as a builder would lay them out.
        Object& placed = findComponents<SavedObject>().back()->object();
        const Vec2 cell{piece % 6 - 2.5f, piece / 6 - 2.0f};
        placed.setPosition(Canvas::toWorld(cell * Vec2(180, 110)));
    }
    game.play("wait 0.5");
}

void visitScreens(DrawnGame& game) {
    game.play("give _fistho 1\ngive COIN 100700\nuntil tappable StartManager.clickPlay\nwait 1");
    const int busiest = findBusiestMap(game);
    game.play("wait 1");
    game.measure("home");

    game.play("tap StartManager.clickPlay\nwait 1\ndrag 0.8 0.5 0.4 0.5 0.4\nwait 1");
    game.measure("map_choice");

    game.play(fmt::format(
        "tap ButtonChooseMap.clickChooseMap {}\nuntil tappable PlayerControlManager.NextPose\nwait 0.6", busiest));
    game.measure("round");
    game.play("hold PlayerControlManager.OnStartPress 0.8\nwait 0.5");
    game.measure("flight");
    game.play("until tappable GUIManager.ClickAgain\nwait 1");
    game.measure("end_panel");

    game.play(
        "tap GUIManager.ClickToMenu\nuntil tappable StartManager.clickPlay\ntap StartManager.clickPlay\n"
        "tap CustomLevelMenu.CreateNewLevel\ntap CustomLevelMenu.BuyEditor\nwait 1\ntap "
        "CustomLevelMenu.CreateNewLevel\n"
        "until tappable CustomItems.CreateCustom");
    placePieces(game);
    game.measure("editor");

    openRoom(game.player());
    world().loadScene(kMatchScene);
    game.play("wait 1.5");
    game.measure("match");
}

}  // namespace

Figures measureDrawn() {
    std::pair<double, std::string> worstMiddle, worstTail;
    for (const Vec2 size : kSizes) {
        DrawnGame game(size);
        visitScreens(game);
        const double floorMiddle = median(game.floor), floorTail = percentile(game.floor, 0.99);
        fmt::print(stderr, "At {}x{} the floor takes {:.2f} ms, {:.2f} at the 99th percentile.\n", size.x, size.y,
                   floorMiddle * kMillisecondsInASecond, floorTail * kMillisecondsInASecond);
        for (const Timings& screen : game.screens) {
            const double middle = median(screen.frames), tail = percentile(screen.frames, 0.99);
            fmt::print(stderr, "  {}: {:.2f} ms, {:.2f} at the 99th percentile, at most {} draw calls\n", screen.name,
                       middle * kMillisecondsInASecond, tail * kMillisecondsInASecond, screen.mostDrawCalls);
            const std::string where = fmt::format("{} at {}x{}", screen.name, size.x, size.y);
            worstMiddle = std::max(worstMiddle, {middle / floorMiddle, where});
            worstTail = std::max(worstTail, {tail / floorTail, where});
        }
    }
    fmt::print(stderr, "The slowest to draw is {}, and at the 99th percentile {}.\n", worstMiddle.second,
               worstTail.second);
    return {{"drawn_over_floor_p50", worstMiddle.first, 1.5}, {"drawn_over_floor_p99", worstTail.first, 2.5}};
}

}  // namespace crumple
