/*
 * Runs the monkey command in a round and again after a restart, once for each of three customers
 * who differ in coins and in what comes of adverts.
 */
#include "support/game_test.h"

namespace crumple {
namespace {

struct Customer {
    const char* name;
    int coins;
    const char* adverts;

    // PrintToStringParamName builds test names from this, so a name may hold only letters, digits
    // and underscores.
    friend void PrintTo(const Customer& customer, std::ostream* out) { *out << customer.name; }
};

class Monkey : public GameTest, public testing::WithParamInterface<Customer> {};

TEST_P(Monkey, FindsNoFaultInTheMenusOrInARound) {
    play(fmt::format("give _fistho 1\ngive COIN {}\nadverts {}", GetParam().coins, GetParam().adverts));
    enterRound();
    play("monkey 120");
    restart();
    play(fmt::format("adverts {}\nmonkey 120", GetParam().adverts));
}

INSTANTIATE_TEST_SUITE_P(, Monkey,
                         testing::Values(Customer{"Rich", 1'000'000, "finished"}, Customer{"Thrifty", 2500, "skipped"},
                                         Customer{"Poor", 0, "unavailable"}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace crumple
