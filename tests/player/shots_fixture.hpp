// A headless room for the enemy shots and the shield: the player, a room controller that only
// keeps its alarms, fixture kinds for the things shots meet (any row of the shots' tables, a
// bush that burns as the big bush does, the stationary boss), and the sounds they play.
#pragma once

#include <string>

#include "families/blanco.hpp"
#include "families/enemigo.hpp"
#include "families/rompible.hpp"
#include "frame/ctrl.hpp"
#include "player/contacts_fixture.hpp"

namespace testing_support {

// The room controller without its display or its own alarms' work.
struct CtrlQuieto : game::CTRL {
    ENGINE_KIND(CtrlQuieto, game::CTRL)
  public:
    void on_create() override {}
    void on_room_start() override {}
    void on_step() override {}
    void on_alarm(int) override {}
    void on_user(int) override {}
    void on_draw_overlay() override {}
};

// A thing of any row of the shots' tables.
struct CosaDeFila : game::Blanco {
    ENGINE_KIND(CosaDeFila, game::Blanco)
  public:
    game::FilaDisparo fila = game::FilaDisparo::Solido;
    double repisa = 0;
    game::FilaDisparo fila_disparo() const override { return fila; }
    double direccion_repisa() const override { return repisa; }
};

// A big bush: when it catches fire its neighbours catch fire 15 frames later, and it goes.
struct ArbustoPrueba : game::Rompible {
    ENGINE_KIND(ArbustoPrueba, game::Rompible)
  public:
    Clase clase() const override { return Clase::Arbusto; }
    void on_alarm(int n) override {
        if (n != kArde) return;
        game::prender_vecinos(x + 24, y + 24);
        rt().destroy(*this);
    }
};

// The stationary boss: it waits `wtime` frames between bullets.
struct JefeFijoPrueba : game::Enemigo {
    ENGINE_KIND(JefeFijoPrueba, game::Enemigo)
  public:
    double wtime = 100;
    game::ReglaHechizo regla_hechizo() const override { return game::ReglaHechizo::JefeFijo; }
    void acortar_espera(double frames) override { wtime -= frames; }
};

class ShotsTest : public ContactsTest {
  protected:
    ShotsTest() {
        engine::SoundBuffer beep;
        beep.samples.assign(441, 0);
        for (int n : {game::S_Golpe, game::S_Dano, game::S_Orbe})
            rt().audio().add_sound(n, "fx" + std::to_string(n), engine::SoundGroup::Effects, beep);
        enter();
        ctrl = &rt().create<CtrlQuieto>(0, 0);
        game::global.maxHP = game::global.HP = 20;
    }

    // A thing of row `fila` covering the cell from (x, y).
    CosaDeFila& cosa(game::FilaDisparo fila, double x, double y) {
        CosaDeFila& c = rt().create<CosaDeFila>(x, y);
        c.fila = fila;
        c.mask_index = sprite("sp_roca");
        return c;
    }
    ArbustoPrueba& arbusto(double x, double y) {
        ArbustoPrueba& b = rt().create<ArbustoPrueba>(x, y);
        b.mask_index = sprite("sp_roca");
        return b;
    }
    JefeFijoPrueba& jefe(double x, double y) {
        JefeFijoPrueba& j = rt().create<JefeFijoPrueba>(x, y);
        j.sprite_index = sprite("sp_roca");
        j.HP = j.maxHP = 40;
        return j;
    }
    template <class T>
    int cuantos() {
        return rt().count<T>();
    }

    CtrlQuieto* ctrl = nullptr;
};

}  // namespace testing_support
