/*
 * Checks that a badge's disc shows just while its count has text. Each change is followed by a
 * frame, in which the disc catches up with the text.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/rules_test.h"

namespace crumple {
namespace {

using CountBadge = RulesTest;

TEST_F(CountBadge, ShowsItsDiscOnlyOnceSomethingIsWrittenOnIt) {
    Object& badge = spawn("children: [{use: ui/badge, id: badge}]");
    Object& disc = *badge.findChild("badge");
    runFrames();
    EXPECT_FALSE(disc.get<Image>().enabled());

    disc.findChild("count")->get<Text>().text = "10";
    runFrames();
    EXPECT_TRUE(disc.get<Image>().enabled());

    disc.findChild("count")->get<Text>().text.clear();
    runFrames();
    EXPECT_FALSE(disc.get<Image>().enabled());

    // The tick has had nothing written on it and still shows, so it must not follow the badge's
    // rule.
    Object& tick = spawn("children: [{use: economy/tick, id: tick}]");
    runFrames();
    EXPECT_TRUE(tick.findChild("tick")->get<Image>().enabled());
}

}  // namespace
}  // namespace crumple
