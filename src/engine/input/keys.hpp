// Key codes as the game names them: Windows virtual-key numbers, whatever the host system.
// Backends translate their own key symbols into these; game code and replay scripts use them
// directly, or by the short lower-case names below.
#pragma once

#include <string>
#include <string_view>

namespace engine::key {

// Every code lies in 0..max_code; Input keeps one state slot per code.
constexpr int max_code = 255;
constexpr int none = 0;

constexpr int backspace = 8, tab = 9, enter = 13, shift = 16, control = 17, alt = 18;
constexpr int escape = 27, space = 32, page_up = 33, page_down = 34, end = 35, home = 36;
constexpr int left = 37, up = 38, right = 39, down = 40, insert = 45, del = 46;
constexpr int digit0 = 48;  // '0'..'9' are 48..57
constexpr int a = 65, b = 66, c = 67, d = 68, e = 69, f = 70, g = 71, h = 72, i = 73, j = 74,
              k = 75, l = 76, m = 77, n = 78, o = 79, p = 80, q = 81, r = 82, s = 83, t = 84,
              u = 85, v = 86, w = 87, x = 88, y = 89, z = 90;
constexpr int f1 = 112;  // F1..F12 are 112..123
constexpr int f2 = 113, f3 = 114, f4 = 115, f5 = 116, f6 = 117, f7 = 118, f8 = 119, f9 = 120,
              f10 = 121, f11 = 122, f12 = 123;

constexpr int digit(int n) { return digit0 + n; }
constexpr int letter(char ch) { return ch >= 'a' && ch <= 'z' ? a + (ch - 'a') : a + (ch - 'A'); }
constexpr int function(int n) { return f1 + n - 1; }  // function(1) is F1

}  // namespace engine::key

namespace engine {

// Case-insensitive: "left", "enter", "f11", "z", "7", "pagedown" ...; -1 when unknown.
int key_from_name(std::string_view name);
// The lower-case name that key_from_name reads back; "" for a code without a name.
std::string key_name(int code);

}  // namespace engine
