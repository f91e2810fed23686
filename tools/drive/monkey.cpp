#include "drive/monkey.h"

#include <fmt/core.h>

#include "drive/sight.h"
#include "drive/test_player.h"
#include "engine/scene/world.h"
#include "engine/ui/query.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

constexpr float kLongestHold = 2;
constexpr float kLongestDrag = 1;
constexpr float kLongestRest = 1.5f;

/// The stored numbers of all that can be spent.
constexpr std::string_view kBalances[] = {"COIN",     "VaneBamboo", "MagnetOwn", "x2Coin",   "FreeMapsOwn",  "Diamond1",
                                          "Diamond2", "Diamond3",   "Discount2", "FreeSpin", "FreeAdsNumber"};

class Monkey {
public:
    // Its own chance, so that its choices leave the game's as they would be for a person who did the same.
    explicit Monkey(TestPlayer& player) : player_(player), whim_(~player.options.seed + gameTime().frame()) {}

    void move(const std::vector<Widget*>& tappable) {
        enum Move { kTap, kHold, kTouch, kDrag, kBack };
        constexpr Move kOdds[] = {kTap, kTap, kTap, kTap, kTap, kHold, kTouch, kDrag, kDrag, kBack};

        const Move move = whim_.pick(kOdds);
        const bool aimsAtWidget = (move == kTap || move == kHold) && !tappable.empty();
        const Vec2 place = aimsAtWidget ? reveal(*whim_.pick(tappable)) : anywhere();
        const Vec2 elsewhere = anywhere();
        switch (move) {
            case kTap:
            case kTouch: player_.drag(place, place, 0); break;
            case kHold: player_.drag(place, place, whim_.real(0, kLongestHold)); break;
            case kDrag: player_.drag(place, elsewhere, whim_.real(0, kLongestDrag)); break;
            case kBack: player_.pressBack(); break;
        }
        // Mostly short, since it is the hasty second tap that finds faults.
        player_.wait(kLongestRest * std::pow(whim_.real(), 3.0f));
    }

private:
    Vec2 anywhere() { return player_.onScreen({whim_.real(), whim_.real()}); }

    static Vec2 reveal(const Widget& widget) {
        scrollIntoView(widget);
        return placeOnScreen(widget);
    }

    TestPlayer& player_;
    Random whim_;
};

double now() {
    return gameTime().now(Pace::real);
}

void failOnDebt() {
    for (const std::string_view key : kBalances) {
        if (const int balance = preferences().getInt(key); balance < 0) {
            throw PlayError(fmt::format("{} has fallen to {}", key, balance));
        }
    }
}

}  // namespace

void monkeyAround(TestPlayer& player, float seconds) {
    Monkey monkey(player);
    player.ignoreQuitting(true);
    double lastTappable = now();
    for (const double end = now() + seconds; now() < end;) {
        const std::vector<Widget*> tappable = tappableWidgets();
        if (!tappable.empty()) lastTappable = now();
        if (now() - lastTappable >= TestPlayer::kPatience) {
            throw PlayError(fmt::format("nothing could be tapped for {} s", TestPlayer::kPatience));
        }
        monkey.move(tappable);
        failOnDebt();
    }
    player.ignoreQuitting(false);
}

}  // namespace crumple
