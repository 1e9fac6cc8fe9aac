// The controllers' camera pass and conditions, the gates fed from several rooms, and the walls
// they bring down. A wall shows nothing rather than a miss where the catalogue lacks its picture.
#include "puzzles/controllers.hpp"

#include <cmath>

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "families/jugador.hpp"
#include "frame/camera.hpp"
#include "frame/ctrl.hpp"
#include "frame/effects.hpp"
#include "frame/freeze.hpp"
#include "frame/txt.hpp"
#include "platform/console_services.hpp"
#include "puzzles/switches.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"
#include "state/texts.hpp"
#include "world/barriers.hpp"
#include "world/floor_change.hpp"
#include "world/ground_marks.hpp"
#include "world/placed_sprite.hpp"
#include "world/walls.hpp"

namespace game {

// Opens blocked ways in answer to a switch's user event 0. A same-room controller tests its
// condition, writes its flags, freezes play and then moves `paso` forward through paso_pase, which
// shares the camera sequence among the controllers. Alarms time the pauses and the step handler
// acts on the values they reach. Gates whose barrier stands elsewhere skip the camera flight: they
// record a flag in global.puzzle and have the player speak a line. The wall and the shelf run
// their own removal once a controller sets their alarm.
ENGINE_REGISTER(EliminarBloqueo);
ENGINE_REGISTER(CTRLEntradaBug);
ENGINE_REGISTER(EliminarBloqueoMultiple);
ENGINE_REGISTER(EliminarBloqueoB1);
ENGINE_REGISTER(CTRL_BloqueoDist);
ENGINE_REGISTER(CTRL_BloqueoTorre);
ENGINE_REGISTER(CTRL_BloqueoCuevaAnil);
ENGINE_REGISTER(CTRL_BloqueoOdioL);
ENGINE_REGISTER(CTRL_BloqueoOdioL2);
ENGINE_REGISTER(CTRL_BloqueoOdioL3);
ENGINE_REGISTER(CTRL_BloqueoCastillo);
ENGINE_REGISTER(CTRL_BloqueoValor);
ENGINE_REGISTER(EliminarBloqueoTime);
ENGINE_REGISTER(objTargetView);
ENGINE_REGISTER(Derribado);
ENGINE_REGISTER(EstanteriaBloqueo);

namespace {

// The statistics event of a solved puzzle.
constexpr int kStatPuzzleSolved = 10;

// The library gate's switches and its own flag.
constexpr int kFlagLibro1 = 29, kFlagLibro2 = 30, kFlagEstanteria = 31;
// The mountain entrance: its switch, and the mansion gone wrong.
constexpr int kFlagEntrada = 290, kFlagMansionRota = 291;
// Where the climbing walls stand once the mansion has gone wrong.
constexpr double kWallX = 864, kWallY1 = 240, kWallY2 = 384;
// The ladder shows this many frames after the wall blows up.
constexpr int kLadderDelay = 15;
// The player's line: dialogue file 8, line 2.
constexpr int kLineFile = 8, kLineNumber = 2;
// A timed switch springs back on its alarm 0; the solved gate cancels it.
constexpr int kTimedSwitchSpring = 0;

// The passage table's multi-room gates.
constexpr FilaCompuerta kTorre{{64, 65, 66}, 63};
// With two feeding flags the third slot is -1, which CompuertaSalas::on_user skips: flags 188 and
// 189 together record 190.
constexpr FilaCompuerta kCuevaAnil{{188, 189, -1}, 190};
constexpr FilaCompuerta kOdioL{{204, 205, -1}, 206};
constexpr FilaCompuerta kOdioL2{{210, 212, -1}, 213};
constexpr FilaCompuerta kOdioL3{{218, 219, -1}, 217};
constexpr FilaCompuerta kCastillo{{97, 98, -1}, 99};
constexpr FilaCompuerta kValor{{153, 154, -1}, 155};

// A number outside the table reads as a clear flag instead of indexing past it.
bool flag_set(int n) { return global.puzzle.in_range(n) && global.puzzle[n] != 0; }

// A write outside the table is dropped, so a controller whose pid was left unset still opens its
// way but records nothing.
void set_flag(int n) {
    if (global.puzzle.in_range(n)) global.puzzle[n] = 1;
}

// No switch of `kind` in the room still shows frame 0, frozen ones included.
bool all_thrown(engine::KindId kind) {
    // The floor makes a fractional index such as 0.6 count as frame 0, so a switch just starting
    // its animation is not yet thrown.
    for (const engine::Instance* s : engine::rt().all_of(kind, true))
        if (std::floor(s->image_index) == 0) return false;
    // A room with no switch of this kind also ends here and counts as all thrown.
    return true;
}

engine::InstanceId id_of_first(engine::KindId kind) {
    const engine::Instance* first = engine::rt().first(kind);
    return first ? first->id() : engine::kNoone;
}

// Object numbers lie below kFirstPlacedId and instance ids start there. A negative target or an
// instance id gives kUnknownKind, so callers that accept ids must branch on them first.
engine::KindId kind_of_target(int target) {
    if (target < 0 || target >= engine::kFirstPlacedId) return engine::kUnknownKind;
    return engine::kinds().find_number(target);
}

}  // namespace

void HiddenController::on_create() { visible = false; }

// --- the shared pieces of the camera passes ----------------------------------------------------

void empezar_pase(engine::Instance& caller) {
    engine::Runtime& r = engine::rt();
    desactivar(caller);
    if (CTRL* ctrl = r.find<CTRL>()) ctrl->alarm[CTRL::kDisplayOut] = 1;
    // With ok at 0 the player has no control; the pass must reach its last stage to hand it back.
    global.ok = 0;
    if (Jugador* p = r.find<Jugador>()) {
        p->image_index = 0;
        p->sub = 1;
    }
}

// Probes one sprite size away from the centre of the first instance. With a 48 wide sprite at x 96
// the centre is 120 and the right probe falls at 168; a neighbour there moves the focus to 144,
// the seam between the two. Neighbours on both sides cancel out and leave the centre unmoved.
std::optional<PuntoFoco> punto_foco(engine::KindId kind) {
    engine::Runtime& r = engine::rt();
    const engine::Instance* b = r.first(kind);
    if (!b) return std::nullopt;
    // Without a sprite both sizes stay 0, so the focus is simply the instance's own position.
    double w = 0, h = 0;
    if (const engine::Sprite* s = r.sprites().get(b->sprite_index)) {
        w = s->width;
        h = s->height;
    }
    const double cx = b->x + w / 2, cy = b->y + h / 2;
    PuntoFoco p{cx, cy};
    // The probes start from cx and cy, not from the point being shifted, so an earlier shift
    // cannot displace a later probe.
    if (r.instance_position(b->x + 3 * w / 2, cy, kind)) p.x += w / 2;
    if (r.instance_position(b->x - w / 2, cy, kind)) p.x -= w / 2;
    if (r.instance_position(cx, b->y + 3 * h / 2, kind)) p.y += h / 2;
    if (r.instance_position(cx, b->y - h / 2, kind)) p.y -= h / 2;
    return p;
}

// The marker is a real instance, so whoever calls this must see that quitar_marca gets the
// returned id when the pass ends.
engine::InstanceId marcar_foco(engine::KindId kind) {
    const std::optional<PuntoFoco> p = punto_foco(kind);
    if (!p) return engine::kNoone;
    return engine::rt().create<objTargetView>(p->x, p->y).id();
}

// The kind test matters because a focus may also be a barrier, shelf or view object that the pass
// merely looked at.
void quitar_marca(engine::InstanceId focus) {
    engine::Instance* mark = engine::rt().get(focus);
    if (mark && mark->is<objTargetView>()) engine::rt().destroy(*mark);
}

// Values 1 and 6 wait for the view, 3, 5 and 8 act once, and 2, 4 and 7 idle until the step alarm
// adds one. For example, a focus in view turns 1 into 2 and sets 60 frames; the alarm then makes
// it 3, which runs `actuar` and moves to 4 at once so that it cannot run twice.
void paso_pase(engine::Instance& self, int& paso, engine::InstanceId foco, EsperaEnVista& espera,
               int alarma_paso, int tras_actuar, const std::function<void()>& actuar) {
    auto& step = self.alarm[std::size_t(alarma_paso)];
    switch (paso) {
        case 1:
            if (espera.passed(foco, self.kind_name())) {
                paso = 2;
                step = 60;
            }
            break;
        case 3:
            actuar();
            paso = 4;
            step = tras_actuar;
            break;
        case 5:
            play_FX(S_Barrera);
            set_view_kind(Jugador::static_kind());
            paso = 6;
            break;
        case 6:
            // The player is looked up afresh each frame; the focus of the outward flight plays no
            // part in the return.
            if (espera.passed(id_of_first(Jugador::static_kind()), self.kind_name())) {
                paso = 7;
                step = 30;
            }
            break;
        case 8:
            res_view();
            devolver_control_ctrl(self);
            quitar_marca(foco);
            // The caller goes last because handing back control still takes it as an argument.
            engine::rt().destroy(self);
            break;
        default:
            break;
    }
}

engine::Instance* primero_de(int target) {
    engine::Runtime& r = engine::rt();
    if (target >= engine::kFirstPlacedId) return r.get(target);
    const engine::KindId k = kind_of_target(target);
    return k == engine::kUnknownKind ? nullptr : r.first(k);
}

// --- PaseBloqueo --------------------------------------------------------------------------------

void PaseBloqueo::on_user(int n) {
    // The condition is tested last, and a pass under way ignores further switch events, so flags
    // and the statistic are not written twice.
    if (n != kSwitchChanged || started() || !condicion()) return;
    // Flags are written before the camera moves, not when the barrier goes.
    resuelto();
    alarm[kAim] = 1;
    paso = 0;
    empezar_pase(*this);
    xbox_send_stat(kStatPuzzleSolved);
}

void PaseBloqueo::on_alarm(int n) {
    if (n == kStep) {
        ++paso;
    } else if (n == kAim) {
        // An open bubble postpones the flight: the alarm re-arms itself for 20 frames and looks
        // again, while paso stays at 0.
        if (rt().exists_kind(TXT::static_kind())) {
            alarm[kAim] = kBubbleWait;
            return;
        }
        // The focus is picked only now, after any bubble has closed, so it reflects what stands in
        // the room at departure.
        foco = enfocar();
        set_view(foco);
        alarm[kStep] = 60;
    }
}

void PaseBloqueo::on_step() {
    // At -1 and 0 this call does nothing. The 120 frames leave time to watch the removal before
    // the view turns back.
    paso_pase(*this, paso, foco, espera_, kStep, 120, [this] { quitar(); });
}

// --- EliminarBloqueo ----------------------------------------------------------------------------

void EliminarBloqueo::on_room_start() { alarm[kCheckTarget] = 1; }

void EliminarBloqueo::on_alarm(int n) {
    // The base class needs its own alarms; without this forwarding the pass would neither aim nor
    // advance.
    if (n != kCheckTarget) {
        Parent::on_alarm(n);
        return;
    }
    // The room's set-up has removed the barriers of a solved puzzle.
    if (!started() && (target == -1 || !primero_de(target))) rt().destroy(*this);
}

// Picks the focus in order: an existing view object, then the single instance named by id, then a
// marker over the group of that kind. Latching deleteTarget here fixes what quitar will remove,
// even if target changes during the flight.
engine::InstanceId EliminarBloqueo::enfocar() {
    deleteTarget = target;
    if (targetView > -1)
        if (const engine::Instance* view = primero_de(targetView)) return view->id();
    if (target >= engine::kFirstPlacedId) return rt().exists(target) ? target : engine::kNoone;
    return marcar_foco(kind_of_target(target));
}

void EliminarBloqueo::quitar() {
    engine::Runtime& r = rt();
    if (deleteTarget >= engine::kFirstPlacedId) {
        // An instance that has gone in the meantime is passed over and the camera pass still
        // finishes.
        if (engine::Instance* one = r.get(deleteTarget)) one->alarm[Bloqueo::kFade] = 1;
        return;
    }
    const engine::KindId k = kind_of_target(deleteTarget);
    if (k == engine::kUnknownKind) return;
    // A barrier and the shelf fade on the same alarm.
    static_assert(int(Bloqueo::kFade) == int(EstanteriaBloqueo::kFade));
    r.each(k, [](engine::Instance& i) { i.alarm[Bloqueo::kFade] = 1; });
}

void EliminarBloqueo::visit_fields(engine::FieldVisitor& v) {
    // The base fields are visited first; deleteTarget is left out because enfocar derives it from
    // target.
    Parent::visit_fields(v);
    v.field("target", target);
    v.field("targetView", targetView);
}

// --- EliminarBloqueoMultiple --------------------------------------------------------------------

bool EliminarBloqueoMultiple::condicion() { return all_thrown(InterruptorMultiple::static_kind()); }

void EliminarBloqueoMultiple::resuelto() { set_flag(pid); }

void EliminarBloqueoMultiple::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("pid", pid);
}

// --- EliminarBloqueoTime ------------------------------------------------------------------------

void EliminarBloqueoTime::on_alarm(int n) {
    // The alarm is turned into the ordinary switch event, so a timed press goes through the same
    // started and condition tests as any other.
    if (n == kTold)
        rt().perform_user(*this, kSwitchChanged);
    else
        Parent::on_alarm(n);
}

bool EliminarBloqueoTime::condicion() { return all_thrown(InterruptorTiempo::static_kind()); }

// An alarm of -1 is stopped. Left running, the springs would throw the switches back after the
// gate had been solved.
void EliminarBloqueoTime::resuelto() {
    set_flag(pid);
    for (engine::Instance* s : rt().all_of(InterruptorTiempo::static_kind(), true))
        s->alarm[kTimedSwitchSpring] = -1;
}

engine::InstanceId EliminarBloqueoTime::enfocar() { return marcar_foco(kind_of_target(target)); }

// Here target is read as an object number only, and the whole kind fades together.
void EliminarBloqueoTime::quitar() {
    const engine::KindId k = kind_of_target(target);
    if (k != engine::kUnknownKind)
        rt().each(k, [](engine::Instance& i) { i.alarm[Bloqueo::kFade] = 1; });
}

void EliminarBloqueoTime::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("pid", pid);
    v.field("target", target);
}

// --- EliminarBloqueoB1 --------------------------------------------------------------------------

void EliminarBloqueoB1::on_create() {
    Parent::on_create();
    // A gate solved on an earlier visit needs no controller, so this one removes itself at
    // creation.
    if (flag_set(kFlagEstanteria)) rt().destroy(*this);
}

// Order does not matter: with 29 set and 30 clear the event is ignored, and the event after the
// second switch opens the shelf.
bool EliminarBloqueoB1::condicion() { return flag_set(kFlagLibro1) && flag_set(kFlagLibro2); }

void EliminarBloqueoB1::resuelto() { set_flag(kFlagEstanteria); }

engine::InstanceId EliminarBloqueoB1::enfocar() {
    return id_of_first(EstanteriaBloqueo::static_kind());
}

void EliminarBloqueoB1::quitar() {
    rt().with<EstanteriaBloqueo>(
        [](EstanteriaBloqueo& s) { s.alarm[EstanteriaBloqueo::kFade] = 1; });
}

// --- CTRLEntradaBug -----------------------------------------------------------------------------

void CTRLEntradaBug::on_room_start() {
    engine::Runtime& r = rt();
    if (flag_set(kFlagEntrada)) r.destroy_kind(Derribado::static_kind());
    // While flag 291 is clear the ladder is placed and the set-up ends; everything below applies
    // only once it is set.
    if (!flag_set(kFlagMansionRota)) {
        r.create<objEscalera>(kLadderX, kLadderY);
        return;
    }
    static engine::KindByName no_dig("NoExcavar");
    r.destroy_kind(Escalar::static_kind());
    // The kind is found by name, so an unknown name has to be ruled out before destroying by it.
    if (no_dig.get() != engine::kUnknownKind) r.destroy_kind(no_dig.get());
    r.create<Colision>(kWallX, kWallY1);
    r.create<Colision>(kWallX, kWallY2);
}

engine::InstanceId CTRLEntradaBug::enfocar() { return id_of_first(Derribado::static_kind()); }

// The delays are staggered: the wall explodes after 1 frame and goes 8 frames later, at about
// frame 9, while the invisible ladder starts to fade in at frame 15, when nothing covers it.
void CTRLEntradaBug::quitar() {
    rt().with<Derribado>([](Derribado& d) { d.alarm[Derribado::kBlowUp] = 1; });
    objEscalera& ladder = rt().create<objEscalera>(kLadderX, kLadderY);
    ladder.image_alpha = 0;
    ladder.alarm[objEscalera::kFadeIn] = kLadderDelay;
}

// --- the player's line, CTRL_BloqueoDist
// ----------------------------------------------------------

void linea_paso_lejano() {
    DialogCursor cur;
    dialog_init(cur, kLineFile, kLineNumber);
    TXT& t = engine::rt().create<TXT>(0, 0);
    // The bubble holds a single page, so only index 0 of its text and speaker is filled.
    t.n = 1;
    t.txt[0] = dialog_get(cur);
    t.per[0] = kHablaChara;
    dialog_close(cur);
}

void CTRL_BloqueoDist::on_user(int n) {
    // `paso` is -1 until the first event and 0 or more afterwards, which makes this a one-time
    // start.
    if (n != kSwitchChanged || paso >= 0) return;
    alarm[kBubbleGone] = 1;
    paso = 0;
    linea_paso_lejano();
    empezar_pase(*this);
    set_flag(pid);
    xbox_send_stat(kStatPuzzleSolved);
}

void CTRL_BloqueoDist::on_alarm(int n) {
    if (n == kStep) {
        ++paso;
    } else if (n == kBubbleGone) {
        if (rt().exists_kind(TXT::static_kind())) {
            alarm[kBubbleGone] = PaseBloqueo::kBubbleWait;
            return;
        }
        // Jumping to 7 skips the camera stages, as there is nothing to show in this room. One step
        // alarm, 60 frames later, makes it 8 and on_step ends the pass.
        paso = 7;
        alarm[kStep] = 60;
    }
}

void CTRL_BloqueoDist::on_step() {
    if (paso != 8) return;
    res_view();
    devolver_control_ctrl(*this);
    rt().destroy(*this);
}

void CTRL_BloqueoDist::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("pid", pid);
}

// --- the multi-room gates -----------------------------------------------------------------------

void CompuertaSalas::on_create() {
    HiddenController::on_create();
    // Once the gate's flag is recorded, the instances in all its feeding rooms remove themselves,
    // so the line is not spoken again.
    if (flag_set(fila().pid)) rt().destroy(*this);
}

void CompuertaSalas::on_user(int n) {
    if (n != kSwitchChanged) return;
    const FilaCompuerta& f = fila();
    // The switch must write its own flag before sending the event. For kTorre, 64 and 65 set with
    // 66 clear returns here; the event that follows 66 records 63.
    for (int flag : f.flags)
        if (flag >= 0 && !flag_set(flag)) return;
    // The bubble takes control and gives it back on its own.
    linea_paso_lejano();
    set_flag(f.pid);
    xbox_send_stat(kStatPuzzleSolved);
    rt().destroy(*this);
}

// The gate kinds differ only in the row they return; creation and the switch event are handled by
// CompuertaSalas. The rows are constants, so the references stay valid.
const FilaCompuerta& CTRL_BloqueoTorre::fila() const { return kTorre; }
const FilaCompuerta& CTRL_BloqueoCuevaAnil::fila() const { return kCuevaAnil; }
const FilaCompuerta& CTRL_BloqueoOdioL::fila() const { return kOdioL; }
const FilaCompuerta& CTRL_BloqueoOdioL2::fila() const { return kOdioL2; }
const FilaCompuerta& CTRL_BloqueoOdioL3::fila() const { return kOdioL3; }
const FilaCompuerta& CTRL_BloqueoCastillo::fila() const { return kCastillo; }
const FilaCompuerta& CTRL_BloqueoValor::fila() const { return kValor; }

// --- the walls ----------------------------------------------------------------------------------

void Derribado::on_create() {
    solid = true;
    show_sprite_if_any(*this, "sp_muro_derribado");
}

void Derribado::on_alarm(int n) {
    if (n == kBlowUp) {
        rt().create<FX_Explosion>(x + 24, y + 24);
        // The wall stays solid behind the explosion until this second alarm removes it.
        alarm[kGone] = kGoneAfter;
    } else if (n == kGone) {
        rt().destroy(*this);
    }
}

void EstanteriaBloqueo::on_create() {
    solid = true;
    show_sprite_if_any(*this, "sp_estanteria_bloqueo");
}

void EstanteriaBloqueo::on_alarm(int n) {
    if (n != kFade) return;
    // From full opacity, 0.05 a frame takes 20 frames. Repeated subtraction can leave a tiny
    // remainder instead of exactly 0, hence the comparison with kEpsilon.
    image_alpha -= 0.05;
    if (image_alpha <= engine::kEpsilon) {
        image_alpha = 0;
        rt().destroy(*this);
        return;
    }
    // An alarm fires once, so each frame of the fade has to arm the next.
    alarm[kFade] = 1;
}

}  // namespace game
