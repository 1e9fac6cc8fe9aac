// A headless room for the fixtures she pushes, falls into, opens, climbs and picks up: the
// player's fixture with a new game's tables sized, the sounds these fixtures play, and helpers
// that place a rock, a hole or a plain thing with a cell-sized box.
#pragma once

#include <string>

#include "families/enemigo.hpp"
#include "player/chara0_fixture.hpp"
#include "state/game_state.hpp"
#include "world/barriers.hpp"

namespace testing_support {

class ContactsTest : public CharaTest {
  protected:
    ContactsTest() {
        game::carga();
        game::global.FX = 1;
        game::global.ok = 1;
        engine::SoundBuffer beep;
        beep.samples.assign(441, 0);
        for (int n : {game::S_Empujar, game::S_Caida, game::S_Tapar, game::S_Objeto, game::S_Boom})
            rt().audio().add_sound(n, "fx" + std::to_string(n), engine::SoundGroup::Effects, beep);
    }

    int sprite(const std::string& name) { return rt().sprites().number_of(name); }
    game::Roca& rock(double x, double y) { return rt().create<game::Roca>(x, y); }
    game::Agujero& hole(double cx, double cy) { return rt().create<game::Agujero>(cx, cy); }
    // A monster with a whole cell for its box, from (x, y).
    game::Enemigo& monster(double x, double y) {
        game::Enemigo& m = rt().create<game::Enemigo>(x, y);
        m.sprite_index = sprite("sp_roca");
        m.ataque = 3;
        return m;
    }
    // An instance of the named kind with a whole cell for its box.
    engine::Instance& cell_of(const std::string& kind, double x, double y) {
        engine::Instance* i = rt().create_kind(engine::kinds().find(kind), x, y);
        i->mask_index = sprite("sp_roca");
        return *i;
    }
};

}  // namespace testing_support
