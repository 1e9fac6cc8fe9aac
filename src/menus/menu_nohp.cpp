// MenuNoHP: one frame after it is made, the player is healed, her magic is topped up as at a
// save point, and the respawn room starts again with her at the respawn point. There is no
// game-over screen to choose from.
#include "menus/menu_nohp.hpp"

#include "engine/core/runtime.hpp"
#include "frame/freeze.hpp"
#include "state/global.hpp"
#include "state/refill.hpp"

namespace game {

ENGINE_REGISTER(MenuNoHP);

void MenuNoHP::on_create() { alarm[kRespawn] = 1; }

void MenuNoHP::on_alarm(int n) {
    if (n != kRespawn) return;
    engine::Runtime& rt = engine::rt();
    // Thaw first so that the freeze keeps nothing of the room being left.
    activar(*this);
    global.HP = global.maxHP;
    global.MP = mp_floor(global.MP, global.maxMP);
    global.muerto = 0;
    // The next place marker shows its banner again.
    global.lugar = -1;
    // -1 means the player's placed position, which the new player takes by herself.
    global.X = global.savedX;
    global.Y = global.savedY;
    const int room = int(global.savedroom);
    if (room >= 0 && rt.room_def(room) != nullptr)
        rt.goto_room(room);
    else
        rt.restart_room();
    rt.destroy(*this);
}

}  // namespace game
