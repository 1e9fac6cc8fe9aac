// The watchers, the turning screens, the path flame and the gates.
#include "puzzles/watchers.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/runtime.hpp"
#include "families/enemigo.hpp"
#include "frame/txt.hpp"
#include "monsters/breakables.hpp"
#include "platform/console_services.hpp"
#include "player/chara0.hpp"
#include "puzzles/named_fields.hpp"
#include "puzzles/scene_steps.hpp"
#include "puzzles/switches.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"
#include "world/barriers.hpp"
#include "world/hazard_returns.hpp"
#include "world/placed_sprite.hpp"

namespace game {

ENGINE_REGISTER(Puz_Enemigos);
ENGINE_REGISTER(PuzRocas);
ENGINE_REGISTER(CTRLPCambio);
ENGINE_REGISTER(PantallaCambio);
ENGINE_REGISTER(LLamaPaso);
ENGINE_REGISTER(CTRL_Oni1);
ENGINE_REGISTER(CTRL_Lab);
ENGINE_REGISTER(CTRL_Lab2);
ENGINE_REGISTER(CTRL_PuertaVolcan1);
ENGINE_REGISTER(CTRL_BloqueoCuevaV1);
ENGINE_REGISTER(CTRL_BloqueBosque);

namespace {

engine::Runtime& rt() { return engine::rt(); }

constexpr int kStatPuzzle = 10;
constexpr int kLineLejano = 86;

// Frozen instances count: a notice open mid-fight must not read as a won fight.
bool any_of(engine::KindId k) { return !rt().all_of(k, true).empty(); }

// The reveal cut-in belongs to the cut-ins' piece.
engine::KindByName kEscenaP("EscenaP");

// The puzzle is done: its flag, the statistics, the barriers shown going, and the watcher gone.
void resuelto(engine::Instance& watcher, int pid) {
    // The cut-in is created at the watcher's position, so the watcher must still exist here and is
    // destroyed last.
    revelar_bloqueos(watcher);
    // A pid of -1 sets no flag, yet the barriers are still revealed and the watcher still goes.
    if (pid >= 0 && pid < int(global.puzzle.size())) global.puzzle[std::size_t(pid)] = 1;
    xbox_send_stat(kStatPuzzle);
    rt().destroy(watcher);
}

std::vector<PantallaCambio*> pantallas() {
    std::vector<PantallaCambio*> out;
    // Frozen screens are taken in too, so one that still turns under a message keeps the others
    // from being judged without it.
    for (engine::Instance* i : rt().all_of(PantallaCambio::static_kind(), true))
        out.push_back(static_cast<PantallaCambio*>(i));
    return out;
}

// The barriers go, and the gate removes itself, once its flag is set.
void gone_with_barriers_if(engine::Instance& gate, bool open) {
    if (!open) return;
    // The barriers go outright, with no cut-in: this serves rooms entered after the gate was
    // opened elsewhere.
    rt().destroy_kind(Bloqueo::static_kind());
    rt().destroy(gate);
}

// There is no range check, so pass only valid flag numbers, as the callers here do with their
// class constants.
bool flag(int n) { return global.puzzle[std::size_t(n)] != 0; }

// A bubble of `lines` lines of dialogue file `file` from `line`, all hers, with her faces.
TXT& bocadillo(DialogCursor& dialog, int file, int line, int lines, const std::vector<int>& caras) {
    auto& t = rt().create<TXT>(0, 0);
    t.n = lines;
    dialog_init(dialog, file, line);
    for (int i = 0; i < lines; ++i) {
        t.txt[std::size_t(i)] = dialog_get(dialog);
        t.per[std::size_t(i)] = kHablaChara;
        // Lines beyond the given faces get -1. CTRL_Oni1 asks for four lines with three faces, so
        // its fourth line has -1.
        t.xpress[std::size_t(i)] = i < int(caras.size()) ? caras[std::size_t(i)] : -1;
    }
    dialog_close(dialog);
    return t;
}

}  // namespace

void revelar_bloqueos(const engine::Instance& starter) {
    const engine::KindId k = kEscenaP.get();
    if (k == engine::kUnknownKind) {
        bloqueo_fade_all();
        play_FX(S_Barrera);
        return;
    }
    // The cut-in learns what to show through its field "obj", which takes the barriers' object
    // number, not their kind id.
    if (engine::Instance* scene = rt().create_kind(k, starter.x, starter.y))
        set_named_field(*scene, "obj", engine::kinds().info(Bloqueo::static_kind()).object_number);
}

void bocadillo_lejano(DialogCursor& dialog) {
    // Control is taken here on behalf of the gates that call this; neither CTRL_Lab nor
    // CTRL_PuertaVolcan1 does it itself.
    global.ok = 0;
    bocadillo(dialog, 14, kLineLejano, 2, {});
}

// --- Puz_Enemigos ----------------------------------------------------------------------------

void Puz_Enemigos::on_create() {
    Parent::on_create();
    // The first look comes kEvery frames after creation, so it does not depend on the order in
    // which the room's instances are created.
    alarm[kLook] = kEvery;
}

bool Puz_Enemigos::sala_despejada() {
    return monsters_left() == 0 && !any_of(BarrilSorpresa::static_kind()) &&
           !any_of(FlorGholest::static_kind());
}

void Puz_Enemigos::on_alarm(int n) {
    if (n != kLook) return;
    // Solving returns before the alarm is armed again, as resuelto() has destroyed this watcher.
    // Otherwise the alarm must be armed by hand for each further look.
    if (sala_despejada()) return resuelto(*this, pid);
    alarm[kLook] = kEvery;
}

void Puz_Enemigos::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("pid", pid);
}

// --- PuzRocas --------------------------------------------------------------------------------

void PuzRocas::on_create() {
    visible = false;
    alarm[kLook] = kEvery;
}

bool PuzRocas::huecos_tapados() {
    // All three kinds must be gone: a single trap bush left keeps the puzzle open even when the
    // plain holes are filled.
    return !any_of(Agujero::static_kind()) && !any_of(FlorTrampa::static_kind()) &&
           !any_of(FlorGholest::static_kind());
}

void PuzRocas::on_alarm(int n) {
    if (n != kLook) return;
    if (huecos_tapados()) return resuelto(*this, pid);
    alarm[kLook] = kEvery;
}

void PuzRocas::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("pid", pid);
}

// --- CTRLPCambio and the screens -------------------------------------------------------------

void CTRLPCambio::on_user(int n) {
    const std::vector<PantallaCambio*> all = pantallas();
    switch (n) {
        case kParada: {
            if (all.empty()) return;
            // One screen still turning ends the check. With three screens the first two stops do
            // nothing here, and the third brings the comparison.
            for (const PantallaCambio* s : all)
                if (s->parada == 0) return;
            bool iguales = true;
            // Comparing with the first screen is enough to tell whether all agree: pictures 2, 2,
            // 2 lead to kAcierto and 2, 2, 3 to kFallo.
            for (const PantallaCambio* s : all)
                iguales = iguales && s->imagen() == all[0]->imagen();
            rt().perform_user(*this, iguales ? kAcierto : kFallo);
            return;
        }
        case kFallo:
            for (PantallaCambio* s : all) s->reiniciar();
            fallo_pantallas();
            return;
        case kAcierto:
            // This destroys the watcher, so nothing may use its members afterwards.
            resuelto(*this, pid);
            return;
        default:
            return;
    }
}

void CTRLPCambio::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("pid", pid);
}

void PantallaCambio::on_create() {
    show_sprite_if_any(*this, "sp_pantalla_cambio");
    image_speed = kGiro;
}

void PantallaCambio::on_user(int n) {
    if (n == kUserTocado) detener();
}

void PantallaCambio::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("ctrlid", ctrlid);
    v.field("parada", parada);
}

void PantallaCambio::detener() {
    // A screen already stopped ignores further hits, so it neither plays the sound again nor
    // reports a second stop.
    if (parada == 1) return;
    parada = 1;
    // Dropping the fraction settles the screen on the picture being shown: 2.7 becomes 2, the
    // value that imagen() already gave.
    image_index = imagen();
    image_speed = 0;
    play_FX(S_Interruptor);
    // This must follow parada = 1, since the watcher takes 0 to mean still turning. On a mismatch
    // the watcher restarts every screen, this one included, so code after this call could not
    // count on the screen being stopped.
    if (CTRLPCambio* w = rt().find<CTRLPCambio>()) rt().perform_user(*w, CTRLPCambio::kParada);
}

void PantallaCambio::reiniciar() {
    // The frame is left alone, so the screen turns on from the picture it had stopped on.
    parada = 0;
    image_speed = kGiro;
}

// --- LLamaPaso -------------------------------------------------------------------------------

void LLamaPaso::on_create() {
    solid = true;
    show_sprite_if_any(*this, "sp_llama_paso");
    image_speed = kAnim;
    // In front of what stands at its foot, behind what stands below it.
    depth = -(y + 47);
}

void LLamaPaso::on_step() {
    if (apagando == 1) {
        image_alpha = std::max(0.0, image_alpha - kPaso);
        // Repeated subtraction of 0.1 can leave a tiny remainder instead of exactly 0, so anything
        // under half a step (0.05) counts as faded out.
        if (image_alpha < kPaso / 2) rt().destroy(*this);
        return;
    }
    // A flame created with image_alpha below 1 fades in, and its height grows only during that
    // time. One created at full alpha skips this.
    if (image_alpha < 1) {
        image_alpha = std::min(1.0, image_alpha + kPaso);
        image_yscale = std::min(1.0, image_yscale + kPaso);
    }
}

void LLamaPaso::on_user(int n) {
    if (n != kApagar || apagando == 1) return;
    apagando = 1;
    // The path opens at once, while the flame is still fading. The test above keeps a second touch
    // from doing this again.
    solid = false;
}

void LLamaPaso::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("apagando", apagando);
}

// --- CTRL_Oni1 -------------------------------------------------------------------------------

void CTRL_Oni1::on_create() {
    Parent::on_create();
    // Opening the gate sets global.hacer to 5, so the gate does not stand again when the room is
    // next entered.
    if (global.hacer > 4) rt().destroy(*this);
}

bool CTRL_Oni1::cofres_abiertos() {
    for (const char* name : {"Cofre17", "Cofre18", "Cofre19"}) {
        const engine::KindId k = engine::kinds().find_if_any(name);
        // An unknown chest kind, or a kind with no chest in the room, counts as not opened, so the
        // gate stays shut rather than opening for want of chests.
        if (k == engine::kUnknownKind) return false;
        const std::vector<engine::Instance*> chests = engine::rt().all_of(k, true);
        if (chests.empty()) return false;
        for (const engine::Instance* c : chests)
            if (int(c->image_index) != 1) return false;
    }
    return true;
}

void CTRL_Oni1::on_step() {
    Chara0* p = rt().find<Chara0>();
    if (!p) return;
    // y grows downwards, so this means on or above the gate's line. Her position is noted on each
    // such step, which gives the place to return her to once she crosses.
    if (p->y <= y) {
        arriba_x_ = p->x;
        arriba_y_ = p->y;
        visto_ = true;
        return;
    }
    // Below the line the gate acts only at hacer 4 and while she has control. At any lower value
    // she passes freely.
    if (global.hacer != 4 || global.ok != 1) return;
    if (cofres_abiertos()) {
        global.ok = 0;
        p->face_down();
        p->sprite_index = p->spdo_abajo;
        p->image_index = 0;
        p->image_speed = 0;
        // Clearing her movement along with the animation keeps her standing still while the bubble
        // is up.
        p->hor = p->vert = 0;
        global.hacer = 5;
        xbox_send_stat(kStatProgress);
        bocadillo(dialog_, kFile, kLineDone, 4, {p->spdo_fanfare, p->spdo_ein, p->spdo_abajo});
        // The gate goes only after bocadillo() has returned, because the dialogue cursor it reads
        // through is a member of the gate.
        rt().destroy(*this);
        return;
    }
    // Back to where she last stood above the line; her previous position is below it when the
    // gate steps before she does.
    p->x = visto_ ? arriba_x_ : p->xprevious;
    p->y = visto_ ? arriba_y_ : p->yprevious;
    bocadillo(dialog_, kFile, kLineNotYet, 2, {p->spdo_ein, p->spdo_abajo});
}

// --- The switch gates ------------------------------------------------------------------------

void CTRL_Lab::on_create() {
    Parent::on_create();
    if (flag(kFlag)) rt().destroy(*this);
}

void CTRL_Lab::on_user(int n) {
    if (n != kSwitch) return;
    // The switch that woke the gate already shows frame 1, so the last one thrown finds none at 0
    // and opens the gate.
    for (const engine::Instance* s : rt().all_of(InterruptorMultiple::static_kind(), true))
        if (int(s->image_index) == 0) return;
    global.puzzle[kFlag] = 1;
    bocadillo_lejano(dialog_);
    rt().destroy(*this);
}

void CTRL_Lab2::on_create() {
    Parent::on_create();
    // The flag set by CTRL_Lab carries the result into this room, where that gate itself need not
    // exist.
    gone_with_barriers_if(*this, flag(CTRL_Lab::kFlag));
}

void CTRL_PuertaVolcan1::on_create() {
    Parent::on_create();
    if (flag(kFlag)) rt().destroy(*this);
}

void CTRL_PuertaVolcan1::on_user(int n) {
    if (n != kSwitch) return;
    // The switches stand in other rooms, so their flags are read instead of their frames. With 34
    // and 35 set and 36 still 0, the door stays shut and waits for the next wake.
    for (int f : kSwitchFlags)
        if (!flag(f)) return;
    global.puzzle[kFlag] = 1;
    bocadillo_lejano(dialog_);
    rt().destroy(*this);
}

void CTRL_BloqueoCuevaV1::on_create() {
    Parent::on_create();
    gone_with_barriers_if(*this, flag(CTRL_PuertaVolcan1::kFlag));
}

void CTRL_BloqueBosque::on_create() {
    Parent::on_create();
    // Unlike the gates above, this controller stays in the room after removing the barriers.
    if (global.hacer > 0) rt().destroy_kind(Bloqueo::static_kind());
}

}  // namespace game
