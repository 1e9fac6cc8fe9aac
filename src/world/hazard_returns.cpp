// The three hazard scenes, one alarm per step, and the bomb.
#include "world/hazard_returns.hpp"

#include "engine/core/runtime.hpp"
#include "frame/camera.hpp"
#include "frame/freeze.hpp"
#include "player/chara0.hpp"
#include "player/damage.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"
#include "world/placed_sprite.hpp"

namespace game {

// Plays three timed scenes that take control from the player, show what befell her and hurt her
// only once control is back. Creation freezes the game and sets the first alarm; the alarm steps
// then arm one another down to kHazardEnd, which returns control, deals `dano` and destroys the
// scene. The catch and the screens share their opening through caught_steps, while the catch and
// the cut move her between curtain in and curtain out. The creator functions write `dano` after
// creation, which is soon enough because it is not dealt before the last step.
ENGINE_REGISTER(HazardScene);
ENGINE_REGISTER(FX_Pillado);
ENGINE_REGISTER(FX_NoPantalla);
ENGINE_REGISTER(FX_Cortado);
ENGINE_REGISTER(FX_Bomba);

namespace {

// Looked up afresh at each step rather than kept across alarms. It can be null, so callers test it
// and the scene still runs to its end.
Chara0* player() { return engine::rt().find<Chara0>(); }

void freeze(engine::Instance& scene, Curtain& curtain) {
    global.ok = 0;
    desactivar(scene);
    curtain.reset();
}

void bomb_at_her_feet() {
    if (const Chara0* p = player()) engine::rt().create<FX_Bomba>(p->x, p->y + 13);
}

void caught_pose() {
    if (Chara0* p = player()) {
        p->sprite_index = p->spdo_pillado;
        p->xs = 1;
    }
}

// Covered: she is put on her safe spot, unseen, with the pose the scene gives her.
void to_safe_spot(int pose, double xs) {
    camera_out();
    if (Chara0* p = player()) {
        p->x = p->wx;
        p->y = p->wy;
        p->sprite_index = pose;
        p->xs = xs;
        // Taken after the move, so the depth fits the new place: wy = 200 gives -200.
        p->depth = -p->y;
    }
}

// Undoes freeze. The scene sets `ok` back to 1 nowhere else, so an alarm path that never reached
// kHazardEnd would leave her without control.
void give_back(engine::Instance& scene) {
    global.ok = 1;
    res_view();
    activar(scene);
}

// The damage comes after control is back, so a killing hit starts the death from here.
void end_scene(engine::Instance& scene, double dano) {
    quitar_vida(dano);
    engine::rt().destroy(scene);
}

void stand_down() {
    if (Chara0* p = player()) p->face_down();
}

void calm_watchers() {
    auto& rt = engine::rt();
    const engine::KindId watcher = engine::kinds().find_if_any("VijiojoH");
    if (watcher == engine::kUnknownKind) return;
    rt.each(watcher, [](engine::Instance& w) { show_sprite_if_any(w, "sp_vijiojo"); });
}

template <class Scene>
Scene& create_scene() {
    const Chara0* p = player();
    return engine::rt().create<Scene>(p ? double(p->x) : 0.0, p ? double(p->y) : 0.0);
}

}  // namespace

// --- FX_Pillado ------------------------------------------------------------------------------

void FX_Pillado::on_create() {
    alarm[kHazardFirst] = 30;
    freeze(*this, curtain);
    play_FX(S_Error);
}

void FX_Pillado::on_alarm(int n) {
    if (caught_steps(n)) return;
    switch (n) {
        case kHazardDown:
            // The alarm re-arms itself for the next frame, so the curtain moves one step a frame
            // until step_in returns true; only then is she moved.
            if (!curtain.step_in()) {
                alarm[kHazardDown] = 1;
                break;
            }
            if (const Chara0* p = player()) to_safe_spot(p->spdo_muerto, 1);
            alarm[kHazardUp] = 1;
            break;
        case kHazardUp:
            if (!curtain.step_out()) {
                alarm[kHazardUp] = 1;
                break;
            }
            camera_back();
            alarm[kHazardEnd] = 30;
            break;
        case kHazardEnd:
            give_back(*this);
            stand_down();
            calm_watchers();
            end_scene(*this, dano);
            break;
        default:
            break;
    }
}

// Both later alarms are counted from the bomb. In the catch the bomb comes at frame 30, the pose
// at 55 and kHazardDown at 90; with the screens' longer first wait these are 60, 85 and 120.
// Returning true keeps the caller's own switch out of these two steps.
bool HazardScene::caught_steps(int n) {
    if (n == kHazardFirst) {
        bomb_at_her_feet();
        alarm[kHazardCaught] = 25;
        alarm[kHazardDown] = 60;
        return true;
    }
    if (n == kHazardCaught) {
        caught_pose();
        return true;
    }
    return false;
}

void HazardScene::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("dano", dano);
    curtain.visit(v);
}

// --- FX_NoPantalla ---------------------------------------------------------------------------

void FX_NoPantalla::on_create() {
    alarm[kHazardFirst] = 60;
    freeze(*this, curtain);
    play_FX(S_Error);
}

void FX_NoPantalla::on_alarm(int n) {
    if (caught_steps(n)) return;
    switch (n) {
        case kHazardDown:
            if (Chara0* p = player()) {
                p->sprite_index = p->spdo_muerto;
                p->depth = -p->y;
            }
            // With no curtain to wait for, the steps have fixed lengths: control is back 60 + 60 +
            // 1 + 30 = 151 frames after creation.
            alarm[kHazardUp] = 1;
            break;
        case kHazardUp:
            alarm[kHazardEnd] = 30;
            break;
        case kHazardEnd:
            give_back(*this);
            stand_down();
            end_scene(*this, dano);
            break;
        default:
            break;
    }
}

// --- FX_Cortado ------------------------------------------------------------------------------

// She gets back the way she walked: a casting pose as the walking pose of its facing, keeping
// its side; anything else (the casting down pose too) as the down pose. The pose is read before
// the freeze, which puts a casting pose away and would leave a casting-down pose's mirroring on
// the down pose.
void FX_Cortado::on_create() {
    alarm[kHazardFirst] = 30;
    Chara0* p = player();
    if (p) remember_pose(*p);
    freeze(*this, curtain);
    // Leaves only after the freeze, with the first alarm set, so the scene still runs through and
    // gives control back when there is no player.
    if (!p) return;
    p->sprite_index = p->spdo_muerto;
    p->xs = 1;
}

// For example, spdo_e_lado with xs -1 is kept as spdo_lado with -1, while spdo_muerto with xs -1
// becomes spdo_abajo with 1.
void FX_Cortado::remember_pose(const Chara0& p) {
    const int pose = p.sprite_index;
    if (pose == p.spdo_lado || pose == p.spdo_arriba || pose == p.spdo_abajo) {
        psp = pose;
        pxs = p.xs;
    } else if (pose == p.spdo_e_lado) {
        psp = p.spdo_lado;
        pxs = p.xs;
    } else if (pose == p.spdo_e_arriba) {
        psp = p.spdo_arriba;
        pxs = p.xs;
    } else {
        psp = p.spdo_abajo;
        pxs = 1;
    }
}

void FX_Cortado::on_alarm(int n) {
    switch (n) {
        case kHazardFirst:
            alarm[kHazardDown] = 30;
            break;
        case kHazardDown:
            if (!curtain.step_in()) {
                alarm[kHazardDown] = 1;
                break;
            }
            to_safe_spot(psp, pxs);
            alarm[kHazardUp] = 1;
            break;
        case kHazardUp:
            if (!curtain.step_out()) {
                alarm[kHazardUp] = 1;
                break;
            }
            alarm[kHazardEnd] = 30;
            camera_back();
            break;
        case kHazardEnd:
            // No stand_down here, unlike the other two scenes: facing her down would undo the
            // remembered pose that to_safe_spot gave her.
            give_back(*this);
            end_scene(*this, dano);
            break;
        default:
            break;
    }
}

void FX_Cortado::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("psp", psp);
    v.field("pxs", pxs);
}

// --- FX_Bomba --------------------------------------------------------------------------------

void FX_Bomba::on_create() {
    show_sprite_if_any(*this, "sp_fx_bomba");
    image_speed = 0.215;
    depth = -y;
    alarm[kBoom] = 15;
}

void FX_Bomba::on_alarm(int n) {
    if (n == kBoom) play_FX(S_Boom);
}

void FX_Bomba::on_animation_end() { rt().destroy(*this); }

// --- the creators ----------------------------------------------------------------------------

FX_Pillado& pillado_vigia() {
    FX_Pillado& scene = create_scene<FX_Pillado>();
    scene.dano = global.modopain != 0 ? 6 : 3;
    return scene;
}

FX_NoPantalla& fallo_pantallas() {
    FX_NoPantalla& scene = create_scene<FX_NoPantalla>();
    scene.dano = 5;
    return scene;
}

FX_Cortado& corte_cuchilla(double ataque) {
    FX_Cortado& scene = create_scene<FX_Cortado>();
    scene.dano = ataque;
    return scene;
}

}  // namespace game
