#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace crumple {

/// A shape of screen that the layout has to serve, with a language of long words, right-to-left writing or wide
/// characters.
struct Sweep {
    int width, height;
    const char* language;

    friend void PrintTo(const Sweep& sweep, std::ostream* out) {
        *out << sweep.width << 'x' << sweep.height << ' ' << sweep.language;
    }
};

inline std::vector<Sweep> sweeps() {
    std::vector<Sweep> all;
    for (const auto [width, height] :
         {std::pair{2340, 1080}, {2160, 1080}, {1280, 768}, {1030, 720}, {1024, 768}, {1280, 800}, {2560, 1600}}) {
        for (const char* language : {"English", "German", "Russian", "Arabic", "Japanese"})
            all.push_back({width, height, language});
    }
    return all;
}

inline std::string sweepName(const testing::TestParamInfo<Sweep>& sweep) {
    return fmt::format("{}x{}_{}", sweep.param.width, sweep.param.height, sweep.param.language);
}

/// With CRUMPLE_SWEEP_SHOTS set to a folder, the command that leaves a picture of the screen there, for a person to
/// look at; otherwise nothing.
inline std::string sweepShot(const Sweep& shape, const std::string& screen) {
    const char* folder = std::getenv("CRUMPLE_SWEEP_SHOTS");
    if (!folder) return "";
    std::string name = fmt::format("{}x{} {} {}", shape.width, shape.height, shape.language, screen);
    std::ranges::replace(name, ',', ' ');
    return fmt::format("shot {}/{}.png", folder, name);
}

/// The lines of the test player's `layout` that show a fault: a widget cut by the screen's edge or covered, something
/// in the world that a widget covers, and a text that is clipped or drawn over another. Of the items of a list that
/// scrolls sideways, bound to `scrolled`, only those at the end that it has been scrolled to count: the others may run
/// off the screen or under a button beside the list.
inline std::string layoutFaults(const std::string& layout, const Sweep& shape, std::string_view scrolled = {},
                                bool toTheEnd = false) {
    // Within half a pixel of the edge counts as on the screen.
    const float slack = 0.5f / static_cast<float>(std::min(shape.width, shape.height));
    struct Tappable {
        std::string line, action;
        float x = 0, y = 0, w = 0, h = 0;
    };
    std::vector<Tappable> tappables;
    std::istringstream lines(layout);
    std::string faults;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("text ") && (line.ends_with(" clipped") || line.find(" overlapping ") != line.npos))
            faults += line + '\n';
        // Something in the world may leave the screen as the view moves, but a finger must reach it where it shows.
        if (line.starts_with("world ") && line.find(" covered by ") != line.npos) faults += line + '\n';
        if (!line.starts_with("tappable ")) continue;
        Tappable& tappable = tappables.emplace_back(line);
        std::istringstream(line.substr(9)) >> tappable.action >> tappable.x >> tappable.y >> tappable.w >> tappable.h;
    }
    const auto endOf = [&](const Tappable& item) { return toTheEnd ? item.x + item.w : -item.x; };
    float listEnd = -INFINITY;
    for (const Tappable& item : tappables) {
        if (item.action == scrolled) listEnd = std::max(listEnd, endOf(item));
    }
    for (const Tappable& item : tappables) {
        if (item.action == scrolled && endOf(item) < listEnd - 0.01f) continue;
        // A backdrop that closes a panel when touched may reach past the edges.
        const bool backdrop = item.x <= 0 && item.y <= 0 && item.x + item.w >= 1 && item.y + item.h >= 1;
        const bool offScreen =
            item.x < -slack || item.y < -slack || item.x + item.w > 1 + slack || item.y + item.h > 1 + slack;
        if ((offScreen && !backdrop) || item.line.find(" covered by ") != item.line.npos) faults += item.line + '\n';
    }
    return faults;
}

}  // namespace crumple
