// The input translator GamePadMaper (its fields, which the player reads every frame; it
// translates nothing), the pad-field reset every input-taking object does, and the touch pad's
// making.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

class GamePadMaper : public engine::Instance {
    ENGINE_KIND(GamePadMaper, engine::Instance)
  public:
    GamePadMaper() { persistent = true; }
    double _gamepad = 0;   // a pad is in use
    double gpagn = -1;     // its number
    double _joystick = 0;  // a desktop joystick is in use
    void on_draw() override {}
};

// An object's own idea of the input device, which check_gamepad resets.
struct PadFields {
    double gpagn = -1, _gamepad = 0, _joystick = 0;
};
template <class T>
void check_gamepad(T& caller) {
    caller.gpagn = -1;
    caller._gamepad = 0;
    caller._joystick = 0;
}

// 1 in touch mode: on a phone system with no hardware pad chosen.
double dvs_is_mobile_new();
// In touch mode, the touch pad objScreenPad when there is none; nothing elsewhere.
void create_gpad();

}  // namespace game
