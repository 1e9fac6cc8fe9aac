// The barrels and bushes: their cell, the burning of a bush, and the debris each leaves.
#include "monsters/breakables.hpp"

#include "engine/core/runtime.hpp"
#include "engine/data/random.hpp"
#include "engine/gfx/canvas.hpp"
#include "frame/effects.hpp"
#include "player/golpes.hpp"

namespace game {

ENGINE_REGISTER(Barril);
ENGINE_REGISTER(BarrilNada);
ENGINE_REGISTER(BarrilMagia);
ENGINE_REGISTER(BarrilSorpresa);
ENGINE_REGISTER(Sorpresa2);
ENGINE_REGISTER(Sorpresa3);
ENGINE_REGISTER(FlorGorda);
ENGINE_REGISTER(FlorHeart);
ENGINE_REGISTER(FlorTrampa);
ENGINE_REGISTER(FlorBomba);
ENGINE_REGISTER(FlorGholest);
ENGINE_REGISTER(Rastrojo);

namespace {

constexpr double kCelda = 48;
constexpr int kTrozos = 6;
constexpr int kHojas = 4;

// The art catalogue has no barrel or bush pictures: the cell mask gives them their box, and
// their draw handlers paint them with shapes unless a room gives them a sprite.
void ocupar_celda(engine::Instance& i, bool solido) {
    i.solid = solido;
    engine::SpriteBank& bank = i.rt().sprites();
    if (i.mask_index < 0 && bank.has("sp_roca")) i.mask_index = bank.number_of("sp_roca");
    i.depth = -(i.y + kCelda / 2);
}

// `n` debris pieces of kind T from the cell's centre, evenly spread from a random start.
template <class T>
void esparcir(engine::Instance& from, int n) {
    auto& rt = from.rt();
    const double start = rt.random().real(359);
    for (int k = 0; k < n; ++k) {
        T& piece = rt.create<T>(from.x + kCelda / 2, from.y + kCelda / 2);
        piece.direction = start + k * 360.0 / n;
    }
}

}  // namespace

// --- barrels --------------------------------------------------------------------------------

void Barril::on_create() { ocupar_celda(*this, true); }

// The rewards of the reward barrels and the monsters of the surprise barrels come out here.
void Barril::on_destroy() { esparcir<TrozoBarril>(*this, kTrozos); }

void Barril::on_draw() {
    if (sprite_index >= 0) return draw_self();
    auto& c = rt().canvas();
    c.set_color(engine::rgba(122, 76, 38));
    c.draw_roundrect(x + 8, y + 4, x + 40, y + 44, false);
    c.set_color(engine::rgba(70, 44, 24));
    c.draw_rectangle(x + 8, y + 14, x + 40, y + 17, false);
    c.draw_rectangle(x + 8, y + 31, x + 40, y + 34, false);
}

// --- bushes ---------------------------------------------------------------------------------

void FlorGorda::on_create() { ocupar_celda(*this, true); }

void FlorGorda::on_alarm(int n) {
    if (n != kArde) return;
    fx_quemar(centro_x(), centro_y());
    prender_vecinos(centro_x(), centro_y());
    rt().destroy(*this);
}

// The bushes' rewards, the hole ghost's hole and the exploding bush's blast come out here.
void FlorGorda::on_destroy() {
    if (leaves_fx != 0)
        esparcir<FX_Hoja>(*this, kHojas);
    else
        rt().create<Rastrojo>(x, y);
}

void FlorGorda::on_draw() {
    if (sprite_index >= 0) return draw_self();
    auto& c = rt().canvas();
    c.set_color(engine::rgba(34, 96, 40));
    c.draw_circle(centro_x(), centro_y() + 2, 21, false);
    c.set_color(engine::rgba(64, 140, 58));
    c.draw_circle(centro_x() - 6, centro_y() - 5, 11, false);
    c.draw_circle(centro_x() + 8, centro_y() - 1, 9, false);
}

// --- the stub -------------------------------------------------------------------------------

void Rastrojo::on_create() {
    ocupar_celda(*this, false);
    // Behind whatever walks over it.
    depth = -(y - kCelda);
}

void Rastrojo::on_draw() {
    if (sprite_index >= 0) return draw_self();
    auto& c = rt().canvas();
    c.set_color(engine::rgba(58, 44, 32));
    c.draw_circle(x + kCelda / 2, y + kCelda / 2 + 6, 12, false);
    c.set_color(engine::rgba(30, 24, 20));
    c.draw_circle(x + kCelda / 2, y + kCelda / 2 + 6, 6, false);
}

}  // namespace game
