// The spell effects' own lives. The things they act on live in the layers above the player's
// (holes, exits, cracks, buried spots, flames), so they are asked for by kind name and reached
// through their user events; a kind the game does not have is simply never found.
#include "player/spell_effects.hpp"

#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "engine/data/random.hpp"
#include "engine/gfx/canvas.hpp"
#include "families/blanco.hpp"
#include "families/objeto.hpp"
#include "frame/effects.hpp"
#include "frame/fx_common.hpp"
#include "player/ataque.hpp"
#include "player/chara0.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"

namespace game {

ENGINE_REGISTER(AT_Excavarr);
ENGINE_REGISTER(AT_Burbu);
ENGINE_REGISTER(AT_Henchir);
ENGINE_REGISTER(FX_Llenar);
ENGINE_REGISTER(FX_OHeoro);
ENGINE_REGISTER(AT_Explosion);

namespace {

// Side of a floor cell in pixels. The dig snaps to this grid and the filler steps by it, so both
// count on holes and covers lying on the same grid.
constexpr double kCelda = 48;
constexpr engine::Pixel kUntinted = engine::rgba(255, 255, 255);

engine::KindByName kAgujero("Agujero");
engine::KindByName kTapado("Tapado");
engine::KindByName kOOculto("OOculto");
engine::KindByName kNoex("NOEX");
engine::KindByName kGrieta("Grieta");
engine::KindByName kLlamaPaso("LLamaPaso");

// What standing at a cell's centre keeps it from being dug: exits, holes and their covers, the
// climbing and rock markers, a bush's stub and ground already dug.
std::array<engine::KindByName, 10> kNoSeCava{
    engine::KindByName("CustomR"),       engine::KindByName("Tapado"),
    engine::KindByName("NoExcavar"),     engine::KindByName("NoEscalar"),
    engine::KindByName("Escalar"),       engine::KindByName("Agujero"),
    engine::KindByName("AgujeroTapado"), engine::KindByName("NoRoca"),
    engine::KindByName("Rastrojo"),      engine::KindByName("Excavado"),
};

// Where a worm or the poison flower waits, the ground gives no reward.
std::array<engine::KindByName, 2> kSinRecompensa{engine::KindByName("Gusa"),
                                                 engine::KindByName("FlorVeneno")};

constexpr std::array<int, 5> kFondosBlandos{791, 793, 795, 796, 815};
constexpr int kTilesDuros = 804;
constexpr std::array<double, 2> kCapasSuelo{10000001, 10000000};

// The first instance of the kind at a point, or null. A kind the game lacks also gives null, so
// callers read it as nothing standing there.
engine::Instance* en(double px, double py, engine::KindByName& kind) {
    const engine::KindId k = kind.get();
    if (k == engine::kUnknownKind) return nullptr;
    return engine::rt().instance_position(px, py, k);
}

// Gives null, and makes nothing, when the game lacks the kind.
engine::Instance* crear(engine::KindByName& kind, double px, double py) {
    const engine::KindId k = kind.get();
    if (k == engine::kUnknownKind) return nullptr;
    return engine::rt().create_kind(k, px, py);
}

// The right and bottom edges are left out, so a point on the seam of two tiles belongs to one of
// them: a tile at x 96, 48 wide, covers 96 up to but not including 144.
bool tile_cubre(const engine::Tile& t, double px, double py) {
    return px >= t.x && px < t.x + t.width && py >= t.y && py < t.y + t.height;
}

}  // namespace

namespace {
// Null until set_premio_oculto is called, so desenterrar tests it before the call.
PremioOculto premio_oculto = nullptr;
}  // namespace

void set_premio_oculto(PremioOculto premio) { premio_oculto = premio; }

// Two vetoes in turn, background then tiles; ground that meets neither may be dug. Only the front
// background is looked at, and a room without one, or with an image below 0, goes straight on to
// the tiles.
bool suelo_excavable(double cx, double cy) {
    const engine::RoomDef& room = engine::rt().room_info();
    if (!room.backgrounds.empty() && room.backgrounds.front().image >= 0) {
        const int fondo = room.backgrounds.front().image;
        bool blando = false;
        for (int f : kFondosBlandos) blando = blando || f == fondo;
        if (!blando) return false;
    }
    for (const engine::TileLayer& capa : room.tile_layers) {
        bool de_suelo = false;
        for (double d : kCapasSuelo) de_suelo = de_suelo || capa.depth == d;
        if (!de_suelo) continue;
        for (const engine::Tile& t : capa.tiles)
            if (t.background == kTilesDuros && tile_cubre(t, cx, cy)) return false;
    }
    return true;
}

// --- dig --------------------------------------------------------------------------------------

void AT_Excavarr::on_create() {
    // The snap has to come before the user event below, which digs at x and y. At x 100 the cell
    // is floor(100 / 48) = 2, so x becomes 96 + 24 = 120; floor keeps this right left of zero too,
    // where -10 becomes -24.
    x = std::floor(x / kCelda) * kCelda + kCelda / 2;
    y = std::floor(y / kCelda) * kCelda + kCelda / 2;
    fx::default_sprite(*this, "sp_at_excavar");
    rt().perform_user(*this, kUserCavar);
    depth = 9;
    image_speed = 0.5;
    play_FX(S_Golpe);
}

bool AT_Excavarr::se_puede_cavar() const {
    auto& r = rt();
    const double cx = x, cy = y;
    if (!suelo_excavable(cx, cy)) return false;
    for (engine::KindByName& k : kNoSeCava)
        if (en(cx, cy, k)) return false;
    // Both corners are the same point, so this asks what covers the cell's centre. It goes by
    // solidity, not kind, and so also stops a dig under solid things that kNoSeCava doesn't name.
    for (engine::Instance* i : r.instances_in_rectangle(cx, cy, cx, cy, engine::kNoKind, this))
        if (i->solid) return false;
    // Unlike the tests above, this one has no position: a single NOEX anywhere forbids the dig.
    const engine::KindId noex = kNoex.get();
    return noex == engine::kUnknownKind || !r.exists_kind(noex);
}

// A refused dig changes nothing here, and the animation still plays out. Excavado is placed by its
// corner, so a centre of 120 gives 96. It is itself in kNoSeCava, which keeps a cell from being
// dug again while it covers the centre. A buried spot answers through its own event and skips the
// random reward.
void AT_Excavarr::on_user(int n) {
    if (n != kUserCavar || !se_puede_cavar()) return;
    const double cx = x, cy = y;
    rt().create<Excavado>(cx - kCelda / 2, cy - kCelda / 2);
    if (engine::Instance* spot = en(cx, cy, kOOculto)) {
        rt().perform_user(*spot, 0);
        return;
    }
    desenterrar(cx, cy);
}

// A plain spot: sometimes something is in the ground.
void AT_Excavarr::desenterrar(double cx, double cy) {
    auto& r = rt();
    // Rolls from 0 up to 60 go on, about six digs in ten. The roll is made before the look for
    // worms and flowers, so each plain dig uses one random number.
    if (r.random().real(100) >= 60) return;
    for (engine::KindByName& k : kSinRecompensa)
        if (en(cx, cy, k)) return;
    if (premio_oculto) premio_oculto(cx, cy);
}

void AT_Excavarr::on_animation_end() { rt().destroy(*this); }

// --- bubble -----------------------------------------------------------------------------------

void AT_Burbu::on_create() {
    fx::default_sprite(*this, "sp_at_burbuja");
    depth = -(y + 24);
    image_speed = 0.17;
    play_FX(S_Golpe);
}

void AT_Burbu::on_step() {
    const engine::KindId llama = kLlamaPaso.get();
    if (llama == engine::kUnknownKind) return;
    // There is no latch: a flame that is still touched next frame gets its event again. Once ok is
    // 0, nothing here sets it back.
    for (engine::Instance* f : rt().instances_place(*this, x, y, llama)) {
        rt().perform_user(*f, 0);
        ok = 0;
    }
}

void AT_Burbu::on_animation_end() { rt().destroy(*this); }

void AT_Burbu::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("ok", ok);
}

// --- hole filler ------------------------------------------------------------------------------

void AT_Henchir::on_create() {
    auto& r = rt();
    fx::default_sprite(*this, "sp_at_henchir");
    play_FX(S_Magia);
    image_speed = 0.25;
    ok = 0;
    global.lasthenchir = double(id());
    // The new filler may be among those visited, hence the test that spares it.
    r.with<AT_Henchir>([&](AT_Henchir& otro) {
        if (&otro != this) r.destroy(otro);
    });
    // Covers turn back into holes before the first cell is tried, so a cover standing on that cell
    // can be filled again. The hole is made first because its place is read from the cover about
    // to go.
    if (const engine::KindId tapado = kTapado.get(); tapado != engine::kUnknownKind)
        r.each(tapado, [&](engine::Instance& cover) {
            crear(kAgujero, cover.x, cover.y);
            r.destroy(cover);
        });
    if (Chara0* p = r.find<Chara0>()) {
        // For that one frame a hero over a reopened hole drops into it at once.
        p->flota = 1;
        p->alarm[Chara0::kFloatEnd] = 1;
    }
    alarm[kEmpezar] = 1;
    depth = -y;
}

// Cover and animation go to the hole's own position, not the filler's. Success sets the alarm for
// the next cell, so the chain runs on only while this returns true.
bool AT_Henchir::tapar_aqui() {
    auto& r = rt();
    engine::Instance* hole = en(x, y, kAgujero);
    if (!hole) return false;
    const double hx = hole->x, hy = hole->y;
    crear(kTapado, hx, hy);
    r.create<FX_Llenar>(hx, hy);
    play_FX(S_Golpe);
    r.destroy(*hole);
    alarm[kAvanzar] = 10;
    return true;
}

void AT_Henchir::on_user(int n) {
    // With no hole in the first cell, the filler still shows one fill animation where it stands
    // and goes. Later cells without a hole end it with no animation.
    if (n != kUserTapar || tapar_aqui()) return;
    rt().create<FX_Llenar>(x, y);
    rt().destroy(*this);
}

void AT_Henchir::on_alarm(int n) {
    switch (n) {
        case kEmpezar:
            rt().perform_user(*this, kUserTapar);
            break;
        case kAvanzar:
            // Rounded, so that a straight line of cells stays on the cells.
            x += engine::round_even(engine::lengthdir_x(kCelda, direction));
            y += engine::round_even(engine::lengthdir_y(kCelda, direction));
            depth = -y;
            if (!tapar_aqui()) rt().destroy(*this);
            break;
        default:
            break;
    }
}

void AT_Henchir::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("ok", ok);
}

void FX_Llenar::on_create() {
    fx::default_sprite(*this, "sp_fx_llenar");
    image_speed = 0.25;
}

void FX_Llenar::on_animation_end() { rt().destroy(*this); }

// --- hero aura --------------------------------------------------------------------------------

void FX_OHeoro::on_create() {
    fx::default_sprite(*this, "sp_megaorb");
    s = 0;
    a = 0;
    image_speed = 0.15;
    alarm[kFadeIn] = 1;
    play_FX(S_Golpe);
}

// Kept on her, so that what asks where the aura is finds it where it is drawn.
void FX_OHeoro::on_step() {
    if (const Chara0* p = rt().find<Chara0>()) {
        x = p->x.get();
        y = p->y.get();
        depth = p->depth - 1;
    }
}

// Each step sets its own alarm again. Ten steps of 0.1 add up to just under 1 in floating point,
// so the epsilon is what stops an eleventh. The hold is the room speed times 20: 1200 frames at 60
// a second. The fade takes 20 steps of 0.05 while the scale grows from 1 to 1.5.
void FX_OHeoro::on_alarm(int n) {
    switch (n) {
        case kFadeIn:
            if (a < 1 - engine::kEpsilon) {
                a += 0.1;
                s += 0.1;
                alarm[kFadeIn] = 1;
            } else {
                alarm[kFadeOut] = rt().room_info().speed * 20;
            }
            break;
        case kFadeOut:
            if (a > engine::kEpsilon) {
                a -= 0.05;
                s += 0.025;
                alarm[kFadeOut] = 1;
            } else {
                // The hero form lasts exactly as long as this alarm chain, since the flag is
                // cleared in its last step.
                if (Chara0* p = rt().find<Chara0>()) p->heroe = 0;
                rt().destroy(*this);
            }
            break;
        default:
            break;
    }
}

void FX_OHeoro::on_draw() {
    // Her position is read again here, as she may have moved since the aura's step. Without her it
    // is drawn at its last place.
    double px = x, py = y;
    if (const Chara0* p = rt().find<Chara0>()) {
        px = p->x;
        py = p->y;
    }
    rt().canvas().draw_sprite_ext(sprite_index, image_index, px, py, s, s, 0, kUntinted, a);
}

void FX_OHeoro::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("s", s);
    v.field("a", a);
}

// --- nova -------------------------------------------------------------------------------------

void AT_Explosion::on_create() {
    fx::default_sprite(*this, "sp_at_explosion");
    image_speed = 0.15;
    ok = 0;
    oid = -1;
    alarm[kEstallar] = 25;
    explot = 0;
}

void AT_Explosion::on_step() {
    auto& r = rt();
    // Only the first crack counts, as ok then closes the search. Its id is kept, not a pointer,
    // because the crack may be gone when the alarm comes.
    if (ok == 0) {
        const engine::KindId grieta = kGrieta.get();
        if (grieta != engine::kUnknownKind)
            if (engine::Instance* crack = r.instance_place(*this, x, y, grieta)) {
                ok = 1;
                oid = double(crack->id());
            }
    }
    // From the blast until the animation ends, rocks are tested every frame with the nova's own
    // mask, not the blast's. The cast holds because only Blanco instances were asked for.
    if (explot == 0) return;
    for (engine::Instance* i : r.instances_place(*this, x, y, Blanco::static_kind()))
        if (static_cast<Blanco*>(i)->fila_disparo() == FilaDisparo::RocaExplosiva) r.destroy(*i);
}

void AT_Explosion::on_alarm(int n) {
    if (n != kEstallar) return;
    auto& r = rt();
    // A crack that has gone in the meantime gives null and is passed over; the blast follows
    // either way.
    if (ok != 0 && oid != -1)
        if (engine::Instance* crack = r.get(engine::InstanceId(oid))) r.perform_user(*crack, 0);
    play_FX(S_Boom);
    // The blast is an unseen spell shot of its own, wider than the nova's picture.
    Ataque& blast = r.create<Ataque>(x, y);
    // These fields are set once create has returned, so they replace whatever the shot's own
    // creation gave them.
    blast.visible = false;
    blast.sprite_index = fx::sprite("mask_atk_ex");
    blast.mask_index = fx::sprite("sp_mask_xpl_xl");
    blast.alarm[Ataque::kFullFlight] = 2;
    blast.poder = 3;
    blast.tipo = "inde";
    explot = 1;
}

// The blast is an instance of its own and isn't removed with the nova. At 0.15 images a frame, 25
// frames run through 3.75 images, so a sprite with fewer than four would end the nova before its
// alarm.
void AT_Explosion::on_animation_end() { rt().destroy(*this); }

void AT_Explosion::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("ok", ok);
    v.field("oid", oid);
    v.field("explot", explot);
}

}  // namespace game
