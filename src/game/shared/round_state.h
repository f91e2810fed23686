#pragma once

#include "engine/base/run_long.h"

namespace crumple {

/// What the screens of the game tell one another. It lasts for the whole run; scene loads do not reset it.
struct BadLogic {
    /// Force factor of a rider's ejection.
    static constexpr float powerEject = 4000;

    static inline RunLong<int> nameMap;   ///< Index of the chosen map.
    static inline RunLong<bool> playing;  ///< From the launch press to the end of the round or the next reset.
    static inline RunLong<bool> pause;    ///< The pause menu or the end panel is up, and owns the time scale.

    static inline RunLong<bool> isHaveRocket;  ///< The placed map has a rocket launcher.
    static inline RunLong<bool> isHaveCanon;
    static inline RunLong<bool> isUsedUnlockMap;  ///< The next round scene places a bonus map, once.

    static inline RunLong<bool> isPlayCustomize;  ///< A custom map is being played in the editor's scene.
    static inline RunLong<bool> isEditCustom;     ///< The editor's scene opens for editing.
    static inline RunLong<bool> FinishDraw;

    // Each asks for its reward when the next rewarded video finishes.
    static inline RunLong<bool> isWatchVideoDiamond1;
    static inline RunLong<bool> isWatchVideoDiamond2;
    static inline RunLong<bool> isWatchVideoDiamond3;
    static inline RunLong<bool> isWatchVideoDiscount;
    static inline RunLong<bool> isWatchVideoFreeOpen;
    static inline RunLong<bool> isWatchForPlayCustom;
};

}  // namespace crumple
