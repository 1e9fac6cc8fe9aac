#include "menus/menu_nohp.hpp"

#include "engine/core/runtime.hpp"
#include "frame/freeze.hpp"
#include "menus/sin_hp.hpp"
#include "platform/console_services.hpp"
#include "puzzles/countdown.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"

namespace game {

ENGINE_REGISTER(MenuNoHP);

namespace {
constexpr int kDeathStat = 3;
}

void MenuNoHP::on_create() {
    xbox_send_stat(kDeathStat);
    // She comes back at her checkpoint with no clock, whether or not it lay in a timed area.
    reset_countdown();
    play_music(M_Derrota);
    global.ok = 0;
    desactivar(*this);
    rt().create<SinHP>(x, y);
    rt().destroy(*this);
}

}  // namespace game
