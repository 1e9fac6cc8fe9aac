// The item tables: the 23 items (name, description, stack limit, use routine, icon or orb cost),
// the exchange chain's items, the oneiric objects, the bracelet levels and the medallions each
// bracelet level asks for. Grants, shops, casting and the in-game menu read them.
#pragma once

#include <string>

#include "player/casting.hpp"

namespace game {

inline constexpr int kObjetoCount = 23;
inline constexpr int kCambioCount = 11;
inline constexpr int kOniricoCount = 11;
inline constexpr int kBrazaleteCount = 7;
inline constexpr int kHojaOrbes = 295;  // the orb sheet: one frame per orb, in item order

// Items by number.
inline constexpr int kPocimaRoja = 8, kPocimaAzul = 9, kPocimaAmarilla = 10;

// A use routine of the menu: the potions'. An orb's use is its spell, cast from the slots.
using UsoObjeto = void (*)();

// The caller's fields that bd_objetos fills.
struct ObjetoFields {
    std::string _nombre_, _desc_;
    double _max_ = 0;
    UsoObjeto _scr_ = nullptr;
    RutinaMagia _magia_ = nullptr;  // an orb's spell routine (player/casting.hpp)
    double _spr_ = 0;               // the icon sprite; for an orb its spell's MP cost
};

bool es_orbe(int item);
// The frame of an orb on the orb sheet: items 0..7 their own number, 21 8, 22 9; -1 otherwise.
int orbe_frame(int item);

// Fills the fields of item 0..22 (item text "item" + (item + 1) and its "_desc"); the potions'
// limits are the current capacities. False, fields untouched, for any other number.
bool bd_objetos(ObjetoFields& caller, double item);

struct TextoFields {
    std::string _nombre_, _desc_;
};
// Exchange step 0..10: "ex" + (step + 1) and its "_desc".
bool bd_cambios(TextoFields& caller, double step);
// Oneiric object 0..10: "oni" + (n + 1).
bool ob_oniricos(TextoFields& caller, double n);
// Bracelet level 0..6: "bra" + (level + 1).
bool brazaletes(TextoFields& caller, double level);

// Medallions needed to go from `level` to the next one: 5, 15, 20, 25, 30, then 99 (never met).
double nv_brazalete(double level);
// 1 when global.extra reaches what the present bracelet level asks for.
double check_medallones();

// The three potions, run by the in-game menu after it has closed.
void ob_pocima_roja();
void ob_pocima_azul();
void ob_pocima_amarilla();

}  // namespace game
