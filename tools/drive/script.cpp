/*
 * Plays a script against the game, one line at a time. The first word of a line picks a row of
 * `kCommands`, which names the `Turn` method to run. That method takes its arguments off `words`,
 * from the front or, where a name may hold spaces, from the end, and drives the player with them.
 * Words left over, or an error that the game has logged, then fail the line. A failure leaves as a
 * `PlayError` with the script's name, the line and what the screen shows.
 */
#include "drive/script.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>

#include "app/app.h"
#include "drive/monkey.h"
#include "drive/sight.h"
#include "drive/test_player.h"
#include "drive/words.h"
#include "engine/base/parse.h"
#include "engine/graphics/screen.h"
#include "engine/physics/physics.h"
#include "services/adverts/scripted_adverts.h"

namespace crumple {
namespace {

/// The row of a table that a word names.
template <class Row, std::size_t N>
const Row& choose(const Row (&table)[N], std::string_view word) {
    const Row* row = std::ranges::find(table, word, &Row::name);
    if (row != std::end(table)) return *row;
    std::string names;
    for (const Row& other : table) names += fmt::format("{}{}", names.empty() ? "" : ", ", other.name);
    throw PlayError(fmt::format("'{}' is not one of {}", word, names));
}

// The order of the attempts decides the stored type. A whole number would also pass as a float, so
// int goes first: 5 is kept as an int, 2.5 as a float, and what is neither as a string.
Preference parsePreference(std::string_view text) {
    if (const auto whole = parseNumber<int>(text)) return *whole;
    if (const auto real = parseNumber<float>(text)) return *real;
    return std::string(text);
}

std::string printPreference(std::string_view key) {
    const Preference* value = preferences().find(key);
    return value ? std::visit([](const auto& held) { return fmt::format("{}", held); }, *value) : "";
}

/// As in the game, an absent key reads as 0.
bool preferenceIs(std::string_view key, std::string_view wanted) {
    const Preference* value = preferences().find(key);
    // Text that is no number parses to nothing, which does not equal 0, so an absent key matches
    // "0" and "0.0" but not "abc".
    if (!value) return parseNumber<float>(wanted) == 0;
    // A float is compared by value, so "0.50" matches 0.5. The other types go by their printed
    // form, so an int 5 does not match "5.0".
    if (const float* real = std::get_if<float>(value)) return parseNumber<float>(wanted) == *real;
    return printPreference(key) == wanted;
}

/// One command being carried out.
struct Turn {
    TestPlayer& player;
    Words words;
    std::ostream& output;

    void give() {
        if (player.app().launched()) throw PlayError("give must come before the first frame");
        const std::string_view key = words.next();
        preferences().set(key, parsePreference(words.rest()));
    }

    void wait() { player.wait(words.seconds()); }

    void until() {
        struct Condition {
            std::string_view name;
            void (Turn::*await)();
        };
        constexpr Condition kConditions[] = {{"scene", &Turn::untilScene},
                                             {"tappable", &Turn::untilTappable},
                                             {"text", &Turn::untilText},
                                             {"pref", &Turn::untilPreference}};
        (this->*choose(kConditions, words.next()).await)();
    }

    void untilScene() {
        const std::string_view name = words.rest();
        if (!player.runUntil([&] { return world().sceneName() == name; })) throw PlayError("the scene never came");
    }

    void untilTappable() {
        const std::string_view action = words.rest();
        if (!player.runUntil([&] { return findTappable(action); })) throw PlayError(whyNotTappable(action));
    }

    void untilText() {
        const std::string_view text = words.rest();
        if (!player.runUntil([&] { return showsText(text); })) throw PlayError("the text never showed");
    }

    void untilPreference() {
        const std::string_view key = words.next();
        const std::string_view value = words.rest();
        if (!player.runUntil([&] { return preferenceIs(key, value); })) {
            throw PlayError(fmt::format("still {}={}", key, printPreference(key)));
        }
    }

    void tap() {
        // The index has to come off the end before `rest` takes all that remains as the action.
        // "Menu.play 2" presses the third such widget, since counting starts at 0.
        const int index = words.takeIndex();
        player.press(words.rest(), index, 0);
    }

    void hold() {
        // Taken from the end, so that the action before it may hold spaces, as in an argument.
        const float seconds = words.takeLast().seconds();
        player.press(words.rest(), 0, seconds);
    }

    // The braces fix the order, x before y. Arguments of an ordinary call could be read in either
    // order.
    Vec2 point() { return player.onScreen({words.fraction(), words.fraction()}); }

    void touch() {
        const Vec2 place = point();
        player.drag(place, place, 0);
    }

    void drag() {
        // Both points are read in statements of their own, because each takes words off the same
        // line and the start must come first.
        const Vec2 from = point();
        const Vec2 to = point();
        player.drag(from, to, words.seconds());
    }

    void type() { player.type(std::string(words.rest())); }
    void back() { player.pressBack(); }
    void background() { player.visitBackground(); }

    void adverts() {
        struct Outcome {
            std::string_view name;
            std::optional<AdvertResult> result;
        };
        constexpr Outcome kOutcomes[] = {{"finished", AdvertResult::finished},
                                         {"skipped", AdvertResult::skipped},
                                         {"failed", AdvertResult::failed},
                                         {"unavailable", std::nullopt}};
        // The setting lives in the player's present `ScriptedAdverts`, which a restart replaces
        // with a new one.
        player.adverts().outcome = choose(kOutcomes, words.next()).result;
    }

    void pref() {
        const std::string_view key = words.rest();
        output << key << '=' << printPreference(key) << '\n';
    }

    void ui() { output << describeScreen(); }
    void layout() { output << describeLayout(); }

    void stats() {
        output << fmt::format("objects {}\nbodies {}\nroutines {}\ntime_scale {}\n", world().objectCount(),
                              physics().bodyCount(), world().routineCount(), gameTime().scale());
    }

    void shot() {
        const std::filesystem::path file = words.rest();
        // A bare file name has no folder to create.
        if (file.has_parent_path()) create_directories(file.parent_path());
        player.launch();
        std::ofstream picture(file, std::ios::binary);
        // Without the flush, a failed write might come to light only when the stream closes, after
        // this check.
        if (!(picture << screen().capture().toPng() << std::flush)) throw PlayError("cannot write " + file.string());
    }

    void monkey() { monkeyAround(player, words.seconds()); }
};

struct Command {
    // `kNothing` lets a command run before the first frame. `give` depends on it, since launching
    // the game first would make it fail.
    enum Needs { kNothing, kRunningGame };

    std::string_view name;
    void (Turn::*run)();
    Needs needs = kRunningGame;
};

constexpr Command kCommands[] = {
    {"give", &Turn::give, Command::kNothing},
    {"wait", &Turn::wait, Command::kNothing},
    {"until", &Turn::until},
    {"tap", &Turn::tap},
    {"hold", &Turn::hold},
    {"touch", &Turn::touch},
    {"drag", &Turn::drag},
    {"type", &Turn::type},
    {"back", &Turn::back},
    {"background", &Turn::background},
    {"adverts", &Turn::adverts, Command::kNothing},
    {"pref", &Turn::pref, Command::kNothing},
    {"ui", &Turn::ui},
    {"layout", &Turn::layout},
    {"stats", &Turn::stats},
    {"shot", &Turn::shot},
    {"monkey", &Turn::monkey},
};

void carryOut(Turn turn) {
    // A blank line, or one that holds only a comment, does nothing and does not launch the game.
    if (turn.words.empty()) return;
    const Command& command = choose(kCommands, turn.words.next());
    if (command.needs == Command::kRunningGame) {
        turn.player.launch();
        // A command during which the game quits can still succeed. It is the next one needing a
        // running game that fails.
        if (turn.player.hasQuit()) throw PlayError("the game has quit");
    }
    (turn.*command.run)();
    // Checked only now, because each command decides how many words it takes. One with too many
    // has therefore already acted when it fails.
    turn.words.end();
    // Catches what was logged outside a frame, since `runFrame` checks only at its own end.
    turn.player.failOnLoggedError();
    turn.output.flush();
}

}  // namespace

void runScript(TestPlayer& player, std::istream& script, std::string_view name, std::ostream& output) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            // `Words` keeps views into `line`, so the turn must be over before the next line is
            // read into it.
            carryOut({player, Words(line), output});
        } catch (const std::exception& failure) {
            const std::string screen = player.app().launched() ? "\nOn the screen:\n" + describeScreen() : "";
            throw PlayError(fmt::format("{}:{}: {}: {}{}", name, number, line, failure.what(), screen));
        }
    }
}

}  // namespace crumple
