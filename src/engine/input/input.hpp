// What the player did this frame: keyboard, mouse, touch and gamepads, fed by a platform
// backend (or a replay script) as events arrive and read by the frame loop and game code.
// Choices the runtime leaves open:
// - Key codes outside 0..255, touch points outside 0..4, gamepad slots outside 0..7, buttons
//   outside 0..31, axes outside 0..7 and mouse buttons outside 0..7 are ignored.
// - The remap table applies when a key goes down; its release goes to the key it was pressed
//   as, so changing the table while a key is held leaves nothing stuck. Several raw keys may
//   act as one key: it goes down with the first of them and up with the last.
// - A press of a key already held, or a release of a key not held, is no event.
// - A key pressed and released inside one frame is both pressed and released that frame (and
//   two events); held reflects the state after the last event.
// - Mouse buttons use SDL's numbers (1 left, 2 middle, 3 right).
// - Gamepad axes are clamped to -1..1 (not-a-number reads as 0); a lost pad reads as idle.
// - Connecting a slot that is already connected only renews its description (no event).
// - A touch region is a rectangle in touch coordinates, its left and top edges inside and its
//   right and bottom edges outside. It holds its key (not remapped) while any touch point that
//   is down lies inside it, with the press and release events the keyboard would give; it is
//   tested whenever a point, the region list or a region changes, so a region added under a
//   finger goes down at once and a removed region lets its key go.
// - A quiet hold (an on-screen stick's) makes a key read as held, with no event and no
//   pressed or released edge: the control that holds it sends its own presses and releases to
//   whom it chooses.
// - Holds add up: a key is held while a raw key, a region or a quiet hold holds it; its press
//   event comes with the first hold and its release with the last, none when that one is quiet.
#pragma once

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "engine/input/keys.hpp"

namespace engine {

struct KeyEvent {
    int key;
    bool pressed;  // true: press, false: release
    bool operator==(const KeyEvent&) const = default;
};
struct GamepadEvent {
    int slot;
    bool found;  // true: discovered, false: lost
    bool operator==(const GamepadEvent&) const = default;
};

namespace mouse_button_id {
constexpr int left = 1, middle = 2, right = 3;
}

class Input {
  public:
    static constexpr int key_slots = key::max_code + 1;
    static constexpr int touch_points = 5;
    static constexpr int gamepad_slots = 8;
    static constexpr int gamepad_buttons = 32;
    static constexpr int gamepad_axes = 8;
    static constexpr int mouse_buttons = 8;

    Input();

    // Fed by a backend (or a replay script) as events arrive.
    void key_down(int raw_key);
    void key_up(int raw_key);
    void mouse_move(double x, double y);  // screen coordinates
    void mouse_button(int button, bool down);
    void touch(int point, bool down, double x, double y);  // a held point moves with down = true

    void gamepad_connect(int slot, std::string description);
    void gamepad_disconnect(int slot);
    void gamepad_button(int slot, int button, bool down);
    void gamepad_axis(int slot, int axis, double value);  // -1..1

    // Called by the frame loop after the frame: clears this frame's events and edge flags.
    void end_frame();

    const std::vector<KeyEvent>& key_events() const { return key_events_; }
    const std::vector<GamepadEvent>& gamepad_events() const { return gamepad_events_; }

    bool key_held(int key) const;
    bool key_pressed(int key) const;
    bool key_released(int key) const;
    int last_key() const { return last_key_; }

    void remap(int from, int to);  // a raw key 'from' acts as 'to'
    void clear_remap();

    int gamepad_count() const;  // pads connected now
    bool gamepad_connected(int slot) const;
    std::string gamepad_description(int slot) const;  // "" when not connected
    bool gamepad_held(int slot, int button) const;
    bool gamepad_pressed(int slot, int button) const;
    bool gamepad_released(int slot, int button) const;
    double gamepad_axis_value(int slot, int axis) const;

    double mouse_x() const { return mouse_x_; }
    double mouse_y() const { return mouse_y_; }
    bool mouse_held(int button) const;
    bool mouse_pressed(int button) const;
    bool mouse_released(int button) const;

    bool touch_held(int point) const;
    bool touch_pressed(int point) const;
    bool touch_released(int point) const;
    double touch_x(int point) const;
    double touch_y(int point) const;

    // Returns the region's id, never reused.
    int add_touch_region(double x, double y, double width, double height, int key);
    void remove_touch_region(int id);
    bool touch_region_held(int id) const;
    void hold_quietly(int key, bool down);

  private:
    // Down/pressed/released flags for one family of buttons.
    template <std::size_t N>
    struct Edges {
        std::bitset<N> held, pressed, released;
        void set(std::size_t i, bool down);
        void clear_edges() { pressed.reset(), released.reset(); }
    };
    struct Pad {
        bool connected = false;
        std::string description;
        Edges<gamepad_buttons> buttons;
        std::array<double, gamepad_axes> axes{};
    };
    struct TouchPoint {
        double x = 0, y = 0;
    };

    struct TouchRegion {
        int id;
        double x, y, width, height;
        int key;
        bool held = false;
    };

    const Pad* pad(int slot) const;
    Pad* pad(int slot);
    void hold(int key, bool with_event);
    void let_go(int key, bool with_event);
    void refresh_touch_regions();

    std::array<int, key_slots> remap_{};
    std::array<int, key_slots> pressed_as_{};  // raw key -> key it went down as, -1 when up
    std::array<int, key_slots> hold_count_{};  // key -> how many raw keys hold it
    Edges<key_slots> keys_;
    std::vector<KeyEvent> key_events_;
    int last_key_ = key::none;

    double mouse_x_ = 0, mouse_y_ = 0;
    Edges<mouse_buttons> mouse_;

    Edges<touch_points> touch_;
    std::array<TouchPoint, touch_points> touch_pos_{};
    std::vector<TouchRegion> regions_;
    int next_region_id_ = 1;
    std::bitset<key_slots> quiet_;

    std::array<Pad, gamepad_slots> pads_{};
    std::vector<GamepadEvent> gamepad_events_;
};

}  // namespace engine
