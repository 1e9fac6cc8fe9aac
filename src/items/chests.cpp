// The chests: the opening rule, the opening, the notice and the re-closing, and the numbered
// chest kinds. Every chest hears every press of the action key, so one press is settled among
// them all: it opens the nearest chest that would open, and only that one.
#include "items/chests.hpp"

#include <cctype>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/collision.hpp"
#include "engine/core/runtime.hpp"
#include "engine/input/keys.hpp"
#include "frame/aviso.hpp"
#include "frame/ctrl.hpp"
#include "frame/effects.hpp"
#include "items/chest_contents.hpp"
#include "player/chara0.hpp"
#include "player/suits.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"
#include "world/examine.hpp"
#include "world/placed_sprite.hpp"
#include "world/walls.hpp"

namespace game {

ENGINE_REGISTER(Cofre);
ENGINE_REGISTER(CofreNumerado);

namespace {

// Her feet, for the wall test; the rule's own line test (within_examine) measures from y + 10.
constexpr double kFeetForWalls = 13;
// Where the prize's icon starts, from the chest's corner.
constexpr double kIconX = 24, kIconY = 12;

// The chests placed without set-up code or made by scenes: 9, 12 and 13 by the reveal scenes,
// 17, 18 and 19 watched by the hill's gate; from 22 on, chests that no room places.
constexpr int kNumerados[] = {0,   1,   3,   9,   12,  13,  17,  18,  19,  22,  89, 167,
                              211, 238, 251, 273, 350, 352, 356, 357, 358, 392, 557};
// Chest 3 poses her in the default suit whatever she wears; chest 17 plays the jingle.
constexpr int kCofrePoseFija = 3;
constexpr int kCofreJingle = 17;

[[maybe_unused]] const bool kNumeradosRegistered = [] {
    for (int n : kNumerados)
        engine::kinds().add("Cofre" + std::to_string(n), CofreNumerado::static_kind(), -1,
                            [] { return std::unique_ptr<engine::Instance>(new CofreNumerado()); });
    return true;
}();

engine::Box square_of(const Cofre& c) {
    return engine::rect_box(c.x, c.y, c.x + kCofreSize, c.y + kCofreSize);
}

// How near she stands: the gap between her box and the square, then how far her feet are from
// its centre, so that of two chests she touches the one she stands before wins.
struct Nearness {
    double gap, centre;
    bool operator<(const Nearness& o) const {
        return gap != o.gap ? gap < o.gap : centre < o.centre;
    }
};

Nearness nearness(const Cofre& c, const Chara0& p) {
    const engine::Box mine = engine::rt().box_of(p);
    const double gap = mine.valid ? engine::box_distance(mine, square_of(c))
                                  : std::numeric_limits<double>::infinity();
    const double dx = p.x - (c.x + kCofreSize / 2),
                 dy = p.y + kExamineFeet - (c.y + kCofreSize / 2);
    return {gap, std::hypot(dx, dy)};
}

}  // namespace

bool Cofre::any_latched() {
    bool held = false;
    engine::rt().with<Cofre>([&](Cofre& c) {
        if (!c.latched_) return;
        if (global.ok == 1)
            c.latched_ = false;
        else
            held = true;
    });
    return held;
}

Cofre* Cofre::chosen(const Chara0& p) {
    if (any_latched()) return nullptr;
    Cofre* best = nullptr;
    Nearness best_n{};
    engine::rt().with<Cofre>([&](Cofre& c) {
        if (!c.may_open(p)) return;
        const Nearness n = nearness(c, p);
        if (!best || n < best_n) {
            best = &c;
            best_n = n;
        }
    });
    return best;
}

void Cofre::on_create() {
    show_sprite_if_any(*this, "sp_cofre");
    image_speed = 0;
}

void Cofre::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("mid", mid);
}

bool Cofre::may_open(const Chara0& p) const {
    if (image_index != 0 || global.ok != 1 || !within_examine(*this, p)) return false;
    if (!tests_wall_and_hole()) return true;
    if (p.agujero != 0) return false;
    return !rt().collision_line(x + kCofreSize / 2, y + kCofreSize / 2, p.x, p.y + kFeetForWalls,
                                Colision::static_kind());
}

void Cofre::on_key_press(int key) {
    if (key != engine::key::z) return;
    const Chara0* p = rt().find<Chara0>();
    if (p && chosen(*p) == this) open();
}

void Cofre::open() {
    image_index = 1;
    play_FX(S_Cofre);
    Chara0* p = examinar(*this);
    if (!p) return;
    pose_hero(*p);
    latched_ = true;
    global.cofre[mid] = 1;
    global.ok = 0;
    alarm[kNotice] = kNoticeDelay;
    if (CTRL* ctrl = rt().find<CTRL>()) ctrl->alarm[CTRL::kDisplayOut] = 1;
    cofre_ex(*this, mid);
    FX_Cofre& icon = rt().create<FX_Cofre>(x + kIconX, y + kIconY);
    icon.sprite_index = int(_spr_);
    icon.sub = _sub_;
}

void Cofre::on_alarm(int n) {
    if (n == kNotice)
        show_notice();
    else if (n == kReclose)
        reclose();
}

void Cofre::show_notice() {
    Aviso& notice = rt().create<Aviso>(x, y);
    notice.str = _str;
    notice.fanfare = 1;
    if (jingle()) notice.mmusic = 1;
    if (_res == 0) alarm[kReclose] = kRecloseWait;
}

void Cofre::reclose() {
    if (rt().exists_kind(Aviso::static_kind())) {
        alarm[kReclose] = kRecloseWait;
        return;
    }
    global.cofre[mid] = 0;
    play_FX(S_Cofre);
    image_index = 0;
}

void check_cofre(Cofre& c, int n) {
    c.mid = n;
    c.image_index = global.cofre[n] != 0 ? 1 : 0;
}

// --- numbered chests -------------------------------------------------------------------------

std::span<const int> cofres_numerados() { return kNumerados; }

int cofre_number_of(std::string_view name) {
    std::size_t first = name.size();
    while (first > 0 && std::isdigit(static_cast<unsigned char>(name[first - 1]))) --first;
    if (first == name.size()) return -1;
    return std::stoi(std::string(name.substr(first)));
}

void CofreNumerado::on_create() {
    Parent::on_create();
    mid = cofre_number_of(kind_name());
    image_index = mid >= 0 && global.cofre[mid] != 0 ? 1 : 0;
}

void CofreNumerado::pose_hero(Chara0& p) {
    if (mid != kCofrePoseFija) return;
    // examinar turned her in her worn suit's poses: the same facing in the default suit's.
    constexpr double kSuitDefault = 0;
    if (p.sprite_index == p.spdo_lado)
        p.sprite_index = traje_get_sprite(kSuitDefault, "lado");
    else if (p.sprite_index == p.spdo_arriba)
        p.sprite_index = traje_get_sprite(kSuitDefault, "arriba");
    else if (p.sprite_index == p.spdo_abajo)
        p.sprite_index = traje_get_sprite(kSuitDefault, "abajo");
}

bool CofreNumerado::jingle() const { return mid == kCofreJingle; }

}  // namespace game
