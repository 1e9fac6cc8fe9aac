// Input state: edge flags are set as events arrive and cleared only at the frame boundary, so
// a press and release within one frame stay visible to the whole of that frame.
#include "engine/input/input.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace engine {
namespace {

constexpr bool in_range(int value, int count) { return value >= 0 && value < count; }

}  // namespace

template <std::size_t N>
void Input::Edges<N>::set(std::size_t i, bool down) {
    // A repeated state raises no edge. Setting one edge leaves the other alone, so a quick tap
    // shows both.
    if (held[i] == down) return;
    held[i] = down;
    (down ? pressed : released)[i] = true;
}

Input::Input() {
    clear_remap();
    // Zero is a valid key, so without this fill each raw key would seem to be down already, as key
    // 0.
    pressed_as_.fill(-1);
}

void Input::key_down(int raw_key) {
    // A raw key still down is skipped, so repeated downs add one hold, which the single key_up()
    // can undo.
    if (!in_range(raw_key, key_slots) || pressed_as_[raw_key] >= 0) return;
    const int key = remap_[raw_key];
    pressed_as_[raw_key] = key;
    hold(key, true);
}

void Input::key_up(int raw_key) {
    if (!in_range(raw_key, key_slots) || pressed_as_[raw_key] < 0) return;
    // Releases the key stored at press time, not the one in remap_ now: with 65 mapped to 66 at
    // the press, 66 is let go even if the table has since been cleared. The exchange also marks
    // the raw key as up.
    let_go(std::exchange(pressed_as_[raw_key], -1), true);
}

void Input::hold(int key, bool with_event) {
    // Only the step from 0 to 1 changes the key. A raw key and then a region on one key count 1, 2
    // and give a single press event.
    if (hold_count_[key]++ > 0) return;
    if (!with_event) {
        // Written directly, since set() would raise the pressed edge.
        keys_.held[key] = true;
        return;
    }
    keys_.set(key, true);
    key_events_.push_back({key, true});
    last_key_ = key;
}

// Each call must match an earlier hold() of the same key, or the count goes below zero. The last
// holder decides whether there is an event: if a quiet hold comes first, a raw key joins and the
// quiet hold ends, the raw key's release still gives a release event.
void Input::let_go(int key, bool with_event) {
    if (--hold_count_[key] > 0) return;
    if (!with_event) {
        keys_.held[key] = false;
        return;
    }
    keys_.set(key, false);
    key_events_.push_back({key, false});
}

void Input::mouse_move(double x, double y) {
    mouse_x_ = x;
    mouse_y_ = y;
}

void Input::mouse_button(int button, bool down) {
    if (in_range(button, mouse_buttons)) mouse_.set(button, down);
}

void Input::touch(int point, bool down, double x, double y) {
    if (!in_range(point, touch_points)) return;
    touch_pos_[point] = {x, y};
    // A move repeats down = true, which set() ignores, so only the position changes. The regions
    // are tested after both are stored.
    touch_.set(point, down);
    refresh_touch_regions();
}

int Input::add_touch_region(double x, double y, double width, double height, int key) {
    // Ids start at 1, so 0 can mean that no region was made.
    if (!in_range(key, key_slots)) return 0;
    regions_.push_back({next_region_id_, x, y, width, height, key});
    refresh_touch_regions();
    return next_region_id_++;
}

void Input::remove_touch_region(int id) {
    const auto it = std::find_if(regions_.begin(), regions_.end(),
                                 [id](const TouchRegion& r) { return r.id == id; });
    if (it == regions_.end()) return;
    // The region's hold must be given back before the region is erased, or its count would keep
    // the key down.
    if (it->held) let_go(it->key, true);
    regions_.erase(it);
}

bool Input::touch_region_held(int id) const {
    return std::any_of(regions_.begin(), regions_.end(),
                       [id](const TouchRegion& r) { return r.id == id && r.held; });
}

void Input::refresh_touch_regions() {
    for (TouchRegion& r : regions_) {
        bool inside = false;
        for (int p = 0; p < touch_points && !inside; ++p) {
            const TouchPoint& t = touch_pos_[p];
            inside = touch_.held[p] && r.x <= t.x && t.x < r.x + r.width && r.y <= t.y &&
                     t.y < r.y + r.height;
        }
        // Only a change reaches the key, so a region adds one hold however many fingers are on it.
        // Regions are taken in list order: when a finger slides between two that share a key,
        // leaving the earlier one gives a release and then a press, while entering the earlier one
        // overlaps the holds and gives no event.
        if (inside == r.held) continue;
        r.held = inside;
        if (inside)
            hold(r.key, true);
        else
            let_go(r.key, true);
    }
}

void Input::hold_quietly(int key, bool down) {
    // quiet_ allows one quiet hold per key, so repeated calls with the same state do not upset the
    // count.
    if (!in_range(key, key_slots) || quiet_[key] == down) return;
    quiet_[key] = down;
    if (down)
        hold(key, false);
    else
        let_go(key, false);
}

void Input::gamepad_connect(int slot, std::string description) {
    Pad* p = pad(slot);
    if (!p) return;
    const bool was_connected = p->connected;
    // A new connection starts from an idle pad; renewing one keeps its buttons and axes.
    if (!was_connected) *p = Pad{};
    p->connected = true;
    p->description = std::move(description);
    if (!was_connected) gamepad_events_.push_back({slot, true});
}

void Input::gamepad_disconnect(int slot) {
    Pad* p = pad(slot);
    if (!p || !p->connected) return;
    *p = Pad{};
    gamepad_events_.push_back({slot, false});
}

void Input::gamepad_button(int slot, int button, bool down) {
    Pad* p = pad(slot);
    if (p && p->connected && in_range(button, gamepad_buttons)) p->buttons.set(button, down);
}

void Input::gamepad_axis(int slot, int axis, double value) {
    Pad* p = pad(slot);
    if (!p || !p->connected || !in_range(axis, gamepad_axes)) return;
    // Not-a-number is caught first because clamp would pass it through; 1.7 becomes 1.
    p->axes[axis] = std::isnan(value) ? 0.0 : std::clamp(value, -1.0, 1.0);
}

// Must run after the frame's readers. Held states, positions, axes and last_key_ carry over into
// the next frame.
void Input::end_frame() {
    key_events_.clear();
    gamepad_events_.clear();
    keys_.clear_edges();
    mouse_.clear_edges();
    touch_.clear_edges();
    for (Pad& p : pads_) p.buttons.clear_edges();
}

bool Input::key_held(int key) const { return in_range(key, key_slots) && keys_.held[key]; }
bool Input::key_pressed(int key) const { return in_range(key, key_slots) && keys_.pressed[key]; }
bool Input::key_released(int key) const { return in_range(key, key_slots) && keys_.released[key]; }

void Input::remap(int from, int to) {
    // Mappings do not chain: with 1 to 2 and 2 to 3, raw key 1 acts as 2.
    if (in_range(from, key_slots) && in_range(to, key_slots)) remap_[from] = to;
}

void Input::clear_remap() { std::iota(remap_.begin(), remap_.end(), 0); }

const Input::Pad* Input::pad(int slot) const {
    return in_range(slot, gamepad_slots) ? &pads_[slot] : nullptr;
}
Input::Pad* Input::pad(int slot) { return in_range(slot, gamepad_slots) ? &pads_[slot] : nullptr; }

int Input::gamepad_count() const {
    return int(std::count_if(pads_.begin(), pads_.end(), [](const Pad& p) { return p.connected; }));
}

bool Input::gamepad_connected(int slot) const {
    const Pad* p = pad(slot);
    return p && p->connected;
}

std::string Input::gamepad_description(int slot) const {
    const Pad* p = pad(slot);
    return p ? p->description : std::string();
}

// Needs no check for a connection: an unconnected slot is a default Pad, whose buttons are up and
// axes 0, and input for it is dropped.
bool Input::gamepad_held(int slot, int button) const {
    const Pad* p = pad(slot);
    return p && in_range(button, gamepad_buttons) && p->buttons.held[button];
}
bool Input::gamepad_pressed(int slot, int button) const {
    const Pad* p = pad(slot);
    return p && in_range(button, gamepad_buttons) && p->buttons.pressed[button];
}
bool Input::gamepad_released(int slot, int button) const {
    const Pad* p = pad(slot);
    return p && in_range(button, gamepad_buttons) && p->buttons.released[button];
}

double Input::gamepad_axis_value(int slot, int axis) const {
    const Pad* p = pad(slot);
    return p && in_range(axis, gamepad_axes) ? p->axes[axis] : 0.0;
}

bool Input::mouse_held(int b) const { return in_range(b, mouse_buttons) && mouse_.held[b]; }
bool Input::mouse_pressed(int b) const { return in_range(b, mouse_buttons) && mouse_.pressed[b]; }
bool Input::mouse_released(int b) const { return in_range(b, mouse_buttons) && mouse_.released[b]; }

bool Input::touch_held(int p) const { return in_range(p, touch_points) && touch_.held[p]; }
bool Input::touch_pressed(int p) const { return in_range(p, touch_points) && touch_.pressed[p]; }
bool Input::touch_released(int p) const { return in_range(p, touch_points) && touch_.released[p]; }
// The position outlasts the touch, so a lifted point still reads where it was let go.
double Input::touch_x(int p) const { return in_range(p, touch_points) ? touch_pos_[p].x : 0.0; }
double Input::touch_y(int p) const { return in_range(p, touch_points) ? touch_pos_[p].y : 0.0; }

}  // namespace engine
