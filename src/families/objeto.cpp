// Registration of the item pick-up, so that the freezes and the rooms find it before the drops
// that make it exist, and what picking it up counts.
#include "families/objeto.hpp"

#include <algorithm>

#include "engine/core/runtime.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"

namespace game {

ENGINE_REGISTER(Objeto);

int Objeto::collect(double px, double py) {
    auto& r = rt();
    const int item = int(idx) + 11;
    const double spot = entid;
    r.destroy(*this);
    if (spot > -1) {
        global.enterrado[spot] = 1;
        // The glint is a fixture of the world, above the families.
        static engine::KindByName glint("BrilloTrufa");
        if (engine::Instance* g = r.nearest(px, py, glint.get()))
            g->alarm[0] = 1;  // BrilloTrufa::kFadeOut
    }
    global.objeto[item] = std::max(global.objeto[item], 0.0) + 1;
    play_FX(S_Objeto);
    return item;
}

}  // namespace game
