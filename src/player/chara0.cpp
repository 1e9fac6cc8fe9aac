// Chara0's arrival in a room, her per-frame input reading, her alarms and key events, and the
// magic regeneration waits. Walking lives in chara0_walk.cpp, scene operations and the pause
// key in chara0_scenes.cpp, drawing in chara0_draw.cpp.
#include "player/chara0.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "engine/input/input.hpp"
#include "frame/ctrl.hpp"
#include "platform/gamepad_maper.hpp"
#include "player/casting.hpp"
#include "player/chara0_contacts.hpp"
#include "player/damage.hpp"
#include "player/suits.hpp"
#include "state/global.hpp"
#include "state/system.hpp"

namespace game {

ENGINE_REGISTER(Chara0);

namespace {

double bracelet_factor(double bracelet) {
    if (bracelet >= 5) return 0.4;
    if (bracelet >= 4) return 0.65;
    if (bracelet >= 3) return 0.77;
    if (bracelet >= 2) return 0.85;
    if (bracelet >= 1) return 0.92;
    return 1;
}

// Few points, or the last bracelet, override the computed wait.
int regen_override(double mp, double bracelet, int wait) {
    if (mp < 2 + 2 * bracelet) return 30;
    if (bracelet == 6) return 45;
    return wait;
}

bool in_opening_room() {
    const std::string& name = engine::rt().room_info().name;
    return name == "R_Intro1" || name == "R_Intro2" || name == "R_Intro3";
}

}  // namespace

int regen_wait(double mp, double bracelet) {
    const double steps = std::floor(2 + 1.2 * std::floor(mp / 5));
    const double wait = std::min(std::ceil(60 * steps * bracelet_factor(bracelet)), 1200.0);
    return regen_override(mp, bracelet, int(wait));
}

int regen_first_wait(double mp, double bracelet) {
    const double wait = 120 * (1 + 2 * std::floor(mp / 2));
    return regen_override(mp, bracelet, int(wait));
}

void Chara0::on_create() {
    _wasd = (global._wasd != 0 && dvs_is_mobile_new() == 0) ? 1 : 0;
    myCurrentSuit = global.currentSuit;
    image_speed = 0;
    global.muerto = 0;
    check_gamepad(*this);
    traje_refresh_poses(*this, global.currentSuit);
    if (in_opening_room()) {
        spdo_lado = 14;
        spdo_arriba = 12;
        spdo_abajo = 11;
        spdo_e_arriba = 13;
    }
    arrive_place();
    arrive_pose();
    // Once her pose gives her a mask: an arrival point in a wall would hold her there.
    if (global.X != -1 && global.Y != -1) step_out_of_walls();
    step_off_ways_out();
    wx = x;
    wy = y;
    magia = 1;
    imu = 0;
    alarm[kRegenerate] = regen_first_wait(global.MP, global.brazalete);
    depth = -y;
    if (global.savedroom == -1) {
        global.savedroom = engine::rt().room();
        global.savedX = x;
        global.savedY = y;
    }
}

void Chara0::arrive_place() {
    if (global.X != -1 && global.Y != -1) {
        x = global.X;
        y = global.Y;
    }
    if (global.usando_portal != 1) return;
    if (engine::Instance* ring = engine::rt().first(engine::kinds().find_if_any("PortalG"))) {
        x = ring->x + 24;
        y = ring->y + 12;
        ring->alarm[0] = 10;  // PortalG's alarm 0; the ring lives in a layer above, found by name
    }
    global.savedroom = engine::rt().room();
    global.savedX = x;
    global.savedY = y + 48;
    global.usando_portal = 0;
    global.chara_dir = 270;
}

// An arrival inside a wall or a solid instance would hold her there for good: she is put on the
// nearest cell around it where she fits, ring by ring, and the room's fault is logged.
void Chara0::step_out_of_walls() {
    engine::Runtime& rt = engine::rt();
    if (rt.place_free(*this, x, y)) return;
    constexpr int kCell = 48, kRings = 12;
    for (int ring = 1; ring <= kRings; ++ring)
        for (int dy = -ring; dy <= ring; ++dy)
            for (int dx = -ring; dx <= ring; ++dx) {
                if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
                const double nx = x + dx * kCell, ny = y + dy * kCell;
                if (nx < 0 || ny < 0 || nx >= rt.room_info().width || ny >= rt.room_info().height ||
                    !rt.place_free(*this, nx, ny))
                    continue;
                std::fprintf(stderr,
                             "%s: the arrival (%g, %g) is inside a wall; she stands at (%g, %g)\n",
                             rt.room_info().name.c_str(), double(x), double(y), nx, ny);
                x = nx;
                y = ny;
                return;
            }
}

// A room that places her (or an arrival point) with her feet a few pixels into a way out would
// send her straight on, or straight back, once she has control: she is moved off it by the
// fewest pixels up or down, and the room's fault is logged once a run. The ways out live in a
// layer above, found by name.
void Chara0::step_off_ways_out() {
    engine::Runtime& rt = engine::rt();
    static engine::KindByName exit("CustomR"), door("PuertaC");
    auto on_way_out = [&](double py) {
        return rt.place_meeting(*this, x, py, exit.get()) ||
               rt.place_meeting(*this, x, py, door.get());
    };
    if (!on_way_out(y)) return;
    constexpr int kReach = 12;
    static std::set<int> told;
    for (int d = 1; d <= kReach; ++d)
        for (int s : {-1, 1}) {
            const double ny = y + s * d;
            if (on_way_out(ny) || !rt.place_free(*this, x, ny)) continue;
            if (told.insert(rt.room()).second)
                std::fprintf(stderr,
                             "%s: she arrives at (%g, %g) on a way out; she stands at y %g\n",
                             rt.room_info().name.c_str(), double(x), double(y), ny);
            y = ny;
            return;
        }
}

void Chara0::arrive_pose() {
    if (global.chara_dir == 0)
        face_right();
    else if (global.chara_dir == 90)
        face_up();
    else if (global.chara_dir == 180)
        face_left();
    else
        face_down();
}

void Chara0::on_begin_step() {
    if (const GamePadMaper* pad = engine::rt().find<GamePadMaper>()) {
        _gamepad = pad->_gamepad;
        gpagn = pad->gpagn;
        _joystick = pad->_joystick;
    }
    gp_angle = -1;
    npl_check = 0;
    if (_gamepad == 0 && _joystick == 0)
        read_keyboard();
    else
        read_pads();
    walk_held();
    auto& in = engine::rt().input();
    const int info_key = _wasd != 0 ? engine::key::i : engine::key::s;
    if (global.bt_gamepad < -0.5 && in.key_pressed(info_key))
        engine::rt().perform_user(*this, kSlotNotice);
}

namespace {

// A held direction raises its flag; the first frame of a hold also makes it the latest press.
void hold(Chara0& p, double& flag, bool held, int dir) {
    if (!held) return;
    if (flag == 0) p.last_ketpr = dir;
    flag = 1;
}

}  // namespace

void Chara0::read_keyboard() {
    // The touch pad (objScreenPad) of touch mode comes with the phone input; on a desktop the
    // keyboard alone drives her.
    const auto& in = engine::rt().input();
    namespace k = engine::key;
    const bool wasd = _wasd != 0;
    hold(*this, gpd_left, in.key_held(k::left) || (wasd && in.key_held(k::a)), kDirLeft);
    hold(*this, gpd_right, in.key_held(k::right) || (wasd && in.key_held(k::d)), kDirRight);
    hold(*this, gpd_up, in.key_held(k::up) || (wasd && in.key_held(k::w)), kDirUp);
    hold(*this, gpd_down, in.key_held(k::down) || (wasd && in.key_held(k::s)), kDirDown);
    if (in.key_pressed(k::c)) dadad_attack(1);
}

namespace {
// Game-controller d-pad buttons, as the pad layer numbers them.
constexpr int kPadUp = 11, kPadDown = 12, kPadLeft = 13, kPadRight = 14;
}  // namespace

void Chara0::read_pads() {
    const auto& in = engine::rt().input();
    // The desktop joystick is joystick 1: the pad layer's second slot, axes only.
    const int slot = _gamepad != 0 ? int(gpagn) : 1;
    const bool buttons = _gamepad != 0;
    const double h = in.gamepad_axis_value(slot, 0), v = in.gamepad_axis_value(slot, 1);
    if ((std::abs(h) > 0.3 || std::abs(v) > 0.3) && std::hypot(h, v) > 0.35)
        gp_angle = engine::point_direction(0, 0, h, v);
    auto button = [&](int b) { return buttons && in.gamepad_held(slot, b); };
    hold(*this, gpd_up, v < -0.4 || button(kPadUp), kDirUp);
    hold(*this, gpd_left, h < -0.4 || button(kPadLeft), kDirLeft);
    hold(*this, gpd_right, h > 0.4 || button(kPadRight), kDirRight);
    hold(*this, gpd_down, v > 0.4 || button(kPadDown), kDirDown);
}

void Chara0::walk_held() {
    auto& rt = engine::rt();
    if (gpd_up != 0)
        rt.perform_user(*this, kStepUp);
    else if (gpd_down != 0)
        rt.perform_user(*this, kStepDown);
    if (gpd_left != 0)
        rt.perform_user(*this, kStepLeft);
    else if (gpd_right != 0)
        rt.perform_user(*this, kStepRight);
}

void Chara0::on_key_press(int key) {
    if (key == engine::key::x) {
        dadad_attack(0);
    } else if (key == engine::key::escape) {
        pause_key();
    } else if (key == engine::key::backspace) {
        if (os_type() == OsKind::Android && dvs_is_mobile_new() != 0)
            engine::rt().perform_key(*this, engine::key::escape, true);
    }
}

void Chara0::on_key_release(int key) {
    switch (key) {
        case engine::key::left:
            release(kDirLeft);
            break;
        case engine::key::up:
            release(kDirUp);
            break;
        case engine::key::right:
            release(kDirRight);
            break;
        case engine::key::down:
            release(kDirDown);
            break;
        default:
            break;
    }
}

void Chara0::release(int dir) {
    const bool horizontal = dir == kDirLeft || dir == kDirRight;
    if (global.ok != 0) {
        alarm[kIdleCheck] = 2;
        (horizontal ? hor : vert) = 0;
    }
    double* flags[] = {&gpd_right, &gpd_up, &gpd_left, &gpd_down};
    *flags[dir] = 0;
    last_ketpr = -1;
}

void Chara0::on_alarm(int n) {
    switch (n) {
        case kFadeOut:
            a -= 0.1;
            if (a > 0) alarm[kFadeOut] = 1;
            break;
        case kInvulnerableEnd:
            imu = 0;
            break;
        case kHurtLookEnd:
            end_hurt_look(*this);
            break;
        case kMagicReady:
            magia = 1;
            break;
        case kCastPoseEnd:
            end_cast_pose();
            break;
        case kIdleCheck:
            if (gpd_left == 0 && gpd_right == 0 && gpd_up == 0 && gpd_down == 0) stand();
            break;
        case kDeathSpin:
            death_spin(*this);
            break;
        case kFloatEnd:
            flota = 0;
            break;
        case kFall:
            fall_step(*this);
            break;
        case kRegenerate:
            regenerate();
            break;
        default:
            break;
    }
}

void Chara0::end_cast_pose() {
    conspr = 0;
    if (sprite_index == spdo_e_arriba)
        sprite_index = spdo_arriba;
    else if (sprite_index == spdo_e_abajo)
        sprite_index = spdo_abajo;
    else if (sprite_index == spdo_e_lado)
        sprite_index = spdo_lado;
    else
        return;
    stand();
}

void Chara0::regenerate() {
    alarm[kRegenerate] = regen_wait(global.MP, global.brazalete);
    if (global.ok == 0) return;
    if (global.MP < global.maxMP) global.MP += 1;
    auto& rt = engine::rt();
    if (CTRL* ctrl = rt.find<CTRL>()) {
        ctrl->alarm[CTRL::kRollMp] = 1;
        rt.perform_user(*ctrl, CTRL::kTestSlots);
    }
}

}  // namespace game
