// The flyer blocks, the log, and the flyers' push-out and turning rules.
#include "monsters/vuelo.hpp"

#include <cmath>

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "engine/data/random.hpp"
#include "monsters/barreras.hpp"
#include "monsters/vida_enemigo.hpp"

namespace game {

// Decides where a flyer may stand and which way it turns when blocked. The push-out and the
// flyers' turn share one test, an overlap with ColisionVoladores at a given position, while the
// walking blade's turn tests scenery and NoEnemigo instead. The turns only return a direction and
// move nothing, so the caller must first restore a clear position and then store the answer.
ENGINE_REGISTER(ColisionVoladores);
ENGINE_REGISTER(Tronco);

namespace {

double normalise(double d) {
    // fmod keeps the sign of its input, so -45 stays -45 and needs the added turn to become 315.
    d = std::fmod(d, 360.0);
    return d < 0 ? d + 360 : d;
}

bool blocked_for_flyer(engine::Instance& m, double x, double y) {
    return m.rt().place_meeting(m, x, y, ColisionVoladores::static_kind());
}

bool step_clear(engine::Instance& m, double d) {
    return !blocked_for_flyer(m, m.x + engine::lengthdir_x(m.speed, d),
                              m.y + engine::lengthdir_y(m.speed, d));
}

double random_sign(engine::Instance& m) { return m.rt().random().choose({1.0, -1.0}); }

}  // namespace

void ColisionVoladores::on_create() {
    visible = false;
    if (rt().sprites().has("sp_col_voladores"))
        mask_index = rt().sprites().number_of("sp_col_voladores");
}

void Tronco::on_create() {
    if (rt().sprites().has("sp_tronco")) sprite_index = rt().sprites().number_of("sp_tronco");
    depth = -(y + 24);
}

void recalcula_voladores(engine::Instance& m) {
    m.x = m.xstart;
    m.y = m.ystart;
    if (blocked_for_flyer(m, m.x, m.y)) mover_fuera(m, blocked_for_flyer);
}

double bounce_move(engine::Instance& m, double d) {
    const double s = random_sign(m);
    // The sign changes only the order after the first try: from d = 0, +1 gives 45, 135, 225, 315
    // and -1 gives 45, 315, 225, 135.
    for (int i = 0; i < 4; ++i)
        if (const double t = normalise(d + 45 + 90 * i * s); step_clear(m, t)) return t;
    // Skipping i = 2 leaves out the straight reversal.
    for (int i : {1, 3})
        if (const double t = normalise(d + 90 * i * s); step_clear(m, t)) return t;
    return d;
}

double bounce_move_girofa(engine::Instance& m, double d) {
    const double s = random_sign(m);
    auto& r = m.rt();
    for (int i : {1, 3}) {
        const double t = normalise(d + 90 * i * s);
        const double nx = m.x + engine::lengthdir_x(m.speed, t);
        const double ny = m.y + engine::lengthdir_y(m.speed, t);
        if (r.place_free(m, nx, ny) && !r.place_meeting(m, nx, ny, NoEnemigo::static_kind()))
            return t;
    }
    return d;
}

}  // namespace game
