// The examine rule. Her box is her sprite's mask; a fixture without a picture still stands on
// its square, so the rule measures from that square rather than letting her read a bare sign
// from anywhere or from nowhere.
#include "world/examine.hpp"

#include "engine/core/collision.hpp"
#include "engine/core/runtime.hpp"
#include "engine/input/keys.hpp"
#include "player/chara0.hpp"
#include "state/global.hpp"

namespace game {

ENGINE_REGISTER(Examinable);

namespace {

engine::Box fixture_box(const engine::Instance& f) {
    const engine::Box b = engine::rt().box_of(f);
    if (b.valid) return b;
    return engine::rect_box(f.x, f.y, f.x + kFixtureSize, f.y + kFixtureSize);
}

void turn_toward(Chara0& p, const engine::Instance& f) {
    const double feet = p.y + kExamineFeet;
    if (p.x < f.x)
        p.face_right();
    else if (p.x > f.x + kFixtureSize)
        p.face_left();
    else if (feet > f.y + kFixtureSize)
        p.face_up();
    else if (feet < f.y)
        p.face_down();
}

}  // namespace

void detener_chara(Chara0& p) {
    engine::rt().perform_key(p, engine::key::up, false);
    p.hor = 0;
    p.vert = 0;
    p.gpd_left = p.gpd_right = p.gpd_up = p.gpd_down = 0;
    p.last_ketpr = -1;
    // A key still held would leave her on a walking frame, as her idle check only stands her
    // once every direction is let go.
    p.stand();
}

bool within_examine(const engine::Instance& fixture, const Chara0& p) {
    const engine::Box mine = engine::rt().box_of(p);
    if (!mine.valid || engine::box_distance(mine, fixture_box(fixture)) >= kExamineReach)
        return false;
    const double feet = p.y + kExamineFeet;
    const bool column = p.x >= fixture.x && p.x <= fixture.x + kFixtureSize;
    const bool row = feet >= fixture.y && feet <= fixture.y + kFixtureSize;
    return column || row;
}

Chara0* examinar(engine::Instance& fixture) {
    if (global.ok != 1) return nullptr;
    Chara0* p = engine::rt().find<Chara0>();
    if (!p || !within_examine(fixture, *p)) return nullptr;
    detener_chara(*p);
    turn_toward(*p, fixture);
    global.ok = 0;
    return p;
}

void Examinable::on_key_press(int key) {
    if (key != engine::key::z) return;
    if (Chara0* p = examinar(*this)) examined(*p);
}

}  // namespace game
