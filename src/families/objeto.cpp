// The pick-ups' shared life, and the item pick-up: registered here so that the freezes and the
// rooms find it before the drops that make it exist, and what picking the item up counts.
#include "families/objeto.hpp"

#include <algorithm>

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"

namespace game {

ENGINE_REGISTER(Objeto);

void Objeto::on_create() {
    if (clase() == ClaseRecogible::Objeto) sprite("sp_objeto_peq");
    image_alpha = 0;
    image_speed = animation_speed();
    delete_ = 1;
    depth = -(y - depth_lift());
    alarm[kAppear] = 1;
    alarm[kPale] = 600;
}

void Objeto::on_alarm(int n) {
    auto& r = rt();
    switch (n) {
        case kAppear: {
            image_alpha = 1;
            // Holes are fixtures of the world, above the families.
            static engine::KindByName hole("Agujero");
            if (r.instance_position(x, y, hole.get()) || !r.place_free(*this, x, y))
                r.destroy(*this);
            break;
        }
        case kPale:
            if (delete_ == 1) {
                image_alpha = 0.6;
                alarm[kFadeOut] = 300;
            }
            break;
        case kFadeOut:
            image_alpha -= 0.05;
            if (image_alpha < engine::kEpsilon)
                r.destroy(*this);
            else
                alarm[kFadeOut] = 1;
            break;
        default:
            break;
    }
}

void Objeto::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("idx", idx);
    v.field("entid", entid);
    v.field("delete", delete_);
}

void Objeto::sprite(const char* name) {
    if (rt().sprites().has(name)) sprite_index = rt().sprites().number_of(name);
}

void Objeto::on_draw() {
    if (clase() == ClaseRecogible::Objeto) image_index = idx;
    draw_self();
}

int Objeto::collect(double px, double py) {
    auto& r = rt();
    const int item = int(idx) + 11;
    const double spot = entid;
    r.destroy(*this);
    if (spot > -1) {
        global.enterrado[spot] = 1;
        // The glint is a fixture of the world, above the families.
        static engine::KindByName glint("BrilloTrufa");
        if (engine::Instance* g = r.nearest(px, py, glint.get()))
            g->alarm[0] = 1;  // BrilloTrufa::kFadeOut
    }
    if (objeto_grant_hook)
        objeto_grant_hook(item);
    else
        global.objeto[item] = std::max(global.objeto[item], 0.0) + 1;
    play_FX(S_Objeto);
    return item;
}

}  // namespace game
