// Registration of the shot targets' family bases and the bushes' shared catching of fire.
#include "families/blanco.hpp"

#include "engine/core/collision.hpp"
#include "engine/core/runtime.hpp"
#include "families/rompible.hpp"

namespace game {

// Registers both families and passes a burning bush's fire to the bushes beside it by setting
// their alarms, so the neighbours catch later rather than within the same call.
ENGINE_REGISTER(Blanco);
ENGINE_REGISTER(Rompible);

void Rompible::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("leaves_fx", leaves_fx);
}

void prender_vecinos(double cx, double cy) {
    auto& rt = engine::rt();
    constexpr double kCelda = 48;
    // From (100, 100) the probes are (52, 100), (148, 100), (100, 52) and (100, 148); a bush
    // touching only a diagonal is not reached.
    const double puntos[4][2] = {
        {cx - kCelda, cy}, {cx + kCelda, cy}, {cx, cy - kCelda}, {cx, cy + kCelda}};
    for (const auto& p : puntos) {
        rt.each(Rompible::static_kind(), [&](engine::Instance& i) {
            auto& r = static_cast<Rompible&>(i);
            if (!r.es_arbusto()) return;
            if (!engine::box_has_point(rt.box_of(r), p[0], p[1])) return;
            r.alarm[Rompible::kArde] = 15;
            r.leaves_fx = 0;
        });
    }
}

}  // namespace game
