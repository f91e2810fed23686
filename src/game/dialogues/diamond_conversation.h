/*
 * Declares the dialogue shared by the three diamonds, with the data that sets them apart kept in
 * Diamond and the words kept in Lines.
 */
#pragma once

#include "game/dialogues/conversation.h"

namespace crumple {

// A declaration is enough here, as the header only names a pointer to one of its methods.
class DataManager;

/// A diamond: take its coins, double them for a video, or close.
class DiamondConversation : public MyConversation {
protected:
    struct Diamond {
        int coins;
        // A reference, so it can still be set through a const Diamond.
        RunLong<bool>& videoRequest;
        void (DataManager::*remove)(int);
    };
    static const Diamond kPurple;
    static const Diamond kBlue;
    static const Diamond kRed;

    struct Lines {
        Line greeting, howToUse, preamble, worth;
        Line convert, convertAside, convertQuestion, doubleIt, videoQuestion, back;
        Line convertAtOnce, convertAtOnceQuestion, close;
        // A language can override either pause; one that doesn't gets 0.3 here and 0.5 before or
        // after worth, as Write applies it.
        float preamblePause = kPause;
        float worthPause = kLongPause;
    };

    // The diamond must outlive the returned chain, which refers to it.
    static Chain tree(const Diamond& diamond, const Lines& lines);

private:
    static void ConvertCoin(const Diamond& diamond);
};

}  // namespace crumple
