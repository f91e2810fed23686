/*
 * Checks that messages and snapshots come through encoding unchanged and that malformed ones are
 * refused. Handwritten cases break the rules on type, range and text, and random mutations then
 * look for input that is accepted but cannot be encoded and read again. Snapshots have a parser of
 * their own, tested for length and for finite numbers. The last test covers the cleaning of names,
 * whose limit counts characters as a reader sees them.
 */
#include "protocol/messages.h"

#include <gmock/gmock.h>

#include "protocol/snapshot.h"
#include "support/mutation.h"

namespace crumple {
namespace {

using namespace message;

std::string repeated(std::string_view text, std::size_t count) {
    std::string all;
    while (count-- > 0) all += text;
    return all;
}

// Fills the profile up to its limits. The emoji takes four bytes, the most that UTF-8 uses for one
// code point, and the map and skin are the last valid indexes, since the counts themselves are
// refused further down.
Profile largestProfile() {
    using namespace property;
    Profile profile{repeated("😀", kLongestNickname)};
    for (auto key : {kLoaded, kStart, kReady, kEnded}) profile.properties[key] = true;
    for (auto key : {kScore, kDamageScore, kAirScore, kFlipScore, kBoneScore, kTotalScore}) {
        profile.properties[key] = std::numeric_limits<int>::max();
    }
    profile.properties[kMap] = kMostMapVariants - 1;
    profile.properties[kSkin] = kMostCharacters - 1;
    // A whole number kept as a float. If encoding turned it into an integer, it would come back as
    // another type and the properties would no longer compare equal.
    for (auto key : {kAirTime, kFlips, kBones}) profile.properties[key] = 2.0f;
    for (auto key : {kStatus, kTitle}) profile.properties[key] = repeated("😀", kLongestStatus);
    return profile;
}

TEST(Messages, TheLargestFitADatagramAndKeepTheirTypes) {
    const std::string name = repeated("😀", kLongestRoomName);
    const auto request = decode<ToServer>(encode<ToServer>(CreateRoom{largestProfile(), name, 2}));
    ASSERT_TRUE(request);
    EXPECT_EQ(std::get<CreateRoom>(*request).profile.properties, largestProfile().properties);
    EXPECT_TRUE(decode<ToGame>(encode<ToGame>(RoomList{std::vector(kRoomsPerPage, RoomInfo{name, 1, 2})})));
}

TEST(Messages, AValueOfTheWrongTypeOrRangeIsRefused) {
    // The type counts as much as the value: a score of 1.0f is refused although it is whole, and
    // so is a ready flag given as 1 instead of true. The nickname of two raw bytes is an overlong
    // form, which is not valid UTF-8.
    const ToServer cases[] = {
        SetProperties{{{"unknown", 1}}},
        SetProperties{{{property::kScore, 1.0f}}},
        SetProperties{{{property::kScore, -1}}},
        SetProperties{{{property::kSkin, kMostCharacters}}},
        SetProperties{{{property::kMap, kMostMapVariants}}},
        SetProperties{{{property::kReady, 1}}},
        SetProperties{{{property::kAirTime, NAN}}},
        SetProperties{{{property::kStatus, std::string("a\nb")}}},
        JoinRoom{{"elevenchars"}, "room"},
        JoinRoom{{"\xc0\xaf"}, "room"},
        CreateRoom{{}, "", 2},
        CreateRoom{{}, "room", kLargestRoom + 1},
        Spawn{objectId(1, 1), "doll", {{INFINITY, 0}}},
        RemoteCall{objectId(1, 1), "destroy"},
    };
    // The loop variable refers into the array, so the subtraction gives the index of the failing
    // case.
    for (const ToServer& message : cases) EXPECT_FALSE(decode<ToServer>(encode(message))) << &message - cases;

    // One array header repeated to the full length allowed, so a decoder that followed it would
    // nest as deep as the message is long.
    EXPECT_FALSE(decode<ToServer>(std::vector<std::uint8_t>(kLargestMessage, 0x91))) << "arrays within arrays";
    const std::uint8_t hugeActor[] = {0x92, 5, 0x91, 0xcf, 0, 0, 0, 1, 0, 0, 0, 1};
    EXPECT_FALSE(decode<ToGame>(hugeActor));
}

TEST(Messages, AMutatedMessageIsRefusedOrIsAnotherValidOne) {
    const Snapshot snapshot{.object = 7, .bodyCount = 2, .sentAt = 3};
    const std::vector<std::uint8_t> samples[] = {
        encode<ToServer>(CreateRoom{largestProfile(), "room", 2}),
        encode<ToServer>(Spawn{objectId(1, 1), "doll", {{1, 2}, 3}}),
        encode<ToServer>(RemoteCall{objectId(1, 1), "SetKineMatic"}),
        encode<ToGame>(RoomList{{{"one", 1, 2}, {"two", 2, 2}}}),
        encode<ToGame>(PlayerEntered{1, 0, {"Ann", {{property::kScore, 5}}}}),
        {snapshot.bytes().begin(), snapshot.bytes().end()},
    };
    Random chance = mutationChance();
    int accepted = 0;
    // Refusal is always allowed. What is accepted has to encode into something the decoder accepts
    // again, so no value may get in that could not be passed on.
    const auto check = [&]<class Message>(const std::optional<Message>& message) {
        accepted += message.has_value();
        EXPECT_TRUE(!message || decode<Message>(encode(*message)));
    };
    for (int round = 0; round < kMutatedInputs; ++round) {
        const auto bytes = mutated(chance.pick(samples), chance);
        check(decode<ToServer>(bytes));
        check(decode<ToGame>(bytes));
        const auto bodies = Snapshot::parse(bytes);
        // A snapshot that parses must give back exactly the bytes it came from, with nothing
        // dropped or filled in.
        EXPECT_TRUE(!bodies || std::ranges::equal(bodies->bytes(), bytes));
    }
    // If every mutation were refused, the checks above would all pass without testing a thing.
    // Both directions add to this count; snapshots do not.
    EXPECT_GT(accepted, 100) << "the mutations never reached the fields";
}

TEST(Messages, ASnapshotMustBeWholeAndFinite) {
    Snapshot snapshot{.object = 7, .bodyCount = 15, .sentAt = 3};
    // Index 14 is the last of the 15 bodies, so a parser that stopped short would lose this value,
    // and would miss the NAN put there later.
    snapshot.bodies[14].pose.rotation = 90;
    EXPECT_EQ(Snapshot::parse(snapshot.bytes()).value().bodies[14].pose.rotation, 90);
    // One byte short is enough to be refused.
    EXPECT_FALSE(Snapshot::parse(snapshot.bytes().first(snapshot.bytes().size() - 1)));
    snapshot.bodies[14].velocity.y = NAN;
    EXPECT_FALSE(Snapshot::parse(snapshot.bytes()));
}

TEST(Names, AreCutBetweenCharactersAsAReaderSeesThemAndLoseWhatCannotBeShown) {
    struct Case {
        const char* typed;
        std::size_t longest;
        const char* clean;
    };
    // The joined family counts as one character: after nine letters it is the tenth and stays
    // whole, after ten it goes as a whole and is never cut inside.
    const Case cases[] = {
        {"añ中😀z", 4, "añ中😀"},
        {"a\n\xff\xed\xa0\x80 b\xe4\xb8", 10, "a b"},
        {"abcdefghi👨‍👩‍👧", 10, "abcdefghi👨‍👩‍👧"},  // a family, joined
        {"abcdefghij👨‍👩‍👧", 10, "abcdefghij"},
        {"abcdefghi1\u20e3", 10, "abcdefghi1\u20e3"},    // a keycap
        {"abcdefghi👍🏽", 10, "abcdefghi👍🏽"},  // a skin tone
        {"กำab", 2, "กำa"},                              // Thai, with its vowel sign
        {"ae\u0301\u0302x", 2, "ae\u0301\u0302"},        // combining marks
        {"👨‍👩‍👧‍👦👨‍👩‍👧‍👦", 10,
         "👨‍👩‍👧‍👦"},     // no more bytes than ten simple characters
        {"\u202eevil\u202c", 10, "evil"},  // a right-to-left override
        {"ab\u2066c\u2069", 10, "abc"},
        {"   ", 10, ""},
        {"\u200b\u200d\u3164\u00a0\u2060", 10, ""},  // invisible, and format characters
        {"\u0301", 10, ""},
        {"", 10, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(cleanName(c.typed, c.longest), c.clean);
        // Whatever cleanName() gives must pass isCleanName() under the same limit, and that
        // includes the empty results.
        EXPECT_TRUE(isCleanName(c.clean, c.longest));
    }
}

}  // namespace
}  // namespace crumple
