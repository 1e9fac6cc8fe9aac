// What the spell shot does to monsters and bosses: the base damage rule of the monster template
// by element and bracelet, and the rules of the kinds that take their own.
#include <cmath>
#include <string>

#include "engine/core/runtime.hpp"
#include "families/enemigo.hpp"
#include "player/ataque.hpp"
#include "player/golpes.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"

namespace game {

namespace {

constexpr double kFrena = 0.4;  // what a shot keeps of its speed through a monster

bool es_debil(const Enemigo& e, const std::string& tipo) {
    return e.debil == tipo || e.debil == "todo";
}
bool es_fuerte(const Enemigo& e, const std::string& tipo) {
    return e.fuerte == tipo || e.fuerte == "todo";
}

double factor_brazalete() { return global.brazalete + 1; }

// The hit itself: immune for 40 frames, half-faded, stopped and frozen in its frame for 30.
void herir(Enemigo& e, double dano, bool recupera) {
    e.HP -= dano;
    e.imu = 1;
    e.alarm[Enemigo::kImmuneEnd] = 40;
    e.a = 0.6;
    e.ok = 0;
    if (recupera) e.alarm[Enemigo::kRecover] = 30;
    e.pisp = e.image_speed;
    e.image_speed = 0;
    if (e.HP <= 0) engine::rt().destroy(e);
}

void solo_inmune(Enemigo& e) {
    e.imu = 1;
    e.alarm[Enemigo::kImmuneEnd] = 40;
}

}  // namespace

void Ataque::golpear(Enemigo& e) {
    const bool viento = forma() == Forma::Viento;
    switch (e.regla_hechizo()) {
        case ReglaHechizo::Intocable:
            return;
        case ReglaHechizo::Base:
            if (aplica_base(e)) regla_base(e, true);
            return;
        case ReglaHechizo::Explosivo:
        case ReglaHechizo::Gusano:
            if (!aplica_base(e)) return;
            if (e.regla_hechizo() == ReglaHechizo::Gusano && !e.asomado()) return;
            if (e.regla_hechizo() == ReglaHechizo::Explosivo) e.marcar_dado();
            regla_base(e, true);
            if (!viento) rt().destroy(*this);
            return;
        case ReglaHechizo::Gholest:
            regla_gholest(e);
            return;
        case ReglaHechizo::Foghost:
            // Its candle's stun leaves it open to the base rule; otherwise a shot only marks it.
            if (aplica_base(e)) {
                regla_base(e, true);
            } else if (e.lastatk != id()) {
                e.lastatk = id();
                speed *= kFrena;
            }
            return;
        case ReglaHechizo::JefeFijo:
            if (e.imu != 0) return;
            play_FX(S_Golpe);
            chispa(e, *this);
            rt().destroy(*this);
            return;
        case ReglaHechizo::Senuelo:
            if (e.imu != 0) return;
            speed *= kFrena;
            play_FX(S_Dano);
            chispa(e, *this);
            rt().destroy(*this);
            return;
        case ReglaHechizo::Fantasma:
            regla_fantasma(e);
            return;
        case ReglaHechizo::Blindado:
            regla_blindado(e);
            return;
    }
}

bool Ataque::aplica_base(const Enemigo& e) const { return e.imu == 0 && e.lastatk != id(); }

void Ataque::regla_base(Enemigo& e, bool jefe7n_aparte) {
    e.lastatk = id();
    play_FX(S_Dano);
    speed *= kFrena;
    chispa(e, *this);
    // Weakness is asked first: a monster weak to everything is never resisted.
    poder_ = poder;
    if (es_debil(e, tipo))
        poder_ *= 2;
    else if (es_fuerte(e, tipo))
        poder_ /= 2;
    e.sp = 0;
    e.alarm[Enemigo::kDecide] = 30;
    e.speed = 0;
    poder_ *= factor_brazalete();
    if (poder_ > 0)
        herir(e, poder_, !jefe7n_aparte || e.para_tras_golpe());
    else
        solo_inmune(e);
    if (forma() == Forma::Viento) return;
    if (forma() == Forma::Fuego) quemar(e.x, e.y);
    schedule_end();
}

void Ataque::regla_gholest(Enemigo& e) {
    if (e.lastatk == id()) return;
    rt().perform_user(e, Enemigo::kUserBuscarHueco);
    if (e.scape()) {
        e.lastatk = id();
        rt().perform_user(e, Enemigo::kUserHuir);
        return;
    }
    if (e.imu != 0) return;
    regla_base(e, false);
    if (forma() != Forma::Viento) rt().destroy(*this);
}

void Ataque::poder_de_jefe(const Enemigo& e) {
    if (es_debil(e, tipo))
        poder *= 2;
    else if (es_fuerte(e, tipo))
        poder = std::round(poder / 1.5);
}

// No bracelet here, and the shot flies on through the ghost; the decoys fade with each hit.
void Ataque::regla_fantasma(Enemigo& e) {
    if (e.imu != 0 || e.lastatk == id()) return;
    e.lastatk = id();
    speed *= kFrena;
    play_FX(S_Dano);
    chispa(e, *this);
    poder_de_jefe(e);
    e.HP -= poder;
    e.imu = 1;
    e.ok = 0;
    if (e.HP <= 0) {
        rt().destroy(e);
        return;
    }
    e.alarm[Enemigo::kGhostHit] = 1;
    rt().with<Enemigo>([](Enemigo& d) {
        if (d.regla_hechizo() != ReglaHechizo::Senuelo) return;
        d.ok = 0;
        d.alarm[Enemigo::kGhostHit] = 1;
    });
}

// The changed power stays with the shot, so a wind shot carries it on to its next boss.
void Ataque::regla_blindado(Enemigo& e) {
    if (e.imu != 0) return;
    if (e.imu2 != 0) {
        play_FX(S_Golpe);
        golpe_borde(e, *this);
        rt().destroy(*this);
        return;
    }
    if (e.lastatk == id()) return;
    e.lastatk = id();
    speed *= kFrena;
    play_FX(S_Dano);
    chispa(e, *this);
    poder_de_jefe(e);
    e.sp = 0;
    e.alarm[Enemigo::kDecide] = 30;
    poder *= factor_brazalete();
    if (poder <= 0) {
        solo_inmune(e);
        return;
    }
    herir(e, poder, true);
    if (forma() == Forma::Viento) return;
    if (forma() == Forma::Fuego) quemar(e.x, e.y);
    rt().destroy(*this);
}

}  // namespace game
