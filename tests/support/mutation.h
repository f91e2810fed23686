#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "engine/base/random.h"

namespace crumple {

constexpr int kMutatedInputs = 100'000;

/// The same samples on every run, unless `--gtest_shuffle --gtest_random_seed=N` asks for others.
inline Random mutationChance() {
    return Random(1 + testing::UnitTest::GetInstance()->random_seed());
}

/// Damages a string or a vector of bytes in one to three places, as noise or a hostile hand might.
template <class Input>
Input mutated(Input input, Random& chance) {
    // Chance alone would hardly ever spell these.
    constexpr std::string_view kAwkward[] = {"-",    "0",  "nan", "1e39", "2147483648", "99999999999999999999",
                                             "null", "[]", "/",   "../",  "\n",         "\xff\xff\xff\xff"};
    enum Change { kOverwrite, kCopy, kInsert, kErase, kTruncate };
    constexpr Change kOdds[] = {kOverwrite, kOverwrite, kOverwrite, kCopy, kCopy, kInsert, kInsert, kErase, kTruncate};

    const auto anywhere = [&] { return input.begin() + chance.integer(0, static_cast<int>(input.size()) - 1); };
    for (int changes = chance.integer(1, 3); changes > 0 && !input.empty(); --changes) {
        const auto place = anywhere();
        switch (chance.pick(kOdds)) {
            case kOverwrite: *place = static_cast<typename Input::value_type>(chance.integer(0, 255)); break;
            case kCopy: *place = *anywhere(); break;
            case kErase: input.erase(place); break;
            case kTruncate: input.erase(place, input.end()); break;
            case kInsert: {
                const std::string_view word = chance.pick(kAwkward);
                input.insert(place, word.begin(), word.end());
            }
        }
    }
    return input;
}

}  // namespace crumple
