/*
 * Decides what a kill, a broken thing or a dig leaves, and creates it. tirar() makes the random
 * draws, and the routines taking Tiradas choose from those draws and the global state alone, so
 * the same draws and state give the same answer. The forms without arguments roll and pass the
 * result on. crear_recompensa() then turns the answer, a kind or a negative code, into an
 * instance.
 */
#include "monsters/recompensas.hpp"

#include <span>

#include "engine/core/runtime.hpp"
#include "engine/data/random.hpp"
#include "families/objeto.hpp"
#include "monsters/pickups.hpp"
#include "player/spell_effects.hpp"
#include "state/global.hpp"

namespace game {

namespace {

// A gem's worth by g: the first row whose bound g is below; `rest` past the last.
struct FilaGema {
    // Bounds are cumulative and must rise from row to row, since the first match wins.
    double below;
    int worth;
};
// A g of 8.9 gives the 50 gem, exactly 9 the 20 gem, 300 the 5 gem, and 590 or more falls through
// to the 1 gem.
constexpr FilaGema kComun[] = {{9, 50}, {70, 20}, {590, 5}};
constexpr FilaGema kComun2[] = {{8, 100}, {15, 50}, {120, 20}, {900, 5}};
constexpr FilaGema kPlanta[] = {{4, 50}, {20, 20}, {200, 5}};
constexpr FilaGema kPlanta2[] = {{8, 100}, {13, 50}, {100, 20}, {900, 5}};
constexpr FilaGema kOculto[] = {{15, 50}, {120, 20}, {500, 5}};
constexpr FilaGema kOculto2[] = {{10, 100}, {25, 50}, {200, 20}};

engine::KindId gema_de(int worth) {
    switch (worth) {
        case 5:
            return Gema5::static_kind();
        case 20:
            return Gema20::static_kind();
        case 50:
            return Gema50::static_kind();
        case 100:
            return Gema100::static_kind();
        case 200:
            return Gema200::static_kind();
        default:
            return Gema::static_kind();
    }
}

engine::KindId gema(std::span<const FilaGema> rows, double g, int rest = 1) {
    for (const FilaGema& f : rows)
        if (g < f.below) return gema_de(f.worth);
    return gema_de(rest);
}

bool traje_gemas() { return global.currentSuit == 2; }

}  // namespace

// All three numbers are drawn, in this order, even for routines that read fewer, so each roll
// advances the generator equally.
Tiradas tirar() {
    auto& rnd = engine::rt().random();
    Tiradas d;
    d.r = rnd.real(100);
    d.g = rnd.real(1000);
    d.t = rnd.real(100);
    return d;
}

engine::KindId recompensa(const Tiradas& d) {
    if (traje_gemas()) return gema(kComun2, d.g);
    if (d.r < 60) return gema(kComun, d.g);
    if (d.r < 80) return Heart::static_kind();
    return CuraMag1::static_kind();
}

engine::KindId Reco_Braro(const Tiradas& d) {
    if (traje_gemas()) return gema(kComun2, d.g);
    if (d.r < 40) return gema(kComun, d.g);
    if (d.r < 60) return Heart::static_kind();
    if (d.r < 80) return CuraMag1::static_kind();
    return kHueso;
}

// In the normal suit, 20 in 100 rolls give an ingredient, 33 a gem and 47 a heart. Outside place
// 6, t splits the ingredients 85 to 15, which leaves kFlorVida about 3 in 100 overall.
engine::KindId planta_recompensa(const Tiradas& d) {
    if (traje_gemas()) return gema(kPlanta2, d.g);
    if (d.r < 20) {
        if (global.lugar == 6) return kHojaOtedo;
        return d.t < 85 ? kHierbaKohel : kFlorVida;
    }
    if (d.r < 53) return gema(kPlanta, d.g);
    return Heart::static_kind();
}

engine::KindId oculto_recompensa(const Tiradas& d) {
    // The last argument makes 5 the least worth here: a g of 450 is past every row of kOculto2 and
    // gives Gema5.
    if (traje_gemas()) return gema(kOculto2, d.g, 5);
    if (d.r < 80) return gema(kOculto, d.g);
    return Heart::static_kind();
}

namespace {
// What a dig turns up on a plain spot.
[[maybe_unused]] const bool premio_instalado = [] {
    set_premio_oculto([](double x, double y) { crear_recompensa(oculto_recompensa(), x, y); });
    return true;
}();
}  // namespace

engine::KindId recompensa() { return recompensa(tirar()); }
engine::KindId Reco_Braro() { return Reco_Braro(tirar()); }
engine::KindId planta_recompensa() { return planta_recompensa(tirar()); }
engine::KindId oculto_recompensa() { return oculto_recompensa(tirar()); }

engine::Instance* crear_recompensa(engine::KindId answer, double x, double y) {
    auto& r = engine::rt();
    if (answer >= 0) return r.create_kind(answer, x, y);
    // Kinds are zero or above, so what remains is negative: -1 and anything below -5 make nothing.
    if (answer > kHueso || answer < kHojaOtedo) return nullptr;
    // Objeto reads idx only as it draws, so it may be set after the creation.
    Objeto& o = r.create<Objeto>(x, y);
    // kHueso (-2) becomes idx 0 and kHojaOtedo (-5) becomes 3, so renumbering the codes would
    // change the ingredient made.
    o.idx = double(-answer - 2);
    return &o;
}

}  // namespace game
