// A headless room for the player's tests: her pose sprites in the art's shape (48 x 56, origin
// at (24, 28), the feet box as mask), solid test walls of any size, the sounds she plays, and
// the game state and suit table at their start values. Control is on (global.ok = 1).
#pragma once

#include <algorithm>
#include <string>

#include "engine/audio/audio.hpp"
#include "engine/core/runtime.hpp"
#include "engine/input/input.hpp"
#include "engine/runtime_fixture.hpp"
#include "frame/freeze.hpp"
#include "player/chara0.hpp"
#include "player/damage.hpp"
#include "player/suits.hpp"
#include "state/global.hpp"
#include "state/sounds.hpp"
#include "state/state_fixture.hpp"

namespace testing_support {

// A solid rectangle: a one-pixel sprite scaled to the wall's size.
struct MuroPrueba : engine::Instance {
    ENGINE_KIND(MuroPrueba, engine::Instance)
  public:
    void on_create() override { solid = true; }
};

// A kind of the given name; a plain one when the game has none yet.
struct CosaPrueba : engine::Instance {};
inline engine::KindId kind_or_plain(const std::string& name) {
    engine::KindId k = engine::kinds().find_if_any(name);
    if (k == engine::kUnknownKind) k = engine::register_kind<CosaPrueba>(name, engine::kNoKind, -1);
    return k;
}

constexpr int kMuroSprite = 990;

class CharaTest : public RuntimeTest {
  protected:
    CharaTest() {
        game::global = game::Global{};
        game::reset_freeze_state();
        game::init_trajes();
        add_sprites();
        use_game_names(rt());
        add_sounds();
        game::global.FX = 1;
        game::global.ok = 1;
    }
    ~CharaTest() override {
        game::reset_freeze_state();
        game::global = game::Global{};
    }

    // Enters a room of that name and size (nothing placed).
    void enter(const std::string& name = "room0", int w = 1440, int h = 960) {
        engine::RoomDef r;
        r.number = 0;
        r.name = name;
        r.width = w;
        r.height = h;
        rt().add_room(std::move(r));
        rt().start(0);
    }
    game::Chara0& player(double x = 480, double y = 480) { return rt().create<game::Chara0>(x, y); }
    // A wall covering x1 <= x < x2, y1 <= y < y2.
    MuroPrueba& wall(double x1, double y1, double x2, double y2) {
        MuroPrueba& w = rt().create<MuroPrueba>(x1, y1);
        w.sprite_index = kMuroSprite;
        w.image_xscale = x2 - x1;
        w.image_yscale = y2 - y1;
        return w;
    }
    void hold(int key) { rt().input().key_down(key); }
    void let_go(int key) { rt().input().key_up(key); }
    int plays(int n) const {
        const std::string head = "play " + std::to_string(n) + " ";
        const auto& log = rt_->audio().log();
        return int(std::count_if(log.begin(), log.end(),
                                 [&](const std::string& l) { return l.rfind(head, 0) == 0; }));
    }

  private:
    void add_sprites() {
        auto pose = [&](int n, const std::string& name) {
            engine::Sprite s;
            s.number = n;
            s.name = name;
            s.width = 48;
            s.height = 56;
            s.xorigin = 24;
            s.yorigin = 28;
            s.mask = engine::Mask::box(15, 40, 33, 55);
            for (int i = 0; i < 4; ++i) s.frames.emplace_back(48, 56, engine::rgba(200, 0, 200));
            rt().sprites().add(s);
        };
        for (int suit = 0; suit < 8; ++suit)
            for (auto name : game::kTrajePoses) {
                // Replaces the runtime fixture's own sprites 0 and 2 too.
                const int n = game::traje_get_sprite(suit, name);
                pose(n, "pose" + std::to_string(n));
            }
        for (int n : {11, 12, 13, 14}) pose(n, "intro" + std::to_string(n));
        pose(1001, "sp_muerto");
        engine::Sprite shadow;
        shadow.number = 1000;
        shadow.name = "sp_sombra";
        shadow.width = shadow.height = 32;
        shadow.frames.emplace_back(32, 32, engine::rgba(0, 0, 0));
        rt().sprites().add(shadow);
        engine::Sprite px;
        px.number = kMuroSprite;
        px.name = "muro1";
        px.width = px.height = 1;
        px.frames.emplace_back(1, 1, engine::rgba(90, 90, 90));
        rt().sprites().add(px);
    }
    void add_sounds() {
        engine::SoundBuffer second;
        second.samples.assign(44100 * 2, 0);
        for (int n : {game::S_Herida, game::S_Salto, game::S_DescuentoFuera})
            rt().audio().add_sound(n, "fx" + std::to_string(n), engine::SoundGroup::Effects,
                                   second);
        rt().audio().clear_log();
    }
};

}  // namespace testing_support
