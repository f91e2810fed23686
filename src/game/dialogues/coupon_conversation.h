#pragma once

#include "game/dialogues/conversation.h"

namespace crumple {

/// A coupon: keep it, or double it for a video.
class CouponConversation : public MyConversation {
protected:
    struct Lines {
        Line greeting, howToUse, preamble, use;
        Line doubleIt, doubleAside, doubleQuestion, save;
        Line doubleAtOnce, doubleAtOnceAside, doubleAtOnceQuestion, saveAtOnce;
    };

    static Chain tree(const Lines& lines);
};

}  // namespace crumple
