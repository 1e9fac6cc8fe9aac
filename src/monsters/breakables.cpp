// The barrels and bushes: their cell, the burning of a bush, and the debris each leaves.
#include "monsters/breakables.hpp"

#include "engine/core/runtime.hpp"
#include "engine/data/random.hpp"
#include "families/enemigo.hpp"
#include "frame/effects.hpp"
#include "monsters/pickups.hpp"
#include "monsters/recompensas.hpp"
#include "player/ataque_enemigo.hpp"
#include "player/golpes.hpp"
#include "world/barriers.hpp"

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

// A monster of the named kind at (x, y), the shot that broke `from` as its last attacker;
// nothing when the game has no such kind.
void soltar_monstruo(const Rompible& from, const char* kind, double x, double y) {
    const engine::KindId k = engine::kinds().find_if_any(kind);
    if (k == engine::kUnknownKind) return;
    if (auto* m = dynamic_cast<Enemigo*>(from.rt().create_kind(k, x, y)))
        m->lastatk = from.att_id_rec;
}

bool tirada(engine::Instance& i, double prob) { return i.rt().random().real(100) < prob; }

}  // namespace

// --- barrels --------------------------------------------------------------------------------

void Barril::on_create() { ocupar_celda(*this, true, rt().sprites().number_of("sp_barril")); }

void Barril::on_destroy() {
    esparcir<TrozoBarril>(*this, kTrozos);
    dejar();
}

void Barril::dejar() {
    if (tirada(*this, kProbRecompensa))
        crear_recompensa(recompensa(), x + kCelda / 2, y + kCelda / 2);
}

void BarrilMagia::dejar() { rt().create<CuraMag1>(x + kCelda / 2, y + kCelda / 2); }

void BarrilSorpresa::dejar() { soltar_monstruo(*this, monstruo(), x + kCelda / 2, y + kCelda / 2); }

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

void FlorGorda::on_destroy() {
    if (leaves_fx != 0)
        esparcir<FX_Hoja>(*this, kHojas);
    else
        rt().create<Rastrojo>(x, y);
    dejar();
}

void FlorGorda::dejar() {
    if (tirada(*this, kProbRecompensa))
        crear_recompensa(planta_recompensa(), centro_x(), centro_y());
}

void FlorHeart::dejar() { rt().create<Heart>(centro_x(), centro_y()); }

void FlorTrampa::dejar() { soltar_monstruo(*this, "Mocus", centro_x(), centro_y()); }

// The hole takes its cell's centre by itself; the ghost waits in it.
void FlorGholest::dejar() {
    const Agujero& hueco = rt().create<Agujero>(x, y);
    soltar_monstruo(*this, "Gholest", hueco.x, hueco.y);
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
