// A gamepad's buttons and axes by the numbers Input takes them under, SDL's game-controller
// numbers whatever the backend, and the names SDL's mapping lines give them, which replay
// scripts use too.
#pragma once

#include <string_view>

namespace engine::pad {

namespace button {
constexpr int a = 0, b = 1, x = 2, y = 3, back = 4, guide = 5, start = 6, left_stick = 7,
              right_stick = 8, left_shoulder = 9, right_shoulder = 10, dpad_up = 11, dpad_down = 12,
              dpad_left = 13, dpad_right = 14;
}  // namespace button
namespace axis {
constexpr int left_x = 0, left_y = 1, right_x = 2, right_y = 3, left_trigger = 4, right_trigger = 5;
}  // namespace axis

// In any case: SDL's names ("a", "back", "leftshoulder", "dpup" ...), "select" for back, or a
// number below Input::gamepad_buttons; -1 otherwise.
int button_from_name(std::string_view name);
// In any case: "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger", or a number
// below Input::gamepad_axes; -1 otherwise.
int axis_from_name(std::string_view name);

}  // namespace engine::pad
