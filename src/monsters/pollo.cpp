// The bird's perch, dive and wandering flight.
#include "monsters/pollo.hpp"

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "engine/data/random.hpp"
#include "monsters/vuelo.hpp"
#include "player/chara0.hpp"

namespace game {

ENGINE_REGISTER(PolloViento);

namespace {
constexpr DatosVolador kPollo{2, 2, 4, "fuego", "viento", 3, 15, 0};
}  // namespace

// The order matters: preparar() puts the flight pictures into sp_lado, sp_arriba and sp_abajo,
// they are copied to the vuelo_ fields, and only then does posar() overwrite the three with the
// resting ones.
void PolloViento::on_create() {
    Volador::on_create();
    preparar(kPollo, sprite("sp_pollo_lado"), sprite("sp_pollo_arriba"), sprite("sp_pollo_abajo"));
    vuelo_lado_ = sp_lado;
    vuelo_arriba_ = sp_arriba;
    vuelo_abajo_ = sp_abajo;
    quieto_lado_ = sprite("sp_pollo_lado_quieto");
    quieto_arriba_ = sprite("sp_pollo_arriba_quieto");
    quieto_abajo_ = sprite("sp_pollo_abajo_quieto");
    sp_sombra = sprite("sp_sombra_pajaro");
    activado = 0;
    posar();
}

// Perched it shows its resting pictures and sits in front of what stands 12 pixels lower.
void PolloViento::posar() {
    sp_lado = quieto_lado_;
    sp_arriba = quieto_arriba_;
    sp_abajo = quieto_abajo_;
    orientar();
    // At y 100 this gives depth -88, where flight gives -100.
    depth = -(y - 12);
}

// Sets no speed, so the bird stays on its perch until pensar() sends it off; the first decision
// comes 5 to 65 frames from here.
void PolloViento::aparecer() {
    ok = 1;
    imu = 0;
    alarm[kDecide] = 5 + whole(60);
}

// Leaving early while perched keeps the depth that posar() set, which -y would otherwise replace.
void PolloViento::on_end_step() {
    if (activado == 0) return;
    orientar();
    depth = -y;
}

// One decision has three outcomes. A flying bird wanders when there is no player, the gap is over
// 168 or a flyer block crosses the line; with a player within 168, it dives; a perched bird with
// nobody in reach changes nothing. At a gap of 100 with a block between, a flying bird wanders but
// a perched one dives.
void PolloViento::pensar() {
    auto& r = rt();
    const Chara0* p = r.find<Chara0>();
    const double gap = p ? r.distance_between(*this, *p) : 0;
    // The !p test must stay first, since the line check reads the player's position.
    const bool lejos = !p || gap > kAlcance ||
                       r.collision_line(x, y, p->x, p->y, ColisionVoladores::static_kind());
    if (activado == 1 && lejos) {
        // A new heading comes in about 35 of 100 wandering decisions; otherwise the bird keeps its
        // last one, even that of a dive, at the slower speed.
        if (r.random().real(100) < 35) direction = r.random().real(359);
        speed = kVagar;
        image_speed = 0.12;
    } else if (p && gap <= kAlcance) {
        // Perched, it dives across a flyer block: it does not look before it leaves.
        direction = engine::point_direction(x, y, p->x, p->y);
        speed = kPicado;
        activado = 1;
        sp_lado = vuelo_lado_;
        sp_arriba = vuelo_arriba_;
        sp_abajo = vuelo_abajo_;
        if (r.sprites().has("sp_mask_pajaro_volando"))
            mask_index = r.sprites().number_of("sp_mask_pajaro_volando");
        image_speed = 0.23;
    }
}

void PolloViento::on_alarm(int n) {
    switch (n) {
        case kDecide:
            // Rearmed before ok is tested, so a bird that cannot act skips this decision but not
            // the later ones.
            alarm[kDecide] = 30 + whole(60);
            if (ok != 0) pensar();
            break;
        case kRecover:
            ok = 1;
            // Decides on the next frame instead of waiting out what is left of the usual 30 to 90.
            alarm[kDecide] = 1;
            break;
        default:
            Parent::on_alarm(n);
            break;
    }
}

void PolloViento::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("activado", activado);
}

}  // namespace game
