// The set-up routines that the level data runs on placed instances as a room is entered: they turn
// the game state into the room's look (what is solved is gone or shown solved, what is open is
// armed with its flag) and give each instance the numbers its kind reads later. Each runs on the
// instance just created, before the room's first step; "removed" means destroyed at once, before
// it is ever drawn. Only check_point and set_timer write the game state.
#pragma once

namespace engine {
class Instance;
}

namespace game {

class CustomR;
class Grieta;
class Interruptor;
class InterruptorLlama;
class PuzleRoca;
class OOculto;
class PortalP;
class PortalD10;
class PortalG;
class Bloqueo;
class GloboP;
class Puz_Enemigos;
class Cerradura;
class GuardiaPortal;
class Candela;
class CambioPiso;
class PantallaCambio;
class CTRLPCambio;
class PuzRocas;
class Torreta;
class EliminarBloqueoTime;

void set_custom(CustomR& exit, int room, double x, double y);
void set_checkpoint(CustomR& exit);
void set_checkpoint(Grieta& crack);
// An open crack becomes a checkpoint exit to its room in its place.
void check_grieta(Grieta& crack, int n, int room, double x, double y);
void check_interruptor(Interruptor& s, int flag, int woken);
void check_proca(PuzleRoca& holder, int n, double rock_x, double rock_y);
void check_oculto(OOculto& spot, int n);
void set_portal(PortalP& pad, int origen, int destino);
void set_portal10(PortalD10& pad, int origen, int destino, int room, double x, double y, int floor);
void check_bloqueo(Bloqueo& b, int flag);
void check_globo(GloboP& g, int flag);
// A solved fight: the room's barriers go, and its monsters with nothing dropped.
void check_enemigos(Puz_Enemigos& watcher, int flag);
void check_enemigos_2(Puz_Enemigos& watcher, int flag);
void check_cerradura(Cerradura& lock, int n);
void check_guardian(GuardiaPortal& guard, int portal);
void check_portal(PortalG& ring, int portal);
void check_onirico(engine::Instance& i, int count);
void check_hacer(engine::Instance& i, int step);
void check_candela(Candela& candle, int flag);
// Starts a countdown of `seconds` only when none runs.
void set_timer(int seconds);
void set_changepiso(CambioPiso& zone, double floor, double cell);
void set_pantalla(PantallaCambio& screen, int controller);
void check_pantallas(CTRLPCambio& watcher, int flag);
void check_llama(InterruptorLlama& flame, int flag);
void check_rocas(PuzRocas& watcher, int flag);
void check_vladora(Torreta& turret, int flag);
void check_btime(EliminarBloqueoTime& controller, int flag, int target);

// Run by the place markers at room start: a pending checkpoint becomes the respawn point (this
// room and the last arrival point) and every monster killed so far comes back.
void check_point();
// The room of world portal i (0-6), or -1 outside the ring.
int get_portal(int i);
// 1 while the storehouse (place -3) still has one of its three switches unlit.
int puzle_lv1();

}  // namespace game
