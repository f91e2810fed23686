#include "drive/monkey.h"

#include <fmt/core.h>

#include <map>
#include <set>

#include "drive/sight.h"
#include "drive/test_player.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/query.h"
#include "services/preferences/preferences.h"
#include "services/scene_save/scene_save_store.h"

namespace crumple {
namespace {

constexpr float kLongestHold = 2;
constexpr float kLongestDrag = 1;
constexpr float kLongestRest = 1.5f;
/// How long it keeps its hands still after a scene has loaded, so that its objects can be counted once they settle.
constexpr float kSettling = 3;
/// What a scene may hold beyond its fewest at arrival: caches and pools that fill once, not a leak.
constexpr std::size_t kGrowthAllowed = 50;

/// The stored numbers of all that can be spent.
constexpr std::string_view kBalances[] = {"COIN",        "VaneBamboo", "MagnetOwn",     "x2Coin",
                                          "FreeMapsOwn", "Diamond1",   "Diamond2",      "Diamond3",
                                          "Discount2",   "FreeSpin",   "FreeAdsNumber", "Mapsown"};

/// What tells one button from another across scenes and visits.
std::string nameOf(const Widget& widget) {
    const Object& object = widget.object();
    std::string name =
        fmt::format("{}/{}/{}", world().sceneName(), object.parent() ? object.parent()->name() : "", object.name());
    for (const std::string& action : widget.actions()) name += " " + action;
    return name;
}

class Monkey {
public:
    // Its own chance, so that its choices leave the game's as they would be for a person who did the same.
    explicit Monkey(TestPlayer& player) : player_(player), whim_(~player.options.seed + gameTime().frame()) {}

    void move(const std::vector<Widget*>& tappable) {
        enum Move { kTap, kHold, kTouch, kDrag, kBack, kWheel, kType };
        constexpr Move kOdds[] = {kTap,  kTap,   kTap,   kTap,  kTap,  kTap,  kTap,  kTap,  kTap,   kTap, kHold,
                                  kHold, kTouch, kTouch, kDrag, kDrag, kDrag, kBack, kBack, kWheel, kType};

        const Move move = whim_.pick(kOdds);
        const bool aimsAtWidget = (move == kTap || move == kHold) && !tappable.empty();
        const Vec2 place = aimsAtWidget ? reveal(chooseAmong(tappable)) : anywhere();
        const Vec2 elsewhere = anywhere();
        switch (move) {
            case kTap:
            case kTouch: player_.drag(place, place, 0); break;
            case kHold: player_.drag(place, place, whim_.real(0, kLongestHold)); break;
            case kDrag: player_.drag(place, elsewhere, whim_.real(0, kLongestDrag)); break;
            case kBack: player_.pressBack(); break;
            case kWheel: input().turnWheel(whim_.real(-3, 3), place); break;
            case kType: typeSomething(); break;
        }
        // Mostly short, since it is the hasty second tap that finds faults.
        player_.wait(kLongestRest * std::pow(whim_.real(), 3.0f));
    }

private:
    /// Into whatever has the focus: a word, or the enter or backspace key.
    void typeSomething() {
        // A name, a redeem code, scripts that need other fonts, and more than any field holds.
        constexpr std::string_view kWords[] = {"Ann",
                                               "CRUMPLE",
                                               "Zoë 中文 مرحبا 😀",
                                               "0",
                                               "-1",
                                               " ",
                                               "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
        constexpr std::optional<Key> kKeys[] = {std::nullopt, std::nullopt, Key::backspace, Key::enter};
        if (const std::optional<Key> key = whim_.pick(kKeys)) {
            input().pressKey(*key);
            player_.runFrame();
        } else {
            player_.type(std::string(whim_.pick(kWords)));
        }
    }

    /// Mostly one that has seldom been pressed, so that it goes down every path and not only the wide ones.
    Widget& chooseAmong(const std::vector<Widget*>& tappable) {
        std::vector<float> weights;
        float total = 0;
        for (const Widget* widget : tappable)
            total += weights.emplace_back(1.0f / float(1 + presses_[nameOf(*widget)]));
        float aim = whim_.real(0, total);
        std::size_t chosen = 0;
        while (chosen + 1 < tappable.size() && (aim -= weights[chosen]) >= 0) ++chosen;
        ++presses_[nameOf(*tappable[chosen])];
        return *tappable[chosen];
    }

    Vec2 anywhere() { return player_.onScreen({whim_.real(), whim_.real()}); }

    static Vec2 reveal(const Widget& widget) {
        scrollIntoView(widget);
        return placeOnScreen(widget);
    }

    TestPlayer& player_;
    Random whim_;
    std::map<std::string, int> presses_;
};

/// The objects of the world, leaving out the pieces that the player has placed, and the templates that they come from.
struct Census {
    std::size_t objects = 0;
    std::set<std::string> kinds;

    Census() {
        world().root().findIf(Search::everything, [this](const Object& object) {
            if (&object == &world().root() || object.findInParents<SavedObject>()) return false;
            ++objects;
            kinds.insert(object.templateName());
            return false;
        });
    }

    /// The scene with the same kinds of thing in it, such as the same map, character and vehicle.
    std::string setting() const {
        std::string setting = world().sceneName();
        for (const std::string& kind : kinds) setting += " " + kind;
        return setting;
    }
};

/// Counts the objects a while after a scene has loaded. Only a leak makes more of the same kinds than last time.
class GrowthWatch {
public:
    explicit GrowthWatch(std::uint64_t seed) : whim_(seed), loads_(world().sceneLoaded.connect([this] { arrive(); })) {}
    ~GrowthWatch() { world().sceneLoaded.disconnect(loads_); }

    /// Whether the hands should be kept still.
    bool settling() const { return arrived_.has_value(); }

    void look() {
        if (!arrived_ || gameTime().now(Pace::real) < *arrived_ + kSettling) return;
        arrived_.reset();
        const Census census;
        const auto [fewest, isFirst] = fewest_.try_emplace(census.setting(), census.objects);
        if (census.objects > fewest->second + kGrowthAllowed) {
            throw PlayError(
                fmt::format("{} has grown from {} objects to {}", world().sceneName(), fewest->second, census.objects));
        }
        fewest->second = std::min(fewest->second, census.objects);
    }

private:
    /// Half the time, since the hasty taps on a scene that is still opening find faults too.
    void arrive() {
        if (whim_.integer(0, 1)) {
            arrived_ = gameTime().now(Pace::real);
        } else {
            arrived_.reset();
        }
    }

    Random whim_;
    Signal<>::Id loads_;
    std::optional<double> arrived_;
    std::map<std::string, std::size_t> fewest_;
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
    GrowthWatch growth(player.options.seed);
    player.ignoreQuitting(true);
    double lastTappable = now();
    for (const double end = now() + seconds; now() < end;) {
        const std::vector<Widget*> tappable = tappableWidgets();
        if (!tappable.empty()) lastTappable = now();
        if (now() - lastTappable >= TestPlayer::kPatience) {
            throw PlayError(fmt::format("nothing could be tapped for {} s", TestPlayer::kPatience));
        }
        if (growth.settling()) {
            player.runFrame();
        } else {
            monkey.move(tappable);
        }
        growth.look();
        failOnDebt();
    }
    player.ignoreQuitting(false);
}

}  // namespace crumple
