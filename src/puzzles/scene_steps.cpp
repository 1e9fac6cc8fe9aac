// The shared scene steps.
#include "puzzles/scene_steps.hpp"

#include <cstdio>
#include <string>

#include "engine/core/runtime.hpp"
#include "families/enemigo.hpp"
#include "frame/camera.hpp"
#include "frame/ctrl.hpp"
#include "frame/effects.hpp"
#include "frame/freeze.hpp"
#include "state/global.hpp"
#include "world/barriers.hpp"

namespace game {

// Scenes build on these steps to wait for the view, hold and return control, burst barriers and
// count monsters. Each tomar_control needs a later return, or global.ok stays 0;
// devolver_control_ctrl leaves that return to CTRL's alarm and acts directly only when there is no
// CTRL. passed counts calls, so ask once a frame; a true answer clears the count for the next
// wait.
bool EsperaEnVista::passed(engine::InstanceId target, std::string_view who) {
    engine::Runtime& r = engine::rt();
    const bool gone = !r.exists(target);
    if (gone || in_view(target)) {
        frames = 0;
        return true;
    }
    // The limit keeps a scene from waiting forever on a target the view cannot reach.
    if (++frames < kLimit) return false;
    std::fprintf(stderr, "%s: its camera target never came into view; going on\n",
                 std::string(who).c_str());
    frames = 0;
    return true;
}

void tomar_control(engine::Instance& caller) {
    global.ok = 0;
    desactivar(caller);
}

void devolver_control(engine::Instance& caller) {
    activar(caller);
    global.ok = 1;
}

void devolver_control_ctrl(engine::Instance& caller) {
    CTRL* ctrl = engine::rt().find<CTRL>();
    if (!ctrl) {
        devolver_control(caller);
        return;
    }
    ctrl->dok = 1;
    ctrl->alarm[CTRL::kDisplayIn] = 1;
}

void reventar_bloqueos() {
    engine::Runtime& r = engine::rt();
    r.with<Bloqueo>([&](Bloqueo& b) {
        r.create<FX_Boom>(b.x + 24, b.y + 24);
        r.destroy(b);
    });
}

int monsters_left(engine::KindId kind) {
    if (kind == engine::kUnknownKind) return 0;
    return int(engine::rt().all_of(kind, true).size());
}

int monsters_left() { return monsters_left(Enemigo::static_kind()); }

}  // namespace game
