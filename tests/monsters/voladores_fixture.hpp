// A room for the flyers' tests: the monsters' fixture with small box sprites under the flyers'
// names, a flyer-free instance with a one-pixel box for the turning rules, and helpers that lay
// flyer blocks, spell shots and a player at an exact gap from a monster.
#pragma once

#include <string>

#include "engine/data/random.hpp"
#include "monsters/monster_fixture.hpp"
#include "monsters/vuelo.hpp"
#include "player/ataque.hpp"

namespace testing_support {

// Only its box matters: the turning rules and the push-out are asked of it directly.
class VueloPrueba : public engine::Instance {
    ENGINE_KIND(VueloPrueba, engine::Instance)
  public:
    void on_create() override { mask_index = kMuroSprite; }
};
ENGINE_REGISTER(VueloPrueba);

class VoladoresTest : public MonsterTest {
  protected:
    VoladoresTest() {
        for (const char* body :
             {"sp_murci_lado", "sp_murci_arriba", "sp_murci_abajo", "sp_sweetomb_lado",
              "sp_sweetomb_arriba", "sp_sweetomb_abajo", "sp_deadfa", "sp_deadfa2",
              "sp_foghost_lado", "sp_foghost_arriba", "sp_foghost_abajo", "sp_fogos_what",
              "sp_pollo_lado_quieto", "sp_pollo_arriba_quieto", "sp_pollo_abajo_quieto",
              "sp_pollo_lado", "sp_pollo_arriba", "sp_pollo_abajo", "sp_mask_pajaro_volando"})
            box(body, 16, 16, 8, 8);
        for (const char* shot :
             {"sp_at_deadfa", "sp_at_deadfa2", "sp_at_foghost", "sp_at_rayo", "sp_at_fuego"})
            box(shot, 8, 8, 4, 4);
        box("sp_sombra_pajaro", 32, 32, 16, 0);
        box("mask_atk_ex", 96, 96, 48, 48);
        box("sp_mask_xpl_xl", 144, 144, 72, 72);
        enter();
    }

    // A sprite of that name: a w x h box with its origin at (ox, oy), its mask the whole frame.
    void box(const std::string& name, int w, int h, int ox, int oy) {
        engine::Sprite s;
        s.number = rt().sprites().has(name) ? rt().sprites().number_of(name)
                                            : rt().sprites().next_free_number();
        s.name = name;
        s.width = w;
        s.height = h;
        s.xorigin = ox;
        s.yorigin = oy;
        for (int i = 0; i < 4; ++i) s.frames.emplace_back(w, h, engine::rgba(120, 60, 200));
        rt().sprites().add(s);
    }

    // A flyer block covering x1 <= x < x2, y1 <= y < y2.
    game::ColisionVoladores& block(double x1, double y1, double x2, double y2) {
        auto& b = rt().create<game::ColisionVoladores>(x1, y1);
        b.mask_index = kMuroSprite;
        b.image_xscale = x2 - x1;
        b.image_yscale = y2 - y1;
        return b;
    }

    // A spell shot standing on (x, y): the lightning's weak 0.33 or the fire's 2.
    game::Ataque& shot(bool fire, double x, double y) {
        auto& at = rt().create<game::Ataque>(x, y);
        at.sprite_index = sprite(fire ? "sp_at_fuego" : "sp_at_rayo");
        at.poder = fire ? 2 : 0.33;
        at.tipo = fire ? "fuego" : "rayo";
        at.speed = 0;
        at.alarm[game::Ataque::kFullFlight] = 16;
        return at;
    }

    // The player straight to the right of `m`, her box `gap` pixels from its box.
    game::Chara0& player_at_gap(const engine::Instance& m, double gap) {
        game::Chara0& p = player(m.x + 100, m.y - 20);
        p.x += gap - rt().distance_between(m, p);
        return p;
    }

    // Past the 20 frames of the fade-in.
    void fade_in() { frames(21); }

    template <class T>
    int count() {
        return rt().count<T>();
    }
};

}  // namespace testing_support
