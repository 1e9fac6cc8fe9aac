// The exit zones and the warps' factory. The zone stays hidden and lends its cell-sized mask to
// the player's touch; its arrow (Flecha) shows the way out. The touch is the zone's own
// collision with the player: it turns her toward the arrow, hands the arrival point over and
// leaves the rest to the room changer.
#include "world/exits.hpp"

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "frame/effects.hpp"
#include "player/chara0.hpp"
#include "state/global.hpp"
#include "world/roomer.hpp"
#include "world/walls.hpp"

namespace game {

ENGINE_REGISTER(CustomR);
ENGINE_REGISTER(CustomR10);
ENGINE_REGISTER(RCustom);
ENGINE_REGISTER(Warp);

namespace {

bool wall_at(double px, double py) {
    engine::Runtime& rt = engine::rt();
    const engine::RoomDef& room = rt.room_info();
    // An exit on the room's edge would otherwise point its arrow out of the room.
    if (px < 0 || py < 0 || px >= room.width || py >= room.height) return true;
    return rt.instance_position(px, py, Colision::static_kind()) != nullptr ||
           rt.instance_position(px, py, ColisionLigera::static_kind()) != nullptr;
}

}  // namespace

void CustomR::declare(engine::KindDecl& d) { d.collides_with<Chara0>(); }

void CustomR::take_zone() {
    visible = false;
    // The rock is a full 48x48 cell, the size of every exit zone.
    if (rt().sprites().has("sp_roca")) mask_index = rt().sprites().number_of("sp_roca");
}

void CustomR::on_create() {
    take_zone();
    Flecha& arrow = rt().create<Flecha>(x + engine::round_even(24 * image_xscale),
                                        y + engine::round_even(24 * image_yscale));
    myIno = arrow.id();
    // A zone made during play (a crack blown open) finds its walls already standing.
    arrow.image_angle = arrow_angle();
}

// Placed zones come before the room's walls in the placement order, so the arrow is aimed again
// once everything placed stands.
void CustomR::on_room_start() {
    if (engine::Instance* arrow = rt().get(myIno)) arrow->image_angle = arrow_angle();
}

double CustomR::arrow_angle() const {
    const double w = image_xscale, h = image_yscale;
    if (!wall_at(x - 24, y + 24 * h)) return 0;
    if (!wall_at(x + 24 * w, y - 24)) return 270;
    if (!wall_at(x + 24 * w, y + 48 * h + 24)) return 90;
    if (!wall_at(x + 48 * w + 24, y + 24 * h)) return 180;
    return 90;
}

void CustomR::on_collision(engine::KindId with, engine::Instance& other) {
    if (with == Chara0::static_kind()) {
        touch(static_cast<Chara0&>(other));
        return;
    }
    Parent::on_collision(with, other);
}

void CustomR::touch(Chara0& p) {
    // Control off means a message, a menu or a change already under way: one touch fires once.
    if (global.ok != 1) return;
    // No such room (the wing's exit before any wing pad aimed it): the zone is not a way out.
    if (!rt().room_def(rom)) return;
    const engine::Instance* arrow = rt().get(myIno);
    if (arrow && p.sprite_index != p.spdo_escalando) {
        const int angle = engine::round_int(arrow->image_angle);
        if (angle == 0)
            p.face_right();
        else if (angle == 90)
            p.face_up();
        else if (angle == 180)
            p.face_left();
        else
            p.face_down();
    }
    global.ok = 0;
    p.x = p.xprevious;
    p.y = p.yprevious;
    global.X = xx;
    global.Y = yy;
    if (_checkpoint == 1) global.checkpoint = 1;
    p.stand();
    rt().create<Roomer>(x, y).rom = rom;
}

void CustomR::on_destroy() {
    if (rt().exists(myIno)) rt().destroy(myIno);
}

void CustomR::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("rom", rom);
    v.field("xx", xx);
    v.field("yy", yy);
    v.field("_checkpoint", _checkpoint);
}

void CustomR10::on_create() {
    Parent::on_create();
    rom = int(global.rportal_);
}

void RCustom::on_create() { visible = false; }

void RCustom::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("rom", rom);
}

std::unique_ptr<engine::Instance> Warp::make(int rom, double xx, double yy) {
    auto w = std::make_unique<Warp>();
    w->rom = rom;
    w->xx = xx;
    w->yy = yy;
    return w;
}

void Warp::on_create() { take_zone(); }

}  // namespace game
