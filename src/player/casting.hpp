// Casting the spell of slot 0 or 1: the orb's spell routine decides whether the spell may be
// cast and writes how, then Dadad takes her casting pose, her shots fly, she pays and cools
// down. The ten spell routines at_viento ... at_barrera are one family.
#pragma once

#include <string>

namespace game {

class Chara0;

// Casts the spell in slot `slot` (0: the X key, 1: the C key) when it may be cast.
void dadad_attack(int slot);

// What a spell routine writes into its caster for the cast.
struct Lanzamiento {
    double c_atacar = 0;  // 1: the spell fires shots
    int at_sp = -1;       // shot sprite
    double at_se = 0;     // speed of sideways shots
    double at_se2 = 0;    // speed of vertical shots
    double at_time = 0;   // frames of full flight before a shot fades
    double at_mp = 0;     // magic points to pay
    double at_poder = 0;
    std::string at_tipo;  // element
};

// A spell routine: true when the spell is cast (parameters written, its effect made), false,
// nothing changed, when it is refused.
using RutinaMagia = bool (*)(Chara0& self, Lanzamiento& out);

bool at_viento(Chara0& self, Lanzamiento& out);
bool at_fuego(Chara0& self, Lanzamiento& out);
bool at_nova(Chara0& self, Lanzamiento& out);
bool at_burbuja(Chara0& self, Lanzamiento& out);
bool at_rayo(Chara0& self, Lanzamiento& out);
bool at_excavar(Chara0& self, Lanzamiento& out);
bool at_henchirs(Chara0& self, Lanzamiento& out);
bool at_sanar(Chara0& self, Lanzamiento& out);
bool at_heroe(Chara0& self, Lanzamiento& out);
bool at_barrera(Chara0& self, Lanzamiento& out);

// The use routine of an orb item (0..7, 21, 22); nullptr for any other item.
RutinaMagia rutina_orbe(int item);

// True when suit 1's spell discount holds: suit 1 on and HP at least three quarters of max.
bool descuento_traje();

}  // namespace game
