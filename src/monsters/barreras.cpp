/*
 * Decides which kinds stop a walking monster and turns back one that has met them.
 * barrera_monstruo answers for the kind touched, derived kinds included. girar_bloqueado undoes
 * the walker's last move, picks a side at random and rebuilds its step from the new direction.
 */
#include "monsters/barreras.hpp"

#include <cmath>

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "engine/data/random.hpp"
#include "families/enemigo.hpp"
#include "world/barriers.hpp"
#include "world/exits.hpp"
#include "world/ground_marks.hpp"

namespace game {

ENGINE_REGISTER(NoEnemigo);
ENGINE_REGISTER(DestruibleViento);

bool barrera_monstruo(engine::KindId kind) {
    if (kind < 0) return false;
    for (engine::KindId b : {Agujero::static_kind(), Escalar::static_kind(),
                             NoEnemigo::static_kind(), CustomR::static_kind()})
        if (engine::kinds().is_a(kind, b)) return true;
    return false;
}

namespace {
// Rounded up; a part that is whole but for the sine's last bits (cos 90) stays whole.
double arriba(double v) {
    const double whole = std::round(v);
    return std::fabs(v - whole) < engine::kEpsilon ? whole : std::ceil(v);
}
}  // namespace

void girar_bloqueado(Enemigo& m) {
    m.x = m.xprevious;
    m.y = m.yprevious;
    const double turn = m.rt().random().real(1) < 0.5 ? 90 : -90;
    // Adding 360 keeps the sum from going negative: direction 0 with a turn of -90 gives 270, not
    // -90.
    m.direction = std::fmod(m.direction + turn + 360, 360);
    m.cosi = arriba(engine::dcos(m.direction) * m.sp);
    m.sini = arriba(engine::dsin(m.direction) * m.sp);
}

}  // namespace game
