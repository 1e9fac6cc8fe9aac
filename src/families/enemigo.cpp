// Registration of the monster template and its default answers: its own pose for the pictures
// and the ordinary monster's contact with the player.
#include "families/enemigo.hpp"

#include "families/jugador.hpp"
#include "state/global.hpp"

namespace game {

ENGINE_REGISTER(Enemigo);

void Enemigo::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("natural", natural);
    v.field("HP", HP);
    v.field("maxHP", maxHP);
    v.field("debil", debil);
    v.field("fuerte", fuerte);
    v.field("imu", imu);
    v.field("imu2", imu2);
    v.field("ok", ok);
    v.field("sp", sp);
}

void Enemigo::on_alarm(int n) {
    switch (n) {
        case kImmuneEnd:
            a = 1;
            imu = 0;
            break;
        case kRecover:
            ok = 1;
            break;
        default:
            break;
    }
}

PictureFields Enemigo::picture_fields() const { return {sub, xs, a}; }

void Enemigo::on_player_touch(Jugador& p) {
    if (hurt_player(p, ataque)) stop_chasing();
}

bool Enemigo::hurt_player(Jugador& p, double damage, double bottom, bool needs_ok) {
    if (p.imu != 0 || (needs_ok && global.ok == 0)) return false;
    if (!p.feet_meet(*this, bottom)) return false;
    p.hurt(damage);
    return true;
}

void Enemigo::stop_chasing() {
    perseguir = 0;
    alarm[kChaseAgain] = 60;
}

}  // namespace game
