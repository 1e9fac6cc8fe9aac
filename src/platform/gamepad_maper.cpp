// GamePadMaper: the active pad, pads found and lost by their description, and the translation of
// one input source each frame into the key and user events every screen already handles.
#include "platform/gamepad_maper.hpp"

#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "engine/audio/audio.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/runtime.hpp"
#include "engine/data/files.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "platform/buttons.hpp"
#include "platform/console_services.hpp"
#include "platform/device_kind.hpp"
#include "state/global.hpp"
#include "state/settings.hpp"
#include "state/system.hpp"
#include "state/texts.hpp"

namespace game {

// Turns whichever input source is active into key events and numbered user events, so the screens
// need no pad code of their own. Begin step first settles which pad is in use, then the step gives
// at most one source its turn: pad, then joystick, then keyboard, unless a question or a pairing
// takes the frame. The gpd_ latches carry held directions and joystick buttons from one frame to
// the next, so a hold sends one press. On a console the same object also ties a user to a pad
// through the account picker, and freezes the game when either is lost.
ENGINE_REGISTER(GamePadMaper);

namespace {

namespace key = engine::key;

// An axis counts as a direction strictly beyond this, so -0.41 is left while -0.4 is still centre.
// The release tests use the exact complement; change both sides together or a key could stick or
// flicker.
constexpr double kLimit = 0.4;
constexpr double kTriggerPress = 0.5;
constexpr int kWatchFrames = 60;
constexpr int kSignOutFrames = 30;
constexpr int kGamerPictureSize = 64;
constexpr int kTitleReload = 15;  // Menu_inicial: read its texts again
// The user events the translator performs on others, by the receivers' numbers.
constexpr int kCtrlRefresh = 1;        // CTRL, Menu_inicial, Menu: refresh the key names
constexpr int kHeroSlotNotice = 11;    // Chara0
constexpr int kHeroOpenMenu = 12;      // Chara0
constexpr int kHeroCastSecond = 13;    // Chara0: dadad_attack(1)
constexpr int kMenuDetails = 10;       // Menu
constexpr int kMenuPreviousPage = 11;  // Menu
constexpr int kMenuNextPage = 12;      // Menu
constexpr int kMenuClose = 13;         // Menu

// One shared pointer, null until set_legacy_joystick hands a source in. It is not owned here, so
// the caller keeps the object alive until it sets another one or null.
LegacyJoystick*& joystick_source() {
    static LegacyJoystick* source = nullptr;
    return source;
}

engine::KindId kind_named(const char* name) { return engine::kinds().find_if_any(name); }

bool exists_named(const char* name) {
    const engine::KindId k = kind_named(name);
    return k != engine::kUnknownKind && engine::rt().exists_kind(k);
}

// Receivers are looked up by name at the moment of the call, and an unregistered name is silently
// skipped. A misspelt name therefore shows up as an event that never arrives, not as an error.
void user_of(const char* name, int n) {
    const engine::KindId k = kind_named(name);
    if (k != engine::kUnknownKind) engine::rt().perform_user(k, n);
}

void key_to_all(int k, bool press) { engine::rt().perform_key_all(k, press); }

bool in_title_room() { return engine::rt().room_info().name == "Portada"; }

// Reads or writes named number fields of an instance that lists them.
class NumberFields final : public engine::FieldVisitor {
  public:
    explicit NumberFields(std::string_view name) : name_(name) {}
    std::string_view name_;
    bool found = false;
    double value = 0;
    bool write = false;
    void field(std::string_view n, double& v) override { take(n, v); }
    // An int goes through a double copy and is written back even on a read, which leaves it
    // unchanged. A written value loses its fraction: 1.9 is stored as 1.
    void field(std::string_view n, int& v) override {
        double d = v;
        take(n, d);
        v = int(d);
    }
    void field(std::string_view, std::string&) override {}

  private:
    void take(std::string_view n, double& v) {
        if (n != name_) return;
        found = true;
        if (write)
            v = value;
        else
            value = v;
    }
};

// The title's step field; the title waits for the pad choice at -1.
bool title_waits_for_pad() {
    const engine::KindId k = kind_named("Menu_inicial");
    if (k == engine::kUnknownKind) return false;
    engine::Instance* title = engine::rt().first(k);
    if (!title) return false;
    NumberFields paso("paso");
    title->visit_fields(paso);
    return paso.found && paso.value == -1;
}

// The title's input switch: it takes keys only while its `ok` is 1.
bool title_accepts_input() {
    const engine::KindId k = kind_named("Menu_inicial");
    engine::Instance* title = k == engine::kUnknownKind ? nullptr : engine::rt().first(k);
    if (!title) return false;
    NumberFields ok("ok");
    title->visit_fields(ok);
    return ok.found && ok.value == 1;
}

// The title shows its start screen (the console's "press A"), the same state as the pad choice.
bool title_start_screen() { return in_title_room() && title_waits_for_pad(); }

// Calling an empty std::function throws, so a link that no layer has filled in is passed over.
void call(const std::function<void()>& f) {
    if (f) f();
}

// check_gamepad on the hero, through her named fields.
void reset_hero_pad() {
    const engine::KindId k = kind_named("Chara0");
    if (k == engine::kUnknownKind) return;
    engine::Instance* hero = engine::rt().first(k);
    if (!hero) return;
    // The visitor handles one name per pass, hence three passes over the hero's fields. A name she
    // does not list is left alone without notice.
    for (auto [name, v] : {std::pair{"gpagn", -1.0}, {"_gamepad", 0.0}, {"_joystick", 0.0}}) {
        NumberFields f(name);
        f.write = true;
        f.value = v;
        hero->visit_fields(f);
    }
}

// The button number stored for an action, with 0 for a missing or non-finite entry. find leaves
// the map as it is, and the finite test comes before the cast because converting NaN or infinity
// to int is undefined. A stored 3.7 gives button 3.
int joy_button(const char* action) {
    const auto it = global.keyjoy.find(action);
    return it == global.keyjoy.end() || !std::isfinite(it->second) ? 0 : int(it->second);
}

}  // namespace

void set_legacy_joystick(LegacyJoystick* joystick) { joystick_source() = joystick; }
LegacyJoystick* legacy_joystick() { return joystick_source(); }

void GamePadMaper::on_create() {
    _wasd = global._wasd;
    reload_joy_buttons();
    get_buttons_config(*this);
    auto& in = engine::rt().input();
    if (on_console()) {
        console_create();
    } else if (global.jgamepad == 1 || global.bt_gamepad >= 0) {
        // A chosen slot is taken as it stands, connected or not. The search for the first
        // connected pad runs only when none is chosen and jgamepad is 1.
        if (global.bt_gamepad >= 0) {
            gpagn = global.bt_gamepad;
        } else {
            for (int i = 0; i < engine::Input::gamepad_slots; ++i) {
                if (in.gamepad_connected(i)) {
                    gpagn = i;
                    break;
                }
            }
        }
    }
    // _gamepad has to be settled first, since joystick_now answers false while a pad is active.
    // Copying the result to pjoy keeps the first watch from reporting the starting state as a
    // change.
    _gamepad = gpagn >= 0 ? 1 : 0;
    _joystick = joystick_now() ? 1 : 0;
    pjoy = _joystick;
    alarm[kJoystickWatch] = kWatchFrames;
}

// Copies the numbers out of global.keyjoy, so a later change there has no effect on
// translate_joystick until the kReloadJoyButtons user event runs this again.
void GamePadMaper::reload_joy_buttons() {
    bt_aceptar = joy_button("jk_aceptar");
    bt_atacar = joy_button("jk_atacar");
    bt_cambio = joy_button("jk_cambio");
    bt_menu = joy_button("jk_menu");
    bt_pausa = joy_button("jk_pausa");
    bt_prepag = joy_button("jk_prepag");
    bt_avpag = joy_button("jk_avpag");
    bt_info = joy_button("jk_info");
}

bool GamePadMaper::joystick_now() const {
    const LegacyJoystick* j = joystick_source();
    return _gamepad == 0 && os_type() == OsKind::Windows && j && j->present();
}

void GamePadMaper::on_alarm(int n) {
    if (n == kQuestionAnswer) {
        console_question_answer();
        return;
    }
    if (n == kSignOutWatch) {
        // A signed-out user freezes the game, except on the start screen, where console_pairing
        // lets a different user in directly. The alarm is set again on each run, so the check goes
        // on for as long as the object lives.
        const double user = global.active_user;
        if (user != kNoUser && !console_services().signed_in(user) && !title_start_screen())
            call(console_links().freeze_game);
        alarm[kSignOutWatch] = kSignOutFrames;
        return;
    }
    if (n != kJoystickWatch) return;
    _joystick = joystick_now() ? 1 : 0;
    // Listeners are told only when presence has flipped since the last watch, not on each run.
    // device_changed comes after _joystick is updated so that they can read the new state.
    if (_joystick != pjoy) {
        device_changed();
        pjoy = _joystick;
    }
    alarm[kJoystickWatch] = kWatchFrames;
}

void GamePadMaper::on_user(int n) {
    if (n == kReloadJoyButtons)
        reload_joy_buttons();
    else if (n == kTakeWasd)
        _wasd = global._wasd;
    else if (n == kShowAccountPicker && on_console())
        show_picker(int(global.playing_index));
}

// Letters J, K and L stand in for Z, X and C while WASD is on; the movement letters are polled in
// translate_keyboard instead. The keys sent from here are none of the three tested, so they cannot
// set off this method again.
void GamePadMaper::on_key_press(int k) {
    if (_wasd != 1) return;
    if (k == key::j) {
        key_to_all(key::z, true);
    } else if (k == key::k) {
        key_to_all(key::x, true);
    } else if (k == key::l) {
        key_to_all(key::c, true);
        user_of("Chara0", kHeroCastSecond);
    }
}

// --- pads found and lost ------------------------------------------------------------------

int GamePadMaper::find_by_description() const {
    if (global.bt_gamepad_name == "_none_") return -1;
    const auto& in = engine::rt().input();
    for (int i = 0; i < engine::Input::gamepad_slots; ++i)
        if (in.gamepad_connected(i) && in.gamepad_description(i) == global.bt_gamepad_name)
            return i;
    return -1;
}

// The common end of a change of input source. Callers update _gamepad, gpagn or _joystick before
// it, since the receivers may read those fields while they refresh.
void GamePadMaper::device_changed() {
    for (const char* name : {"CTRL", "Menu_inicial", "Menu"}) user_of(name, kCtrlRefresh);
    reset_hero_pad();
}

void GamePadMaper::on_begin_step() {
    if (on_console()) {
        // A newly found pad is ignored on a console: it comes into use when someone lets go of A
        // on it, in console_pairing.
        for (const engine::GamepadEvent& e : engine::rt().input().gamepad_events())
            if (!e.found) console_pad_lost(e.slot);
        for (const PickerResult& r : console_services().picker_results()) console_picker_answer(r);
        return;
    }
    for (const engine::GamepadEvent& e : engine::rt().input().gamepad_events()) {
        if (e.found)
            pad_found();
        else
            pad_lost();
    }
}

void GamePadMaper::pad_found() {
    const auto& in = engine::rt().input();
    const int chosen = int(global.bt_gamepad);
    // The slot number alone proves nothing, as another pad may now sit there, so the description
    // must match too. If the remembered pad was in slot 0 and turns up in slot 2, both bt_gamepad
    // and gpagn become 2. A pad with another description is ignored.
    const bool usable = chosen >= 0 && in.gamepad_connected(chosen) &&
                        in.gamepad_description(chosen) == global.bt_gamepad_name;
    if (usable) return;
    const int found = find_by_description();
    if (found < 0) return;
    global.bt_gamepad = found;
    gpagn = found;
    _gamepad = 1;
    _joystick = 0;
    device_changed();
    get_buttons_config(*this);
    // Choosing a pad ends touch mode, so the touch pad goes. dvs_remap_keys reads
    // global.bt_gamepad through dvs_is_mobile_new and so must run after the new slot is stored.
    const engine::KindId touch_pad = kind_named("objScreenPad");
    if (touch_pad != engine::kUnknownKind) engine::rt().destroy_kind(touch_pad);
    dvs_remap_keys();
}

void GamePadMaper::pad_lost() {
    if (dvs_is_mobile_new() != 0) return;
    const auto& in = engine::rt().input();
    const int chosen = int(global.bt_gamepad);
    if (chosen >= 0) {
        // The event does not say which pad went away here, so the chosen one is checked first;
        // losing some other pad changes nothing. If it is gone, a second pad of the same
        // description takes its place.
        if (in.gamepad_connected(chosen) &&
            in.gamepad_description(chosen) == global.bt_gamepad_name)
            return;
        if (const int found = find_by_description(); found >= 0) {
            global.bt_gamepad = found;
            gpagn = found;
            _gamepad = 1;
            return;
        }
        // Only the slot is forgotten. bt_gamepad_name stays, which is how pad_found recognises the
        // same pad when it is plugged in again.
        global.bt_gamepad = -1;
    } else if (gpagn < 0 || in.gamepad_connected(int(gpagn))) {
        return;
    }
    // The active pad is gone, chosen or not: the keyboard (or the touch pad) takes over now.
    gpagn = -1;
    _gamepad = 0;
    device_changed();
    get_buttons_config(*this);
    dvs_remap_keys();
    if (chosen >= 0 && on_phone_os()) {
        auto& s = global.ataque_s;
        // Back in touch mode, the first entry moves to the second place and 0 takes the first: {3,
        // 5} becomes {0, 3}, and the 5 is dropped. A first entry already 0, or a negative one in
        // either place, leaves the pair untouched.
        if (s[0] >= 0 && s[1] >= 0 && s[0] != 0) {
            s[1] = s[0];
            s[0] = 0;
            user_of("CTRL", kCtrlRefresh);
        }
    }
}

// --- the step -----------------------------------------------------------------------------

void GamePadMaper::on_step() {
    // The order matters. A question is steered by the pad even while showing_account_picker is
    // set, so it comes first. Pairing comes before the frozenMode test because letting go of A is
    // what lifts the freeze; the other way round, a frozen console game could not be resumed with
    // the pad.
    if (question_mode()) return;
    if (on_console() && showing_account_picker != 0) return;
    if (pairing()) return;
    if (on_console() && global.frozenMode != 0) return;
    if (_gamepad != 0)
        translate_pad();
    else if (_joystick != 0)
        translate_joystick();
    else
        translate_keyboard();
}

void GamePadMaper::start_directions(bool l, bool r, bool u, bool d) {
    // Up first, so a diagonal up and left sends 38 then 37.
    const std::pair<double*, std::pair<bool, int>> dirs[] = {
        {&gpd_up, {u, key::up}},
        {&gpd_left, {l, key::left}},
        {&gpd_right, {r, key::right}},
        {&gpd_down, {d, key::down}},
    };
    for (const auto& [latch, want] : dirs) {
        // The latch lets a held direction send a single press. It stays set until end_direction or
        // clear_latch resets it.
        if (want.first && *latch == 0) {
            *latch = 1;
            key_to_all(want.second, true);
        }
    }
}

void GamePadMaper::end_direction(double& latch, int k, bool back, bool dpad_held,
                                 bool dpad_let_go) {
    if (latch == 0) return;
    // Stick and d-pad share one latch. With the d-pad held, a centred stick does not end the
    // direction, but letting go of the d-pad ends it even while the stick is still pushed;
    // start_directions then sends a fresh press on the next frame.
    if ((back && !dpad_held) || dpad_let_go) {
        latch = 0;
        key_to_all(k, false);
    }
}

// While an Elegir question is up, the pad sends only up, down and A, and true ends the step so
// that no other button gets through. A left or right latch set earlier is not released here; it
// waits until translate_pad runs again.
bool GamePadMaper::question_mode() {
    if (!(global.ok == 0 || in_title_room()) || _gamepad == 0 || !exists_named("Elegir"))
        return false;
    const auto& in = engine::rt().input();
    const int p = int(gpagn);
    namespace b = pad_button;
    const double v = in.gamepad_axis_value(p, pad_axis::left_y);
    start_directions(false, false, v < -kLimit || in.gamepad_held(p, b::dpad_up),
                     v > kLimit || in.gamepad_held(p, b::dpad_down));
    if (in.gamepad_pressed(p, b::a)) key_to_all(key::z, true);
    end_direction(gpd_up, key::up, v >= -kLimit, in.gamepad_held(p, b::dpad_up),
                  in.gamepad_released(p, b::dpad_up));
    end_direction(gpd_down, key::down, v <= kLimit, in.gamepad_held(p, b::dpad_down),
                  in.gamepad_released(p, b::dpad_down));
    return true;
}

bool GamePadMaper::pairing() {
    if (on_console()) return console_pairing();
    if (global.bt_gamepad != -2 || !in_title_room() || !title_waits_for_pad()) return false;
    const auto& in = engine::rt().input();
    for (int i = 0; i < engine::Input::gamepad_slots; ++i) {
        // Acting on the release means A is already up when the room restarts, so the same push is
        // not read again as a press. Slot and description are stored together because pad_found
        // and pad_lost compare both.
        if (in.gamepad_connected(i) && in.gamepad_released(i, pad_button::a)) {
            global.bt_gamepad = i;
            global.bt_gamepad_name = in.gamepad_description(i);
            engine::rt().restart_room();
            break;
        }
    }
    // True even when no pad answered: while the title waits for the choice, no source is
    // translated.
    return true;
}

void GamePadMaper::translate_pad() {
    const auto& in = engine::rt().input();
    const int p = int(gpagn);
    namespace b = pad_button;
    auto held = [&](int bt) { return in.gamepad_held(p, bt); };
    auto pressed = [&](int bt) { return in.gamepad_pressed(p, bt); };
    const double h = in.gamepad_axis_value(p, pad_axis::left_x);
    const double v = in.gamepad_axis_value(p, pad_axis::left_y);
    const bool phone = on_phone_os();
    // Taken before any event goes out, so a menu opened or closed by this frame's A does not
    // change what Y means. The details test further down asks again and does see such a change.
    const bool menu_open = exists_named("Menu");

    start_directions(h < -kLimit || held(b::dpad_left), h > kLimit || held(b::dpad_right),
                     v < -kLimit || held(b::dpad_up), v > kLimit || held(b::dpad_down));

    if (pressed(b::a)) {
        if (!phone) {
            key_to_all(key::z, true);
        } else {
            const engine::KindId menu = kind_named("Menu");
            // On phones A skips the Menu instances and Y sends Z while a menu is open. A still
            // reaches the menu through the details event below.
            engine::rt().each(engine::kNoKind, [&](engine::Instance& i) {
                if (menu == engine::kUnknownKind || !i.is(menu))
                    engine::rt().perform_key(i, key::z, true);
            });
        }
    }
    if (phone && pressed(b::y) && menu_open) key_to_all(key::z, true);
    if (pressed(gpd_bt_spell_A)) key_to_all(key::x, true);
    if (pressed(gpd_bt_spell_B)) {
        key_to_all(key::c, true);
        user_of("Chara0", kHeroCastSecond);
    }
    if (pressed(gpd_bt_menu)) {
        user_of("Chara0", kHeroOpenMenu);
        user_of("Menu", kMenuClose);
    }
    if (pressed(gpd_bt_pause)) key_to_all(key::escape, true);

    const double tl = in.gamepad_axis_value(p, pad_axis::trigger_l);
    const double tr = in.gamepad_axis_value(p, pad_axis::trigger_r);
    // The press is worked out against last frame's state, so it must come before trigger_l_down is
    // updated. Readings of 0.3, 0.6 and 0.7 on three frames turn the page once, on the second.
    const bool tl_press = tl > kTriggerPress && !trigger_l_down;
    const bool tr_press = tr > kTriggerPress && !trigger_r_down;
    trigger_l_down = tl > kTriggerPress;
    trigger_r_down = tr > kTriggerPress;
    if (pressed(b::shoulder_l) || tl_press) user_of("Menu", kMenuPreviousPage);
    if (pressed(b::shoulder_r) || tr_press) user_of("Menu", kMenuNextPage);

    if (pressed(gpd_bt_info) || (phone && in.key_pressed(key::enter)) ||
        (pressed(b::a) && exists_named("Menu"))) {
        user_of("Chara0", kHeroSlotNotice);
        user_of("Menu", kMenuDetails);
    }

    end_direction(gpd_left, key::left, h >= -kLimit, held(b::dpad_left),
                  in.gamepad_released(p, b::dpad_left));
    end_direction(gpd_right, key::right, h <= kLimit, held(b::dpad_right),
                  in.gamepad_released(p, b::dpad_right));
    end_direction(gpd_up, key::up, v >= -kLimit, held(b::dpad_up),
                  in.gamepad_released(p, b::dpad_up));
    end_direction(gpd_down, key::down, v <= kLimit, held(b::dpad_down),
                  in.gamepad_released(p, b::dpad_down));
}

void GamePadMaper::translate_joystick() {
    // _joystick is refreshed only by the watch alarm, so the source may already be null on a frame
    // that still counts it as present.
    const LegacyJoystick* j = joystick_source();
    if (!j) return;
    const double h = j->x(), v = j->y();
    start_directions(h<-kLimit, h> kLimit, v<-kLimit, v> kLimit);
    // Ties a button to its latch by reference, so setting a.latch changes the member itself. The
    // send functions capture nothing, which lets them be plain function pointers.
    struct Action {
        double& latch;
        int button;
        void (*send)();
    };
    const Action actions[] = {
        {gpd_z, bt_aceptar, [] { key_to_all(key::z, true); }},
        {gpd_x, bt_atacar, [] { key_to_all(key::x, true); }},
        {gpd_c, bt_cambio,
         [] {
             key_to_all(key::c, true);
             user_of("Chara0", kHeroCastSecond);
         }},
        {gpd_m, bt_menu,
         [] {
             user_of("Chara0", kHeroOpenMenu);
             user_of("Menu", kMenuClose);
         }},
        {gpd_e, bt_pausa, [] { key_to_all(key::escape, true); }},
        {gpd_al, bt_prepag, [] { user_of("Menu", kMenuPreviousPage); }},
        {gpd_sr, bt_avpag, [] { user_of("Menu", kMenuNextPage); }},
        {gpd_inf, bt_info,
         [] {
             user_of("Chara0", kHeroSlotNotice);
             user_of("Menu", kMenuDetails);
         }},
    };
    for (const Action& a : actions) {
        if (a.latch == 0 && j->button(a.button)) {
            a.latch = 1;
            a.send();
        }
    }
    // Letting go of a button only rearms its latch. No key release is sent for these actions,
    // unlike the directions below.
    for (const Action& a : actions)
        if (a.latch != 0 && !j->button(a.button)) a.latch = 0;
    end_direction(gpd_left, key::left, h >= -kLimit, false, false);
    end_direction(gpd_right, key::right, h <= kLimit, false, false);
    end_direction(gpd_up, key::up, v >= -kLimit, false, false);
    end_direction(gpd_down, key::down, v <= kLimit, false, false);
}

void GamePadMaper::translate_keyboard() {
    const auto& in = engine::rt().input();
    if (_wasd == 1) {
        const std::pair<int, int> keys[] = {
            {key::a, key::left}, {key::w, key::up}, {key::d, key::right}, {key::s, key::down}};
        for (auto [from, to] : keys) {
            if (in.key_pressed(from)) key_to_all(to, true);
            if (in.key_released(from)) key_to_all(to, false);
        }
    }
    // Both events go out on one key: the hero gets the request to open the menu, and a Menu the
    // request to close.
    if (in.key_pressed(key::enter)) {
        user_of("Chara0", kHeroOpenMenu);
        user_of("Menu", kMenuClose);
    }
}

// --- the console's pairing of user and pad ----------------------------------------------

void GamePadMaper::console_create() {
    const auto& in = engine::rt().input();
    const int p = int(global.playing_index);
    // The pairing is kept only if the pad is still connected and still belongs to the active user.
    // Otherwise pad and user are both cleared, which makes console_pairing ask for a new one.
    if (p >= 0 && in.gamepad_connected(p) &&
        console_services().user_of_pad(p) == global.active_user) {
        gpagn = p;
    } else {
        global.playing_index = -1;
        global.active_user = kNoUser;
    }
    alarm[kSignOutWatch] = kSignOutFrames;
}

// Returns true while a pairing is wanted, which holds back translation for the whole wait, not
// just on the frame when A is let go. Only the first pad found with A released is dealt with in a
// frame.
bool GamePadMaper::console_pairing() {
    auto& rt = engine::rt();
    if (rt.room_info().name == "RPelorix" || console_services().constrained()) return false;
    const bool wanted = global.frozenMode != 0 || global.playing_index < 0 ||
                        global.active_user == kNoUser || title_start_screen();
    if (!wanted || (in_title_room() && !title_accepts_input())) return false;
    const ConsoleServices& s = console_services();
    const auto& in = rt.input();
    for (int p = 0; p < engine::Input::gamepad_slots; ++p) {
        if (!in.gamepad_connected(p) || !in.gamepad_released(p, pad_button::a)) continue;
        const double u = s.user_of_pad(p);
        const double active = global.active_user;
        const bool unusable = u == kNoUser || !s.signed_in(u) || s.guest(u);
        // With user 5 active, a pad belonging to user 7 brings up the picker instead of switching
        // silently. On the start screen the same pad pairs at once and the title is taken over.
        const bool other = u != active && active != kNoUser && !title_start_screen();
        if (unusable || other) {
            show_picker(p);
            break;
        }
        // Read before pair, which calls unfreeze_game. Someone who only resumes a frozen title
        // must not have it reloaded.
        const bool was_frozen = global.frozenMode != 0;
        pair(p, u);
        if (in_title_room() && !was_frozen) take_over_title(u);
        break;
    }
    return true;
}

void GamePadMaper::show_picker(int pad) {
    // The identifier is kept so that console_picker_answer can tell this request's answer from an
    // older one. The flag holds on_step back until the answer has been dealt with.
    picker_request = console_services().show_account_picker(pad);
    showing_account_picker = 1;
}

void GamePadMaper::pair(int pad, double user) {
    ConsoleServices& s = console_services();
    // Event 7 has to go out while active_user still names the user who is leaving. Event 6 is sent
    // last, once the new user is in place and statistics are set up for them.
    if (global.active_user != kNoUser && global.active_user != user) xbox_send_stat(7, 0);
    global.playing_index = pad;
    gpagn = pad;
    global.active_user = user;
    global.guid_str = xbox_get_id();
    global.spr_gamerpicture = s.gamer_picture(user, kGamerPictureSize);
    global.display_name = playername_fix(s.display_name(user));
    _gamepad = 1;
    s.set_up_statistics(user);
    call(console_links().unfreeze_game);
    xbox_send_stat(6);
}

// The title belongs to the new user: that user's save data, settings, language and glory mode.
void GamePadMaper::take_over_title(double user) {
    auto& rt = engine::rt();
    console_services().set_save_owner(user);
    cargar_ajustes();
    if (rt.files().exists("tarnosys/mpd")) global.enablepain = 1;
    const auto& codes = global.st_lang_x;
    // A language number outside the list leaves st_lang as it was: with three codes, 0 to 2 are
    // accepted and 3 is not.
    if (global.lang >= 0 && global.lang < double(codes.size()))
        global.st_lang = codes[std::size_t(global.lang)];
    user_of("Menu_inicial", kTitleReload);
    rt.restart_room();
}

void GamePadMaper::console_picker_answer(const PickerResult& r) {
    if (r.request != picker_request) return;
    // Kept from before pair, which overwrites global.active_user; the later test for a changed
    // user needs the old value.
    const double active = global.active_user;
    if (r.user == kNoUser) {
        showing_account_picker = 0;
        return;
    }
    if (r.user == active || active == kNoUser || title_start_screen()) {
        showing_account_picker = 0;
        const bool was_frozen = global.frozenMode != 0;
        pair(r.pad, r.user);
        if (r.user != active && in_title_room() && !was_frozen) take_over_title(r.user);
        return;
    }
    // Another user was picked in mid-game. The pad switches at once so that the one holding it can
    // answer the question, while global.active_user stays the same and the candidate waits in the
    // prp_ fields.
    gpagn = r.pad;
    _gamepad = 1;
    prp_playing_index = r.pad;
    prp_active_user = r.user;
    mos_changing = 1;
    if (const auto& ask = console_links().ask)
        ask(*this, systext_get("changing_lost"), systext_get("no"), systext_get("yes"));
}

void GamePadMaper::console_question_answer() {
    if (const auto& answer = console_links().answer_of) {
        const double a = answer(*this);
        // An answer of -1 means there is none, and sel then keeps its earlier value.
        if (a >= 0) sel = a;
    }
    mos_changing = 0;
    auto& rt = engine::rt();
    if (sel == 1) {
        showing_account_picker = 0;
        pair(int(prp_playing_index), prp_active_user);
        console_services().set_save_owner(prp_active_user);
        if (in_title_room()) {
            rt.restart_room();
        } else {
            // A new user outside the title runs the whole start-up again, as a fresh game.
            rt.audio().stop_all();
            global._music = -1;
            const int first = rt.room_number("RINIT");
            if (first >= 0) rt.goto_room(first);
        }
    } else if (in_title_room() || global.frozenMode != 0) {
        show_picker(int(prp_playing_index));
    } else {
        showing_account_picker = 0;
    }
    global.ok = p_oky;
}

void GamePadMaper::console_pad_lost(int slot) {
    if (gpagn < 0 || slot > gpagn) return;
    gpagn = -1;
    _gamepad = 0;
    // Without a playing index console_pairing wants a pad again. active_user is kept, so the same
    // user can resume with A, while a different one is sent to the picker.
    global.playing_index = -1;
    device_changed();
    call(console_links().freeze_game);
}

// Forgets a held direction without sending its key release, and tells whether one was held. If the
// stick or d-pad is still pushed, the next start_directions sends a new press.
bool GamePadMaper::clear_latch(int k) {
    double* latch = k == key::left    ? &gpd_left
                    : k == key::right ? &gpd_right
                    : k == key::up    ? &gpd_up
                    : k == key::down  ? &gpd_down
                                      : nullptr;
    if (!latch || *latch == 0) return false;
    *latch = 0;
    return true;
}

// Other code can find these by their text alone, as NumberFields does here, so a changed string
// breaks the lookup without a compile error.
void GamePadMaper::visit_fields(engine::FieldVisitor& v) {
    Instance::visit_fields(v);
    v.field("_gamepad", _gamepad);
    v.field("gpagn", gpagn);
    v.field("_joystick", _joystick);
    v.field("gpd_left", gpd_left);
    v.field("gpd_right", gpd_right);
    v.field("gpd_up", gpd_up);
    v.field("gpd_down", gpd_down);
    v.field("_wasd", _wasd);
}

// --- touch mode ---------------------------------------------------------------------------

double dvs_is_mobile_new() { return on_phone_os() && global.bt_gamepad < -0.5 ? 1 : 0; }

void create_gpad() {
    if (dvs_is_mobile_new() == 0) return;
    const engine::KindId pad = kind_named("objScreenPad");
    if (pad == engine::kUnknownKind) return;
    engine::Runtime& rt = engine::rt();
    // An existing touch pad is left in place, so repeated calls do not stack up several.
    if (!rt.exists_kind(pad)) rt.create_kind(pad, 0, 0);
}

}  // namespace game
