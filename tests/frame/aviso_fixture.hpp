// A headless room for the notice and effect tests: the room controller, the player, the sound
// gates and silent effects whose plays the audio log counts.
#pragma once

#include <string>

#include "engine/audio/audio.hpp"
#include "engine/platform/headless_platform.hpp"
#include "frame/ctrl.hpp"
#include "frame/freeze_fixture.hpp"
#include "player/chara0.hpp"
#include "state/global.hpp"
#include "state/resizer.hpp"
#include "state/sounds.hpp"

namespace testing_support {

class NoticeTest : public FreezeTest {
  protected:
    static constexpr int kJingleFrames = 120;

    NoticeTest() {
        engine::SoundBuffer second;
        second.samples.assign(44100 * 2, 0);
        for (int n :
             {game::S_Boom, game::S_Aceptar, game::S_Guardado, game::S_Tapar, game::S_Aviso})
            rt().audio().add_sound(n, "fx" + std::to_string(n), engine::SoundGroup::Effects,
                                   second);
        engine::SoundBuffer jingle;
        jingle.samples.assign(44100 * 2 * kJingleFrames / 60, 0);
        rt().audio().add_sound(game::M_Discover, "M_Discover", engine::SoundGroup::Effects, jingle);
        rt().audio().add_sound(40, "track", engine::SoundGroup::Music, second);
        // A square display keeps the view 480 wide, the width these boxes are measured against.
        dynamic_cast<engine::HeadlessPlatform&>(rt().platform()).pretend_display({720, 720, 1040});
        rt().create<game::Resizer>(0, 0);
        global().musica = 1;
        global().FX = 1;
        rt().audio().clear_log();
    }
    static game::Global& global() { return game::global; }

    // A controller standing still: no room fade or clocks of its own.
    game::CTRL& ctrl() {
        game::CTRL& c = rt().create<game::CTRL>(0, 0);
        for (int n : {game::CTRL::kFadeIn, game::CTRL::kAuraNotice, game::CTRL::kPlayClock})
            c.alarm[std::size_t(n)] = -1;
        return c;
    }
};

}  // namespace testing_support
