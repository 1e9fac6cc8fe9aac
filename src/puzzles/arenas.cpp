// The arenas' step machine and the gauntlet's controller.
#include "puzzles/arenas.hpp"

#include "engine/core/runtime.hpp"
#include "families/enemigo.hpp"
#include "frame/camera.hpp"
#include "frame/effects.hpp"
#include "frame/freeze.hpp"
#include "player/chara0.hpp"
#include "puzzles/named_fields.hpp"
#include "puzzles/watchers.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"
#include "world/barriers.hpp"

namespace game {

// Runs an arena fight as a chain of numbered steps. on_step acts on a step or waits for the view
// to arrive, alarm kPaso ends the timed waits, and alarm kMirar asks whether the wave is beaten
// while she fights at step 13. The arenas share this machine and differ in the row that fila()
// returns. The camera marker is the state the steps share: seals are measured from where it
// stands, so they must land before it is moved to the arena's centre. The gauntlet's controller
// works in two stages instead, storing the monsters on an alarm and recreating them once she
// passes, with `set` as the gate between.
ENGINE_REGISTER(EscenaEneBiblio);
ENGINE_REGISTER(EscenaEneBosqueF);
ENGINE_REGISTER(EscenaEneTorreE);
ENGINE_REGISTER(EscenaEneDunas);
ENGINE_REGISTER(EscenaEneInfernal);
ENGINE_REGISTER(CTRL_CastilloPi);

namespace {

engine::Runtime& rt() { return engine::rt(); }

// The camera marker is a room's own placed kind; the ghost candles belong to the candles' piece.
engine::KindByName kViewer("viewer");
engine::KindByName kCandelaFoghost("CandelaFoghost");

// Waits in frames for alarm kPaso. kVerSellos is spent twice, once on the view at the marker
// before the seals land and once after.
constexpr int kVerSellos = 60, kVerCentro = 30, kAntesOleada = 30, kVerFoco = 40;
constexpr int kAntesEstallido = 50, kAntesFin = 30;

std::vector<engine::Instance*> all(engine::KindByName& kind) {
    const engine::KindId k = kind.get();
    if (k == engine::kUnknownKind) return {};
    return rt().all_of(k, true);
}

// The range test comes first, so a pid of -1 or one past the flags reads as not won.
bool won(int pid) {
    return pid >= 0 && pid < int(global.puzzle.size()) && global.puzzle[std::size_t(pid)] != 0;
}

engine::InstanceId player_id() {
    const Chara0* p = rt().find<Chara0>();
    return p ? p->id() : engine::kNoone;
}

}  // namespace

// --- EscenaEne -------------------------------------------------------------------------------

void EscenaEne::on_create() {
    visible = false;
    const FilaArena& f = fila();
    pid = f.pid;
    // A won arena leaves the room open; it is placed after the room's barriers.
    if (won(pid)) {
        // Leaving here also skips the candle loop below, so in a won arena the ghost candles keep
        // their own `auto`.
        rt().destroy_kind(Bloqueo::static_kind());
        rt().destroy(*this);
        return;
    }
    // A ghost candle calls its ghost two frames after it is created unless `auto` is 0. Clearing
    // it here holds the ghosts back until the wave.
    if (f.velas)
        for (engine::Instance* c : all(kCandelaFoghost)) set_named_field(*c, "auto", 0);
}

// y grows downward, so "above" is a smaller y. The comparisons are strict: standing exactly on the
// line is not yet a crossing.
bool EscenaEne::cruzada(double px, double py) const {
    switch (fila().entrada) {
        case Entrada::ArribaIzquierdaDe720:
            return py < y && px < 720;
        case Entrada::ArribaIzquierda:
            return py < y && px < x;
        case Entrada::Arriba:
            return py < y;
        case Entrada::Abajo:
            return py > y;
        case Entrada::Derecha:
            return px > x;
    }
    return false;
}

// The id is kept after the first call, so later steps move and watch the same instance. If that
// instance is gone, the search starts again.
engine::Instance* EscenaEne::marcador() {
    if (engine::Instance* m = rt().get(marcador_)) return m;
    const std::vector<engine::Instance*> placed = all(kViewer);
    if (!placed.empty()) {
        marcador_ = placed.front()->id();
        return placed.front();
    }
    // A room without a marker: the controller's own place serves.
    engine::Instance& own = rt().create<objTargetView>(x, y);
    marcador_ = own.id();
    // Tells terminar to destroy the marker; one placed by the room is left alone.
    marcador_propio_ = true;
    return &own;
}

// Must run before step 7 moves the marker. In the dunes' row the first two seals land at the
// marker and 48 pixels left of it, while the third, with `sala`, lands at (240, 240) of the room
// wherever the marker is.
void EscenaEne::sellar() {
    const FilaArena& f = fila();
    const engine::Instance* m = marcador();
    for (int i = 0; i < f.n_sellos; ++i) {
        const Punto& s = f.sellos[std::size_t(i)];
        const double sx = s.sala ? s.x : m->x + s.x;
        const double sy = s.sala ? s.y : m->y + s.y;
        rt().create<Bloqueo>(sx, sy);
        // The burst is drawn at the middle of the seal's 48-pixel cell.
        rt().create<FX_Boom>(sx + 24, sy + 24);
    }
}

// Offsets count from the row's centre, not from the marker. For the library, centre (408, 336)
// with -64 and 64 puts the two Braro at (344, 336) and (472, 336).
void EscenaEne::oleada() {
    const FilaArena& f = fila();
    if (f.velas) return despertar_velas();
    for (const Pieza& p : f.oleada) {
        // The array has five places and the unused ones hold an empty kind, so the first empty one
        // ends the wave.
        if (p.kind.empty()) break;
        const double px = p.en.sala ? p.en.x : f.centro.x + p.en.x;
        const double py = p.en.sala ? p.en.y : f.centro.y + p.en.y;
        rt().create_kind(engine::kinds().find(p.kind), px, py);
    }
}

// The candles come out of the freeze alone, their still pictures gone and their timers their
// own again, so that the thaw does not put back the time they had before their ghosts rose.
void EscenaEne::despertar_velas() {
    FreezeState& state = freeze_state();
    for (engine::Instance* c : all(kCandelaFoghost)) {
        if (auto it = state.clon.find(c->id()); it != state.clon.end()) {
            rt().destroy(it->second);
            state.clon.erase(it);
        }
        state.palarm.erase(c->id());
        rt().activate(*c);
        // User event 0 calls the ghost up directly, without the `auto` test that the candle's own
        // alarm makes.
        rt().perform_user(*c, 0);
    }
}

// With a kind named in the row, other monsters still alive do not hold up the victory; with none
// named, the whole room must be empty of them.
bool EscenaEne::vencida() const {
    const std::string_view k = fila().vigilado;
    if (k.empty()) return monsters_left() == 0;
    return monsters_left(engine::kinds().find(k)) == 0;
}

// Falls back in order: the second marker if the row asks for it and the room has one, then the
// first barrier, then the player. It has to be asked before step 18 bursts the barriers.
engine::InstanceId EscenaEne::foco_final() {
    if (fila().foco == FocoFinal::SegundoMarcador) {
        const std::vector<engine::Instance*> placed = all(kViewer);
        if (placed.size() >= 2) return placed[1]->id();
    }
    const engine::Instance* b = rt().first(Bloqueo::static_kind());
    return b ? b->id() : player_id();
}

void EscenaEne::terminar() {
    devolver_control(*this);
    // This flag is what on_create reads through won() the next time the room is made.
    global.puzzle[std::size_t(pid)] = 1;
    if (marcador_propio_) rt().destroy(marcador_);
    rt().destroy(*this);
}

// Steps without a case (1, 4, 6, 9, 11, 14, 17, 19, 22) are waits that alarm kPaso ends by adding
// one. A new step must therefore either set `paso` itself or arm that alarm and move to the number
// just before its successor.
void EscenaEne::on_step() {
    const std::string& who = kind_name();
    switch (paso) {
        case 0:
            if (const Chara0* p = rt().find<Chara0>(); p && cruzada(p->x, p->y)) {
                paso = 1;
                tomar_control(*this);
                alarm[kPaso] = fila().espera;
            }
            return;
        case 2:
            set_view(marcador()->id());
            paso = 3;
            return;
        case 3:
            if (vista_.passed(marcador()->id(), who)) {
                alarm[kPaso] = kVerSellos;
                paso = 4;
            }
            return;
        case 5:
            sellar();
            alarm[kPaso] = kVerSellos;
            paso = 6;
            return;
        case 7: {
            // Moving the marker carries the view along, since step 2 made it the view's target.
            engine::Instance* m = marcador();
            m->x = fila().centro.x;
            m->y = fila().centro.y;
            paso = 8;
            return;
        }
        case 8:
            if (vista_.passed(marcador()->id(), who)) {
                alarm[kPaso] = kVerCentro;
                paso = 9;
            }
            return;
        case 10:
            oleada();
            alarm[kPaso] = kAntesOleada;
            // Armed together with kPaso. The first ring, 30 frames on, finds step 11 or 12 and
            // only rearms; the ring at 60 frames is the first that can find step 13 and ask.
            alarm[kMirar] = kMirarCada;
            paso = 11;
            return;
        case 12:
            play_music(M_Emboscada);
            set_view(player_id());
            res_view();
            devolver_control(*this);
            paso = 13;
            return;
        case 15:
            // Kept in foco_ so that step 16 waits on the same instance in each frame.
            foco_ = foco_final();
            set_view(foco_);
            play_music(fila().musica);
            paso = 16;
            return;
        case 16:
            if (vista_.passed(foco_, who)) {
                alarm[kPaso] = kVerFoco;
                paso = 17;
            }
            return;
        case 18:
            reventar_bloqueos();
            alarm[kPaso] = kAntesEstallido;
            paso = 19;
            return;
        case 20:
            set_view(player_id());
            res_view();
            play_FX(S_Barrera);
            paso = 21;
            return;
        case 21:
            if (vista_.passed(player_id(), who)) {
                alarm[kPaso] = kAntesFin;
                paso = 22;
            }
            return;
        case 23:
            terminar();
            return;
        default:
            return;
    }
}

void EscenaEne::on_alarm(int n) {
    if (n == kPaso) {
        paso += 1;
        return;
    }
    // Past step 13 the alarm is not armed again, so the victory is taken once.
    if (n != kMirar || paso > 13) return;
    if (paso == 13 && vencida()) {
        tomar_control(*this);
        paso = 14;
        alarm[kPaso] = kAntesOleada;
        return;
    }
    alarm[kMirar] = kMirarCada;
}

void EscenaEne::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("pid", pid);
    v.field("paso", paso);
}

// --- CTRL_CastilloPi -------------------------------------------------------------------------

void CTRL_CastilloPi::on_create() {
    Parent::on_create();
    // The alarm leaves the room time to finish placing its monsters and watcher before they are
    // looked for.
    alarm[kRecordar] = 1;
}

void CTRL_CastilloPi::on_alarm(int n) {
    if (n != kRecordar) return;
    Puz_Enemigos* watcher = rt().find<Puz_Enemigos>();
    if (!watcher) {
        // Without a watcher nothing has been removed yet, so the monsters stay as the room placed
        // them.
        rt().destroy(*this);
        return;
    }
    for (engine::Instance* i : rt().all_of(Enemigo::static_kind(), true)) {
        // The three lists run in parallel, one index to a monster. Just the kind and the place are
        // kept, so each comes back as a newly created one.
        tipo.push_back(i->kind());
        ex.push_back(i->x);
        ey.push_back(i->y);
        remove_monster_silently(static_cast<Enemigo&>(*i));
    }
    n_enemigos = int(tipo.size());
    // Read before the watcher is destroyed; on_step gives the number to its replacement.
    puz = watcher->pid;
    rt().destroy(*watcher);
    set = 1;
}

void CTRL_CastilloPi::on_step() {
    const Chara0* p = rt().find<Chara0>();
    if (set != 1 || !p || p->y >= y) return;
    // Two neighbouring cells, one row below the controller, close a gap 96 pixels wide behind her.
    rt().create<Bloqueo>(x, y + 48);
    rt().create<Bloqueo>(x + 48, y + 48);
    for (int i = 0; i < n_enemigos; ++i)
        rt().create_kind(tipo[std::size_t(i)], ex[std::size_t(i)], ey[std::size_t(i)]);
    // check_enemigos_2 of an uncleared room gives the flag and nothing else.
    rt().create<Puz_Enemigos>(x, y).pid = puz;
    play_FX(S_Ventana);
    rt().destroy(*this);
}

void CTRL_CastilloPi::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("set", set);
    v.field("n_enemigos", n_enemigos);
    v.field("puz", puz);
}

}  // namespace game
