// The bats and the bomb: drifting at speed 3, a new direction every 30 to 90 frames.
#include "monsters/murci.hpp"

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "engine/data/random.hpp"
#include "families/jugador.hpp"
#include "frame/effects.hpp"
#include "monsters/kill_memory.hpp"
#include "monsters/vida_enemigo.hpp"
#include "player/ataque_enemigo.hpp"
#include "state/global.hpp"
#include "world/barriers.hpp"

namespace game {

ENGINE_REGISTER(Murci);
ENGINE_REGISTER(Murci2);
ENGINE_REGISTER(Sweetomb);

namespace {

constexpr DatosVolador kMurci{1, 1, 2, "todo", "nada", 3, 17, 12};
constexpr DatosVolador kMurci2{1, 2, 5, "nada", "nada", 3, 17, 12};
constexpr DatosVolador kSweetomb{1, 25, 35, "todo", "nada", 3, 80, 12};

constexpr double kDrift = 3;

}  // namespace

// --- the bats -----------------------------------------------------------------------------------

void Murci::crear_con(const DatosVolador& d) {
    Volador::on_create();
    preparar(d, sprite("sp_murci_lado"), sprite("sp_murci_arriba"), sprite("sp_murci_abajo"));
}

void Murci::on_create() { crear_con(kMurci); }
void Murci2::on_create() { crear_con(kMurci2); }

// The only place its speed is set: a hit stops it, and from then on it hovers and only turns.
void Murci::aparecer() {
    ok = 1;
    imu = 0;
    image_speed = animacion();
    speed = kDrift;
    alarm[kDecide] = 30 + whole(60);
}

void Murci::on_step() {
    orientar();
    depth = -y;
}

void Murci::on_alarm(int n) {
    switch (n) {
        case kDecide:
            alarm[kDecide] = 30 + whole(60);
            if (ok != 0) direction = rt().random().real(359);
            break;
        case kRecover:
            ok = 1;
            alarm[kDecide] = 1;
            image_speed = 0.05;
            break;
        default:
            Parent::on_alarm(n);
            break;
    }
}

// --- the bomb -----------------------------------------------------------------------------------

void Sweetomb::on_create() {
    Volador::on_create();
    preparar(kSweetomb, sprite("sp_sweetomb_lado"), sprite("sp_sweetomb_arriba"),
             sprite("sp_sweetomb_abajo"));
}

// Its facing and depth follow the frame's motion, just before it is drawn.
void Sweetomb::on_step() {}
void Sweetomb::on_end_step() {
    orientar();
    depth = -y;
}

void Sweetomb::marcar_dado() {
    dado = 1;
    marcado_en_ = rt().frame_number();
}

void Sweetomb::on_player_touch(Jugador& p) {
    if (p.imu != 0 || global.ok == 0 || !p.feet_meet(*this, 24)) return;
    causa(p.x, p.y);
    rt().destroy(*this);
}

void Sweetomb::aplastado_por(const engine::Instance& roca) { causa(roca.x, roca.y); }

void Sweetomb::causa(double cx, double cy) {
    con_causa_ = true;
    causa_x_ = cx;
    causa_y_ = cy;
}

// Destroyed without a word of what did it: the spell that marked it this very frame, or a rock
// sliding over it (the rock's own contact crushes monsters).
void Sweetomb::buscar_causa() {
    auto& r = rt();
    if (marcado_en_ == r.frame_number())
        if (engine::Instance* shot = r.get(lastatk)) return causa(shot->x, shot->y);
    for (engine::Instance* rock : r.instances_place(*this, x, y, Roca::static_kind()))
        if (static_cast<Roca*>(rock)->move != 0) return causa(rock->x, rock->y);
}

void Sweetomb::on_destroy() {
    if (natural != 0) return;
    auto& r = rt();
    x = engine::round_even(x);
    y = engine::round_even(y);
    if (!con_causa_) buscar_causa();
    const double bx = con_causa_ ? causa_x_ : double(x);
    const double by = con_causa_ ? causa_y_ : double(y);
    r.create<FX_Explosion>(x, y);
    preparar_explosion(r.create<AtaqueEnemigo>(bx, by), ataque, "mask_atk_ex");
    if (dado != 0)
        muerte_enemigo(*this);
    else
        monsterTree_save(r.room(), kind_name(), clave, guardable);
}

void Sweetomb::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("dado", dado);
}

}  // namespace game
