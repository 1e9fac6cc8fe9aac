// The device-kind tests that pick between touch, pad and keyboard behaviour, the phones' key
// remapping while a pad is chosen, and the rectangle test of taps.
#pragma once

namespace game {

// 1 on Android or iOS, whatever the input device.
double dvs_is_mobile_raw();
// Always 0: tapping things in the world does nothing; touch mode acts through the touch pad.
double dvs_is_mobile();
// Phones only. In touch mode the remapping is cleared; while a pad is chosen the phone's own
// keys (Z, X, C, A, S, D, Esc, Enter, F1..F6, Backspace) all act as "1", which nothing handles.
void dvs_remap_keys();
// 1 when the pointer, in room coordinates, lies strictly inside the rectangle.
double dentro(double x1, double y1, double x2, double y2);

}  // namespace game
