// The touch pad: its stick is read every frame from the touch points, its buttons are engine
// touch regions, and a tap on the loupe cycles its three sizes.
#include "frame/obj_screen_pad.hpp"

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "families/jugador.hpp"
#include "state/global.hpp"
#include "state/settings.hpp"

namespace game {

ENGINE_REGISTER(objScreenPad);

namespace {

namespace key = engine::key;
using engine::rt;

// Per size: the stick's centre and radius, the pictures' scales and the loupe's circle (its x
// counted back from the overlay's right edge).
struct SizeRow {
    double x_center, y_center, radius;
    double stick_scale, button_scale, menu_scale;
    double loupe_back, loupe_y, loupe_radius;
};
constexpr SizeRow kSizes[3] = {
    {96, 383, 100, 0.5, 0.5, 0.5, 27, 315, 18},
    {77, 401, 80, 0.4, 0.4, 0.4, 26, 342, 20},
    {124, 354, 120, 0.64, 0.65, 0.5, 37, 267, 20},
};

// Per size, the buttons Y, A, X, B, Select, Start: x counted back from the overlay's right edge,
// then y, width and height.
struct ButtonRow {
    double back, y, width, height;
};
constexpr ButtonRow kButtonRows[3][objScreenPad::kButtons] = {
    {{188, 349, 73, 73},
     {78, 349, 83, 73},
     {133, 294, 73, 73},
     {133, 404, 73, 73},
     {286, 433, 86, 40},
     {286, 386, 86, 40}},
    {{156, 374, 55, 55},
     {66, 374, 60, 55},
     {111, 329, 55, 55},
     {111, 419, 55, 55},
     {244, 438, 70, 35},
     {244, 396, 70, 35}},
    {{239, 309, 90, 90},
     {99, 309, 90, 90},
     {169, 239, 90, 90},
     {169, 379, 90, 90},
     {326, 431, 86, 40},
     {326, 386, 86, 40}},
};
constexpr int kButtonKeys[objScreenPad::kButtons] = {key::c, key::z, key::enter,
                                                     key::x, key::s, key::escape};

// The arrow keys each sector holds, in the order their releases go out.
const std::vector<int>& sector_keys(int sector) {
    static const std::vector<int> keys[8] = {
        {key::right},
        {key::up},
        {key::left},
        {key::down},
        {key::right, key::up},
        {key::up, key::left},
        {key::left, key::down},
        {key::down, key::right},
    };
    static const std::vector<int> none;
    return sector >= 0 && sector < 8 ? keys[sector] : none;
}

const SizeRow& size_row(double gps_size) {
    const int s = int(gps_size);
    return kSizes[s >= 1 && s <= 3 ? s - 1 : 2];
}

double overlay_width() { return rt().view().width; }

}  // namespace

int stick_sector(double degrees) {
    // A millionth of a degree: a finger placed on a boundary falls on the side it belongs to,
    // whatever the rounding of the arc tangent.
    double a = std::round(std::fmod(degrees, 360.0) * 1e6) / 1e6;
    if (a < 0) a += 360;
    if (a >= 330 || a < 30) return 0;
    if (a < 60) return 4;
    if (a < 120) return 1;
    if (a < 150) return 5;
    if (a < 210) return 2;
    if (a < 240) return 6;
    if (a < 300) return 3;
    return 7;
}

void objScreenPad::on_create() {
    gps_size = global.gps_size_config;
    const SizeRow& row = size_row(gps_size);
    x_center = row.x_center;
    y_center = row.y_center;
    max_size = row.radius;
    menu_display = rt().room_info().name == "Portada" ? 0 : 1;
    alarm[kOkToChange] = 2;
    for (int b = 0; b < kButtons; ++b) {
        if (!has_button(b)) continue;
        const Region r = button(b);
        regions_[b] = rt().input().add_touch_region(r.x, r.y, r.width, r.height, r.key);
    }
}

objScreenPad::Region objScreenPad::button(int b) const {
    const int s = int(gps_size);
    const ButtonRow& r = kButtonRows[s >= 1 && s <= 3 ? s - 1 : 2][b];
    return {overlay_width() - r.back, r.y, r.width, r.height, kButtonKeys[b]};
}

bool objScreenPad::button_lit(int b) const { return rt().input().key_held(kButtonKeys[b]); }

void objScreenPad::on_alarm(int n) {
    if (n == kOkToChange) oktochange = 1;
}

void objScreenPad::on_user(int n) {
    if (n == kTakeHeldStick) handler = global.dhandler;
}

void objScreenPad::on_begin_step() {
    gp_angle = -1;
    const engine::Input& in = rt().input();
    if (handler < 0) {
        for (int p = 0; p < engine::Input::touch_points; ++p) {
            if (!in.touch_held(p)) continue;
            if (engine::point_distance(x_center, y_center, in.touch_x(p), in.touch_y(p)) >=
                max_size)
                continue;
            handler = p;
            global.dhandler = p;
            set_flags(-1);
            current_dir = -1;
            break;
        }
    }
    if (handler < 0) return;
    const int h = int(handler);
    if (in.touch_held(h))
        steer(in.touch_x(h), in.touch_y(h));
    else
        let_go();
}

void objScreenPad::steer(double tx, double ty) {
    set_flags(-1);
    if (engine::point_distance(x_center, y_center, tx, ty) <= kDeadZone) {
        leave_sector();
        current_dir = -1;
        return;
    }
    gp_angle = engine::point_direction(x_center, y_center, tx, ty);
    const int sector = stick_sector(gp_angle);
    if (sector != int(current_dir)) {
        leave_sector();
        // Diagonals send no press: the hero reads them from the held keys, and a menu moves
        // along one axis at a time.
        if (sector < 4) rt().perform_key_all(sector_keys(sector).front(), true);
        current_dir = sector;
    }
    set_flags(sector);
}

void objScreenPad::leave_sector() {
    Jugador* hero = rt().find<Jugador>();
    if (hero == nullptr) return;
    for (int k : sector_keys(int(current_dir))) rt().perform_key(*hero, k, false);
}

void objScreenPad::let_go() {
    handler = -1;
    global.dhandler = -1;
    set_flags(-1);
    // The hero keeps a direction until its own key is released, so the sector's keys go to her
    // first: left or down would outlast the two releases below.
    leave_sector();
    current_dir = -1;
    // One vertical and one horizontal release end the hero's walk on both axes; a menu stops
    // repeating on any release.
    rt().perform_key_all(key::up, false);
    rt().perform_key_all(key::right, false);
}

void objScreenPad::set_flags(int sector) {
    const auto has = [&](int k) {
        for (int held : sector_keys(sector))
            if (held == k) return 1.0;
        return 0.0;
    };
    gpd_right = has(key::right);
    gpd_up = has(key::up);
    gpd_left = has(key::left);
    gpd_down = has(key::down);
    engine::Input& in = rt().input();
    in.hold_quietly(key::right, gpd_right != 0);
    in.hold_quietly(key::up, gpd_up != 0);
    in.hold_quietly(key::left, gpd_left != 0);
    in.hold_quietly(key::down, gpd_down != 0);
}

void objScreenPad::on_touch(engine::PointerEvent e, int point) {
    if (e != engine::PointerEvent::Press || point != 0 || oktochange == 0) return;
    const SizeRow& row = size_row(gps_size);
    const engine::Input& in = rt().input();
    const double d = engine::point_distance(overlay_width() - row.loupe_back, row.loupe_y,
                                            in.touch_x(0), in.touch_y(0));
    if (d < row.loupe_radius) change_size();
}

void objScreenPad::change_size() {
    global.gps_size_config = int(global.gps_size_config) % 3 + 1;
    guardar_ajustes();
    rt().create<objScreenPad>(0, 0);
    rt().destroy(*this);
}

void objScreenPad::on_room_end() {
    // The next room's controller brings the pad back and hands it the finger on the stick.
    room_ending_ = true;
    global.gpad_put = 1;
    engine::Input& in = rt().input();
    for (int& id : regions_) in.remove_touch_region(std::exchange(id, 0));
    set_flags(-1);
}

void objScreenPad::on_destroy() {
    engine::Input& in = rt().input();
    for (int& id : regions_) in.remove_touch_region(std::exchange(id, 0));
    set_flags(-1);
    if (room_ending_) return;
    global.gpad_put = 0;
    global.dhandler = -1;
    if (Jugador* hero = rt().find<Jugador>()) {
        for (int k : {key::left, key::up, key::right, key::down}) rt().perform_key(*hero, k, false);
        hero->hor = 0;
        hero->vert = 0;
    }
}

void objScreenPad::on_draw_overlay() {
    // A test runtime without the game's art draws no pad rather than counting four misses a frame.
    if (!rt().sprites().has("sp_gpad_stick")) return;
    const int stick = rt().sprites().number_of("sp_gpad_stick");
    const int face = rt().sprites().number_of("sp_gpad_buttons");
    const int menu = rt().sprites().number_of("sp_gpad_menu");
    const int loupe = rt().sprites().number_of("sp_gpad_size");
    engine::Canvas& c = rt().canvas();
    const bool smooth = c.smoothing();
    c.set_smoothing(true);
    const SizeRow& row = size_row(gps_size);
    const engine::Pixel white = engine::rgba(255, 255, 255), lit = engine::rgba(255, 160, 64);
    c.draw_sprite_ext(stick, 0, 0, engine::kOverlayHeight, row.stick_scale, row.stick_scale, 0,
                      white, pad_alpha);
    for (int b = 0; b < kButtons; ++b) {
        if (!has_button(b)) continue;
        const Region r = button(b);
        const bool round = b < 4;
        const double s = round ? row.button_scale : row.menu_scale;
        c.draw_sprite_ext(round ? face : menu, round ? b : b - 4, r.x, r.y, s, s, 0,
                          button_lit(b) ? lit : white, pad_alpha);
    }
    c.draw_sprite_ext(loupe, 0, overlay_width() - row.loupe_back, row.loupe_y, 1, 1, 0, white,
                      pad_alpha);
    c.set_smoothing(smooth);
}

void objScreenPad::visit_fields(engine::FieldVisitor& v) {
    v.field("gps_size", gps_size);
    v.field("x_center", x_center);
    v.field("y_center", y_center);
    v.field("max_size", max_size);
    v.field("handler", handler);
    v.field("current_dir", current_dir);
    v.field("gpd_left", gpd_left);
    v.field("gpd_right", gpd_right);
    v.field("gpd_up", gpd_up);
    v.field("gpd_down", gpd_down);
    v.field("gp_angle", gp_angle);
    v.field("menu_display", menu_display);
    v.field("pad_alpha", pad_alpha);
    v.field("oktochange", oktochange);
}

}  // namespace game
