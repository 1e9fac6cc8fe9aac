// The drop rolls: what a kill, a broken barrel or bush or a dug spot leaves. Each routine draws
// r (0 to 100) for the kind of drop and g (0 to 1000) for a gem's worth, "below" meaning
// strictly below; in suit 2 every routine gives a gem, by its own suit-2 row. No row gives the
// 200 gem: only placed ones exist.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

// The draws a roll reads: r 0-100, g 0-1000, and t 0-100, the big bush's ingredient.
struct Tiradas {
    double r = 0, g = 0, t = 0;
};
Tiradas tirar();  // from the game's generator

// An answer is a pick-up kind (Gema ... Heart, CuraMag1) or one of these codes; the caller
// makes Objeto with idx = -code - 2 for an ingredient.
inline constexpr engine::KindId kSinRecompensa = -1;
inline constexpr engine::KindId kHueso = -2, kFlorVida = -3, kHierbaKohel = -4, kHojaOtedo = -5;

// Most monsters, the bosses that drop and the plain barrel.
engine::KindId recompensa(const Tiradas& d);
engine::KindId recompensa();
// The chargers Braro to Braro3.
engine::KindId Reco_Braro(const Tiradas& d);
engine::KindId Reco_Braro();
// The big bush FlorGorda; in place 6 its ingredient is always the Otedo leaf.
engine::KindId planta_recompensa(const Tiradas& d);
engine::KindId planta_recompensa();
// Digging on a plain spot (the dig rolls it at 60 in 100 and never where a worm or a poison
// flower stands).
engine::KindId oculto_recompensa(const Tiradas& d);
engine::KindId oculto_recompensa();

// Makes the pick-up an answer names at (x, y); nothing for kSinRecompensa. The pick-up made.
engine::Instance* crear_recompensa(engine::KindId answer, double x, double y);

}  // namespace game
