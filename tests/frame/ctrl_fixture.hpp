// A headless room for the room-controller tests: new-game state, a few silent effects whose
// plays the audio log counts, and solid-colour stand-ins of the display's sprites by name.
#pragma once

#include <algorithm>
#include <string>

#include "engine/audio/audio.hpp"
#include "engine/core/runtime.hpp"
#include "engine/runtime_fixture.hpp"
#include "frame/ctrl.hpp"
#include "frame/freeze.hpp"
#include "state/game_state.hpp"
#include "state/global.hpp"
#include "state/sounds.hpp"
#include "state/state_fixture.hpp"
#include "state/system.hpp"

namespace testing_support {

struct PlainKind : engine::Instance {};

// The kind of that name; a plain kind registered under it when the game has none.
inline engine::KindId kind_or_plain(const std::string& name) {
    engine::KindId k = engine::kinds().find_if_any(name);
    if (k == engine::kUnknownKind) k = engine::register_kind<PlainKind>(name, engine::kNoKind, -1);
    return k;
}

class CtrlTest : public RuntimeTest {
  protected:
    static constexpr engine::Pixel kMpBar = engine::rgba(255, 0, 255);
    static constexpr engine::Pixel kSlotFrame = engine::rgba(0, 255, 255);
    static constexpr engine::Pixel kOrb = engine::rgba(255, 255, 0);

    CtrlTest() {
        game::global = game::Global{};
        game::carga();
        game::reset_freeze_state();
        engine::SoundBuffer second;
        second.samples.assign(44100 * 2, 0);
        for (int n : {game::S_Orbe, game::S_Contador, game::S_PocaVida})
            rt().audio().add_sound(n, "fx" + std::to_string(n), engine::SoundGroup::Effects,
                                   second);
        add_box("sp_hud_barra_mp", 10, 10, kMpBar);
        add_box("sp_hud_ranura", 10, 10, kSlotFrame);
        add_box("sp_hud_orbes", 10, 10, kOrb);
        use_game_names(rt());
        rt().start(add_room(0, 960, 480));
    }
    ~CtrlTest() override {
        game::reset_freeze_state();
        game::stop_pretending_system();
        game::global = game::Global{};
    }

    void add_box(const std::string& name, int w, int h, engine::Pixel colour) {
        engine::Sprite s;
        s.number = rt().sprites().next_free_number();
        s.name = name;
        s.width = w;
        s.height = h;
        s.frames.assign(10, engine::Image(w, h, colour));
        rt().sprites().add(s);
    }
    // A controller past its fade-in, with the player in control.
    game::CTRL& ready_ctrl() {
        game::CTRL& c = rt().create<game::CTRL>(0, 0);
        frames(25);
        rt().audio().clear_log();
        return c;
    }
    engine::Pixel pixel(int x, int y) const { return rt_->screen().get(x, y); }
};

}  // namespace testing_support
