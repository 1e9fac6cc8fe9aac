// The offers' stand-in scenes: one alarm, one line in the log, control back.
#include "items/offer_standins.hpp"

#include <cstdio>

#include "engine/core/runtime.hpp"
#include "puzzles/scene_steps.hpp"
#include "world/pads.hpp"

namespace game {

// Each scene here waits a number of frames, logs what it stands for, does the part it keeps, gives
// control back and destroys itself. The base class fixes that order, and the others change only
// the wait, the logged name and the kept part.
ENGINE_REGISTER(EscenaSuplente);
ENGINE_REGISTER(ES_Trufo);
ENGINE_REGISTER(ES_Chungo);
ENGINE_REGISTER(ES_Caramelos);
ENGINE_REGISTER(ES_Animas);
ENGINE_REGISTER(FX_MSU);
ENGINE_REGISTER(FX_MSU2);
ENGINE_REGISTER(GuardiaAlPortal);

void EscenaSuplente::on_create() {
    visible = false;
    // The act waits for an alarm because creators set fields after create returns, as the souls
    // offer does with quitar.
    alarm[kActuar] = espera();
}

void EscenaSuplente::on_alarm(int n) {
    if (n != kActuar) return;
    std::fprintf(stderr, "%s: stands in for %s\n", kind_name().c_str(), suple().c_str());
    // Acting before control returns means the candy girl's pad is in place when Dadad can move
    // again.
    actuar();
    devolver_control_ctrl(*this);
    rt().destroy(*this);
}

void ES_Caramelos::actuar() {
    PortalP& pad = rt().create<PortalP>(kPadX, kPadY);
    pad.origen = 1;
    pad.destino = 0;
}

std::string ES_Animas::suple() const {
    return std::string("the souls fight, the souls ") + (quitar == 0 ? "handed over" : "kept") +
           " when it is won (quitar " + std::to_string(int(quitar)) + ")";
}

void ES_Animas::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("quitar", quitar);
}

}  // namespace game
