/*
 * Brings the objects placed in a room into line with the player's saved progress. Most routines
 * store a flag number or a destination in the object they are given, then look that flag up in a
 * global table. If it is set, the object is removed, replaced or switched to its solved look, and
 * several puzzles also clear the room's barriers. The code here reads the progress flags without
 * setting them; only the timer and the checkpoint routine assign globals directly.
 */
#include "rooms/setup_routines.hpp"

#include <array>

#include "characters/still_figures.hpp"
#include "engine/core/runtime.hpp"
#include "families/enemigo.hpp"
#include "items/buried.hpp"
#include "monsters/kill_memory.hpp"
#include "puzzles/balloons.hpp"
#include "puzzles/candles.hpp"
#include "puzzles/controllers.hpp"
#include "puzzles/cracks.hpp"
#include "puzzles/rock_puzzle.hpp"
#include "puzzles/switches.hpp"
#include "puzzles/turrets.hpp"
#include "puzzles/watchers.hpp"
#include "rooms/room_catalogue.hpp"
#include "state/global.hpp"
#include "world/barriers.hpp"
#include "world/doors.hpp"
#include "world/exits.hpp"
#include "world/floor_change.hpp"
#include "world/pads.hpp"

namespace game {

namespace {

engine::Runtime& rt() { return engine::rt(); }

void remove(engine::Instance& i) { rt().destroy(i); }

// Takes every Bloqueo, whatever flag its own pid holds.
void remove_barriers() { rt().destroy_kind(Bloqueo::static_kind()); }

// Flags are stored as numbers; anything but 0 counts as set.
bool set(double flag) { return flag != 0; }

// The world portals in ring order, by room name: the catalogue gives their numbers.
constexpr std::array<const char*, 7> kPortalRooms{
    "CiudadCentral10", "Prado4", "Otedo4", "Golfo3", "LagoModoke3", "IslaPia1", "BosqueAnil8"};

}  // namespace

void set_custom(CustomR& exit, int room, double x, double y) {
    exit.rom = room;
    exit.xx = x;
    exit.yy = y;
}

void set_checkpoint(CustomR& exit) { exit._checkpoint = 1; }
void set_checkpoint(Grieta& crack) { crack._checkpoint = 1; }

// While the flag is clear, the crack stays and just remembers where it leads. Once it is set, an
// exit with the same destination takes its place; the exit is created first because it needs the
// crack's position.
void check_grieta(Grieta& crack, int n, int room, double x, double y) {
    crack.pid = n;
    crack.rom = room;
    crack.xx = x;
    crack.yy = y;
    if (!set(global.cerradura[n])) return;
    auto& exit = rt().create<CustomR>(crack.x, crack.y);
    set_custom(exit, room, x, y);
    exit._checkpoint = crack._checkpoint;
    set_checkpoint(exit);
    remove(crack);
}

void check_interruptor(Interruptor& s, int flag, int woken) {
    s.idp = flag;
    s.ctrl = woken;
    if (set(global.puzzle[flag])) s.image_index = 1;
}

// The holder's own position is passed on as the first pair of coordinates, the rock's as the
// second.
void check_proca(PuzleRoca& holder, int n, double rock_x, double rock_y) {
    holder.preparar(n, holder.x, holder.y, rock_x, rock_y);
}

// A spot already dug up is replaced by its emptied form. One still buried gets a glimmer only
// under suit 6, set 24 pixels in on both axes, half of a 48-pixel cell.
void check_oculto(OOculto& spot, int n) {
    spot.pid = n;
    if (set(global.enterrado[n])) {
        rt().create<O_Cogido>(spot.x, spot.y);
        remove(spot);
    } else if (global.currentSuit == 6) {
        rt().create<BrilloTrufa>(spot.x + 24, spot.y + 24);
    }
}

void set_portal(PortalP& pad, int origen, int destino) {
    pad.origen = origen;
    pad.destino = destino;
}

// Shares the origin and destination pair with the plain pad and adds an explicit landing place:
// room, position and floor.
void set_portal10(PortalD10& pad, int origen, int destino, int room, double x, double y,
                  int floor) {
    set_portal(pad, origen, destino);
    pad.myrom = room;
    pad.xx = x;
    pad.yy = y;
    pad.flo = floor;
}

void check_bloqueo(Bloqueo& b, int flag) {
    b.pid = flag;
    if (set(global.puzzle[flag])) remove(b);
}

// The balloon is made usable before the flag is tested, so an unsolved one is ready at once. A
// solved one goes together with the barriers.
void check_globo(GloboP& g, int flag) {
    g.usable = 1;
    g.pid = flag;
    if (!set(global.puzzle[flag])) return;
    remove(g);
    remove_barriers();
}

// A fight already won must not start again, so the barriers, every Enemigo and finally the watcher
// itself are removed.
void check_enemigos(Puz_Enemigos& watcher, int flag) {
    watcher.pid = flag;
    if (!set(global.puzzle[flag])) return;
    remove_barriers();
    rt().with<Enemigo>([](Enemigo& m) { remove_monster_silently(m); });
    remove(watcher);
}

void check_enemigos_2(Puz_Enemigos& watcher, int flag) { check_enemigos(watcher, flag); }

void check_cerradura(Cerradura& lock, int n) {
    lock.idc = n;
    if (set(global.cerradura[n])) remove(lock);
}

// Reads the same portal entry as check_portal, so an opened portal loses its guard and changes its
// ring together.
void check_guardian(GuardiaPortal& guard, int portal) {
    guard.pid = portal;
    if (set(global.portal[portal])) remove(guard);
}

void check_portal(PortalG& ring, int portal) {
    ring.pid = portal;
    // Without that sprite the ring keeps the one it has.
    if (set(global.portal[portal]) && rt().sprites().has("sp_portal"))
        ring.sprite_index = rt().sprites().number_of("sp_portal");
}

// Compares with a running total, not a flag: with count 3 the object is gone at 3 and stays gone
// at 4.
void check_onirico(engine::Instance& i, int count) {
    if (global.oniricos >= count) remove(i);
}

void check_hacer(engine::Instance& i, int step) {
    if (global.hacer >= step) remove(i);
}

void check_candela(Candela& candle, int flag) {
    candle.pid = flag;
    if (set(global.puzzle[flag])) candle.prender();
}

// A value of -1 means no countdown is running. Calling this again with 42 seconds left keeps the
// 42, so setting up the room twice does not refill the time.
void set_timer(int seconds) {
    if (global.tiempo_restante == -1) global.tiempo_restante = seconds;
}

void set_changepiso(CambioPiso& zone, double floor, double cell) {
    zone.myFloor = floor;
    zone.myRoom = cell;
}

void set_pantalla(PantallaCambio& screen, int controller) { screen.ctrlid = controller; }

// When solved, all the screens go, not just those tied to this watcher.
void check_pantallas(CTRLPCambio& watcher, int flag) {
    watcher.pid = flag;
    if (!set(global.puzzle[flag])) return;
    rt().destroy_kind(PantallaCambio::static_kind());
    remove_barriers();
    remove(watcher);
}

void check_llama(InterruptorLlama& flame, int flag) {
    flame.pid = flag;
    if (set(global.puzzle[flag])) flame.image_index = 1;
}

void check_rocas(PuzRocas& watcher, int flag) {
    watcher.pid = flag;
    if (!set(global.puzzle[flag])) return;
    remove_barriers();
    remove(watcher);
}

// meta is written in both cases, 0 first and then 1 for a set flag, so it never depends on what
// the turret held before.
void check_vladora(Torreta& turret, int flag) {
    turret.meta = 0;
    turret.pid = flag;
    if (set(global.puzzle[flag])) turret.meta = 1;
}

// The flag is kept in `pid` as given; one outside the table reads as clear here, and the
// controller writes no flag for it.
void check_btime(EliminarBloqueoTime& controller, int flag, int target) {
    controller.pid = flag;
    controller.target = target;
    // The range test must come first, since it keeps the lookup from running with an index outside
    // the table.
    if (!global.puzzle.in_range(flag) || !set(global.puzzle[flag])) return;
    rt().each(InterruptorTiempo::static_kind(), [](engine::Instance& i) { i.image_index = 1; });
    remove_barriers();
    remove(controller);
}

// Works as a one-time request: the flag is cleared after the room and position are recorded, so
// later calls do nothing until it is raised again.
void check_point() {
    if (!set(global.checkpoint)) return;
    global.savedroom = rt().room();
    global.savedX = global.X;
    global.savedY = global.Y;
    global.checkpoint = 0;
    monsterTree_reset();
}

// Index 0 is CiudadCentral10 and 6 is BosqueAnil8; anything else gives -1. Going through the
// catalogue by name keeps this right if room numbers change.
int get_portal(int i) {
    if (i < 0 || i >= int(kPortalRooms.size())) return -1;
    return catalogue_number(kPortalRooms[std::size_t(i)]);
}

// Returns 1 as soon as one listed kind has an instance still on frame 0, and 0 once none has.
// Outside place -3 the answer is 0. A kind that is unknown or has no instance in the room does not
// hold the puzzle back.
int puzle_lv1() {
    if (global.lugar != -3) return 0;
    for (const char* name : {"Int_Llama1", "Int_Alm3", "Int_Alm4"}) {
        const engine::KindId k = engine::kinds().find_if_any(name);
        if (k < 0) continue;
        bool unlit = false;
        // The frame is truncated, so 0.7 still counts as unlit.
        rt().each(k, [&](engine::Instance& i) { unlit = unlit || int(i.image_index) == 0; });
        if (unlit) return 1;
    }
    return 0;
}

}  // namespace game
