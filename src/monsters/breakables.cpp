// The barrels and bushes: their cell, the burning of a bush, and the debris each leaves.
#include "monsters/breakables.hpp"

#include "engine/core/runtime.hpp"
#include "engine/data/random.hpp"
#include "frame/effects.hpp"
#include "player/ataque_enemigo.hpp"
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

// Its own picture unless the room gave it one; the picture's mask is the whole cell.
void ocupar_celda(engine::Instance& i, bool solido, int sprite) {
    i.solid = solido;
    if (i.sprite_index < 0) i.sprite_index = sprite;
    i.image_speed = 0;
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

void Barril::on_create() { ocupar_celda(*this, true, rt().sprites().number_of("sp_barril")); }

// The rewards of the reward barrels and the monsters of the surprise barrels come out here.
void Barril::on_destroy() { esparcir<TrozoBarril>(*this, kTrozos); }

// --- bushes ---------------------------------------------------------------------------------

void FlorGorda::on_create() {
    ocupar_celda(*this, true, rt().sprites().number_of("sp_flor_gorda"));
}
void FlorHeart::on_create() {
    ocupar_celda(*this, true, rt().sprites().number_of("sp_flor_heart"));
}
void FlorBomba::on_create() {
    ocupar_celda(*this, true, rt().sprites().number_of("sp_flor_bomba"));
}
void FlorGholest::on_create() {
    ocupar_celda(*this, true, rt().sprites().number_of("sp_flor_gholest"));
}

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

void FlorBomba::on_destroy() {
    FlorGorda::on_destroy();
    explosion_flor_bomba(centro_x(), centro_y());
}

// --- the stub -------------------------------------------------------------------------------

void Rastrojo::on_create() {
    ocupar_celda(*this, false, rt().sprites().number_of("sp_rastrojo"));
    // Behind whatever walks over it.
    depth = -(y - kCelda);
}

}  // namespace game
