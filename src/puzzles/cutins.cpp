// The reveal cut-ins' template and each member's act. The statues, the marker `viewer` and the
// chests belong to other parts of the game and are reached by kind name; a chest kind that is
// not there is logged and nothing is made in its place.
#include "puzzles/cutins.hpp"

#include <cstdio>
#include <string>
#include <string_view>

#include "engine/core/runtime.hpp"
#include "families/jugador.hpp"
#include "frame/camera.hpp"
#include "frame/effects.hpp"
#include "platform/console_services.hpp"
#include "puzzles/controllers.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"
#include "world/barriers.hpp"

namespace game {

// Plays short scenes in which the view flies to something, an act changes it and the view returns
// to the player. A scene sets `obj_kind` and calls empezar(), which takes control and arms the
// aiming alarm; from there on_step hands `paso` to the shared paso_pase, which calls the scene's
// actuar() once. Some scenes begin as soon as they are created, while others wait for puzzle flags
// or for the room's holes to be gone.
ENGINE_REGISTER(EscenaP);
ENGINE_REGISTER(E_puzzle1);
ENGINE_REGISTER(EscenaR);
ENGINE_REGISTER(E_Llama1);
ENGINE_REGISTER(E_Llama3);
ENGINE_REGISTER(CTRL_Puzle4);
ENGINE_REGISTER(CTRL_AbrirCuevaL);
ENGINE_REGISTER(E_Cofre1);
ENGINE_REGISTER(E_Cofre2);
ENGINE_REGISTER(E_Cofre3);
ENGINE_REGISTER(EGlobo1);

namespace {

constexpr int kStatPuzzleSolved = 10;
// The statues light on their user event 0.
constexpr int kStatueLights = 0;
// The flags of the placed controllers.
constexpr int kFlagAlma5 = 9, kFlagAlma6 = 10, kFlagPuzle4 = 11;
constexpr int kFlagCuevaL1 = 18, kFlagCuevaL2 = 19, kFlagCuevaL = 17;
constexpr int kFlagCofre2 = 12;

engine::KindByName kViewer("viewer");
engine::KindByName kEstatua1("Estatua1");
engine::KindByName kEstatua3("Estatua3");
engine::KindByName kEstatua4("Estatua4");
engine::KindByName kCofre9("Cofre9");
engine::KindByName kCofre12("Cofre12");
engine::KindByName kCofre13("Cofre13");

bool flag_set(int n) { return global.puzzle[n] != 0; }

// A revealed chest stands one cell up and left of the marker.
void crear_cofre(engine::KindByName& kind, std::string_view name, double mx, double my) {
    if (kind.get() == engine::kUnknownKind) {
        std::fprintf(stderr, "no chest kind %s: the scene reveals nothing\n",
                     std::string(name).c_str());
        return;
    }
    engine::rt().create_kind(kind.get(), mx - 24, my - 24);
}

// The statue's puff and its own lighting.
void encender_estatua(engine::Instance* statue) {
    // A missing statue skips both the puff and the lighting, but the camera pass still runs to its
    // end and returns control.
    if (!statue) return;
    engine::rt().create<FX_Boom>(statue->x + 24, statue->y + 24);
    engine::rt().perform_user(*statue, kStatueLights);
}

engine::Instance* marcador() { return engine::rt().first(kViewer.get()); }

}  // namespace

// --- the template -------------------------------------------------------------------------------

engine::Instance* Revelado::objeto() const {
    engine::Runtime& r = rt();
    // A specific `obj` wins over the kind. If that instance has gone the result is nullptr, with
    // no fallback to another of the same kind.
    if (obj != engine::kNoone) return r.get(obj);
    return obj_kind == engine::kUnknownKind ? nullptr : r.first(obj_kind);
}

// Taking control comes first. `paso` then rests at 0, which paso_pase ignores, until kAim picks
// the focus.
void Revelado::empezar() {
    empezar_pase(*this);
    paso = 0;
    alarm[kAim] = kAimAfter;
}

engine::InstanceId Revelado::enfocar() {
    const engine::Instance* o = objeto();
    return o ? o->id() : engine::kNoone;
}

void Revelado::on_alarm(int n) {
    if (n == kStep) {
        ++paso;
    } else if (n == kAim) {
        foco = enfocar();
        set_view(foco);
        // The wait for the focus to come into view starts at once, without the 60 frame pause that
        // PaseBloqueo puts before it.
        paso = 1;
    }
}

void Revelado::on_step() {
    paso_pase(*this, paso, foco, espera_, kStep, 60, [this] { actuar(); });
}

// --- EscenaP ------------------------------------------------------------------------------------

void EscenaP::on_create() {
    obj_kind = Bloqueo::static_kind();
    empezar();
}

engine::InstanceId EscenaP::enfocar() {
    const engine::Instance* o = objeto();
    // Barriers are framed as a group through a marker, which the end of the pass removes; any
    // other object is looked at directly.
    if (o && o->is<Bloqueo>()) return marcar_foco(Bloqueo::static_kind());
    return Parent::enfocar();
}

// With `obj` set only that instance fades, and otherwise the whole kind does. An alarm of 1 starts
// each fade on its own, so this act does not wait for it.
void EscenaP::actuar() {
    if (obj != engine::kNoone) {
        if (engine::Instance* one = rt().get(obj)) one->alarm[Bloqueo::kFade] = 1;
        return;
    }
    if (obj_kind != engine::kUnknownKind)
        rt().each(obj_kind, [](engine::Instance& i) { i.alarm[Bloqueo::kFade] = 1; });
}

// --- E_puzzle1 ----------------------------------------------------------------------------------

void E_puzzle1::on_create() {
    obj_kind = Bloqueo::static_kind();
    // This scene aims straight away instead of calling empezar(), so it neither freezes the world
    // nor uses kAim. The kind has to be set first because enfocar() reads it, and the step alarm
    // then brings `paso` from 0 to 1.
    foco = enfocar();
    set_view(foco);
    paso = 0;
    alarm[kStep] = kFirstLook;
}

void E_puzzle1::actuar() {
    // The puff needs the first barrier's position, so it is made before all of them are destroyed
    // together, without a fade.
    if (const engine::Instance* b = rt().first(Bloqueo::static_kind()))
        rt().create<FX_Boom>(b->x + 24, b->y + 24);
    rt().destroy_kind(Bloqueo::static_kind());
}

// --- EscenaR ------------------------------------------------------------------------------------

void EscenaR::on_create() {
    obj_kind = kViewer.get();
    empezar();
}

void EscenaR::actuar() {
    const engine::Instance* m = objeto();
    if (!m) return;
    Roca& rock = rt().create<Roca>(m->x - 24, m->y - 24);
    // The rock starts invisible and its own alarm brings it into view.
    rock.image_alpha = 0;
    rock.alarm[Roca::kAppear] = 1;
}

// --- the statues --------------------------------------------------------------------------------

void E_Llama1::on_create() {
    obj_kind = kEstatua1.get();
    empezar();
}

void E_Llama1::actuar() { encender_estatua(objeto()); }

void E_Llama3::on_create() {
    obj_kind = kEstatua3.get();
    empezar();
}

void E_Llama3::actuar() { encender_estatua(objeto()); }

void CTRL_Puzle4::on_create() {
    visible = false;
    // Flag 11 marks the puzzle as solved, so on later visits the controller leaves before it can
    // hear a switch.
    if (flag_set(kFlagPuzle4)) rt().destroy(*this);
}

void CTRL_Puzle4::on_user(int n) {
    if (n != kSwitchChanged || started()) return;
    // Both flags are needed in either order: 9 set with 10 clear returns here, and the event after
    // the second goes on.
    if (!flag_set(kFlagAlma5) || !flag_set(kFlagAlma6)) return;
    global.puzzle[kFlagPuzle4] = 1;
    xbox_send_stat(kStatPuzzleSolved);
    // The target is chosen only when the scene starts; until then the controller sits idle with
    // `paso` unmoved.
    obj_kind = kEstatua4.get();
    empezar();
}

void CTRL_Puzle4::actuar() { encender_estatua(objeto()); }

// --- CTRL_AbrirCuevaL ---------------------------------------------------------------------------

void CTRL_AbrirCuevaL::on_create() {
    visible = false;
    if (!flag_set(kFlagCuevaL)) return;
    // On a visit after the solution the barriers go at once, with no camera pass.
    rt().destroy_kind(Bloqueo::static_kind());
    rt().destroy(*this);
}

void CTRL_AbrirCuevaL::on_user(int n) {
    if (n != kSwitchChanged || started()) return;
    if (!flag_set(kFlagCuevaL1) || !flag_set(kFlagCuevaL2)) return;
    // The flag is written before the pass starts, and it is the one on_create tests to clear the
    // room next time.
    global.puzzle[kFlagCuevaL] = 1;
    obj_kind = Bloqueo::static_kind();
    empezar();
}

void CTRL_AbrirCuevaL::actuar() { reventar_bloqueos(); }

// --- the chests ---------------------------------------------------------------------------------

void E_Cofre1::on_create() {
    obj_kind = kViewer.get();
    empezar();
}

void E_Cofre1::actuar() {
    // The marker is looked up again at the moment of the act; without one there is neither puff
    // nor chest. A marker at (240, 144) puts the chest at (216, 120).
    const engine::Instance* m = objeto();
    if (!m) return;
    rt().create<FX_Boom>(m->x, m->y);
    crear_cofre(kCofre9, "Cofre9", m->x, m->y);
}

void E_Cofre2::on_create() {
    visible = false;
    // While flag 12 is clear the scene polls for holes. Once it is set, the chest is put back
    // without a scene and the controller goes.
    if (!flag_set(kFlagCofre2)) {
        alarm[kLookForHoles] = kHolesEvery;
        return;
    }
    if (const engine::Instance* m = marcador()) crear_cofre(kCofre12, "Cofre12", m->x, m->y);
    rt().destroy(*this);
}

void E_Cofre2::on_alarm(int n) {
    // The remaining alarms drive the camera pass and must reach the template.
    if (n != kLookForHoles) {
        Parent::on_alarm(n);
        return;
    }
    // The search repeats while a hole remains or the player lacks control, so the scene cannot
    // start in the middle of another camera pass, which holds ok at 0. Once both tests pass the
    // alarm is not armed again, and the scene starts only once.
    if (rt().exists_kind(Agujero::static_kind()) || global.ok != 1) {
        alarm[kLookForHoles] = kHolesEvery;
        return;
    }
    global.puzzle[kFlagCofre2] = 1;
    obj_kind = kViewer.get();
    empezar();
}

void E_Cofre2::actuar() {
    const engine::Instance* m = objeto();
    if (!m) return;
    rt().create<FX_Boom>(m->x, m->y);
    crear_cofre(kCofre12, "Cofre12", m->x, m->y);
}

void E_Cofre3::on_create() {
    // The pass starts at creation with no flag test, so whatever creates this scene decides when
    // the chest is due.
    obj_kind = kViewer.get();
    empezar();
}

void E_Cofre3::actuar() {
    const engine::Instance* m = objeto();
    if (!m) return;
    rt().create<FX_Boom>(m->x, m->y);
    crear_cofre(kCofre13, "Cofre13", m->x, m->y);
}

// --- EGlobo1 ------------------------------------------------------------------------------------

void EGlobo1::on_create() {
    // The kind is set before empezar() so that it is in place when the aiming alarm asks for a
    // focus.
    obj_kind = Bloqueo::static_kind();
    empezar();
}

void EGlobo1::actuar() { reventar_bloqueos(); }

}  // namespace game
