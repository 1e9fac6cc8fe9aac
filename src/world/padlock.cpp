// The key lock's side of her walking into it: inside a keyed dungeon a held key of that dungeon
// opens it for good, with a puff, and she keeps control.
#include "engine/core/runtime.hpp"
#include "frame/ctrl.hpp"
#include "frame/effects.hpp"
#include "state/global.hpp"
#include "world/doors.hpp"

namespace game {

bool Cerradura::open(Chara0& /*p*/, int /*dir*/) {
    auto& r = rt();
    const CTRL* ctrl = r.find<CTRL>();
    // Outside a keyed dungeon no key is shown, and none opens anything.
    if (!ctrl || ctrl->mostrar_llaves == -1) return false;
    const int dungeon = int(ctrl->mostrar_llaves);
    if (global.llaves[dungeon] <= 0) return false;
    global.llaves[dungeon] -= 1;
    r.create<FX_Boom>(x + 24, y + 24);
    global.cerradura[idc] = 1;
    r.destroy(*this);
    return true;
}

}  // namespace game
