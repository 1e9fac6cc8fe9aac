// What the pause and the game-over screens share on their alarms: the option marker blinks every
// 40 frames, and an option tapped on a phone presses Z on its own screen 10 frames later, so a
// tap and a key take the same path. Each screen names its own two alarms.
#pragma once

#include "engine/core/instance.hpp"
#include "engine/core/runtime.hpp"
#include "engine/input/keys.hpp"

namespace game {

inline constexpr int kChoiceBlinkFrames = 40, kChoiceTapDelay = 10;

// Alarm `n` of a choice screen whose blink and tap alarms are `blink` and `tap`.
inline void choice_alarm(engine::Instance& screen, int n, int blink, int tap, double& sub,
                         double& target_pressed) {
    if (n == blink) {
        sub = 1 - sub;
        screen.alarm[blink] = kChoiceBlinkFrames;
    } else if (n == tap) {
        target_pressed = 0;
        engine::rt().perform_key(screen, engine::key::z, true);
    }
}

}  // namespace game
