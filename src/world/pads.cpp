// The pads' and portals' contact test, their start, their re-arming, and the ring's search.
// The player's contact reaches them through their own collision handlers with the player's
// family base, so the player's code need not know the kinds of a layer above hers.
#include "world/pads.hpp"

#include <array>
#include <cmath>

#include "engine/core/runtime.hpp"
#include "families/jugador.hpp"
#include "frame/ctrl.hpp"
#include "state/dungeon_map.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"
#include "world/exits.hpp"
#include "world/placed_sprite.hpp"
#include "world/teleport.hpp"

namespace game {

ENGINE_REGISTER(PortalP);
ENGINE_REGISTER(PortalD10);
ENGINE_REGISTER(PortalLoader);
ENGINE_REGISTER(PortalG);

namespace {

// The trigger box is the same for pads and portals: 16 pixels either way of (x + 24, y + 6).
bool in_trigger(const engine::Instance& fixture, const engine::Instance& player) {
    return std::fabs(player.x - (fixture.x + 24)) < 16 &&
           std::fabs(player.y - (fixture.y + 6)) < 16;
}

const Jugador* the_player() { return engine::rt().find<Jugador>(); }

// Armed again once she is off the fixture (or gone); otherwise looked at again in 10 frames.
void rearm(engine::Instance& fixture, int& ok) {
    const Jugador* p = the_player();
    if (p && in_trigger(fixture, *p))
        fixture.alarm[PortalP::kRearm] = 10;
    else
        ok = 1;
}

// What stands on a pad's centre and sends her back: a rock pushed there, or a barrel.
bool blocked(const engine::Instance& pad) {
    auto& rt = engine::rt();
    for (const char* kind : {"Barril", "Roca"}) {
        const engine::KindId k = engine::kinds().find_if_any(kind);
        if (k != engine::kUnknownKind && rt.instance_position(pad.x + 24, pad.y + 24, k))
            return true;
    }
    return false;
}

double keys_level() {
    const CTRL* ctrl = engine::rt().find<CTRL>();
    return ctrl ? ctrl->mostrar_llaves : -1;
}

// The seven portal rooms in ring order (the room set-up's get_portal gives the same rooms).
constexpr std::array<const char*, 7> kAnillo{"CiudadCentral10", "Prado4",   "Otedo4",     "Golfo3",
                                             "LagoModoke3",     "IslaPia1", "BosqueAnil8"};

}  // namespace

// --- PortalP ---------------------------------------------------------------------------------

void PortalP::declare(engine::KindDecl& d) { d.collides_with<Jugador>(); }

void PortalP::on_create() {
    show_sprite_if_any(*this, "sp_portal_p");
    image_speed = 0.15;
}

void PortalP::on_collision(engine::KindId with, engine::Instance& other) {
    if (with == Jugador::static_kind()) {
        rt().perform_user(*this, kTouch);
        return;
    }
    Parent::on_collision(with, other);
}

bool PortalP::holds(const engine::Instance& player) const { return in_trigger(*this, player); }

PortalP& PortalP::destination() {
    PortalP* found = nullptr;
    rt().with<PortalP>([&](PortalP& pad) {
        if (!found && pad.origen == destino) found = &pad;
    });
    if (!found || blocked(*found)) return *this;
    return *found;
}

void PortalP::on_user(int n) {
    if (n != kTouch) return;
    aim();
    const Jugador* p = the_player();
    if (ok != 1 || global.ok != 1 || !p || !holds(*p)) return;
    ok = 0;
    global.ok = 0;
    PortalP& to = destination();
    before_effect();
    play_FX(S_Transporte);
    auto& fx = rt().create<FX_Transportar>(x, y);
    fx.destino = to.id();
    fx.origen = id();
}

void PortalP::on_alarm(int n) {
    if (n == kRearm) rearm(*this, ok);
}

void PortalP::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("origen", origen);
    v.field("destino", destino);
    v.field("ok", ok);
}

// --- PortalD10 -------------------------------------------------------------------------------

void PortalD10::before_effect() {
    global.portaldestino = origen;
    rt().with<CustomR10>([&](CustomR10& wing) {
        wing.rom = myrom;
        wing.xx = xx;
        wing.yy = yy;
    });
    global.rportal_ = myrom;
    if (dungeon_map_current_floor() == flo) return;
    global.prefoload = dungeon_map_current_room().value_or(-1);
    global.foload = flo;
    dungeon_map_set(keys_level(), flo, 0);
}

void PortalD10::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("myrom", myrom);
    v.field("xx", xx);
    v.field("yy", yy);
    v.field("flo", flo);
}

// --- PortalLoader ----------------------------------------------------------------------------

// With no hub pad used in this run (-1) no pad matches, and she lands back on this one.
void PortalLoader::aim() { destino = int(global.portaldestino); }

// The hub's floor is 0, even when it is current already. Before any wing pad the remembered
// cell is -1, which no layout has, and dungeon_map_set then marks nothing.
void PortalLoader::before_effect() { dungeon_map_set(keys_level(), 0, global.prefoload); }

// --- PortalG ---------------------------------------------------------------------------------

void PortalG::declare(engine::KindDecl& d) { d.collides_with<Jugador>(); }

void PortalG::on_create() {
    show_sprite_if_any(*this, "sp_portal_cerrado");
    image_speed = 0.15;
    // She arrives on this portal by the ring (the player, made after it, puts her here): it
    // waits until she has stepped off, or it would send her on at once.
    if (global.usando_portal == 1) {
        ok = 0;
        alarm[kRearm] = 10;
    }
}

void PortalG::on_collision(engine::KindId with, engine::Instance& other) {
    if (with == Jugador::static_kind()) {
        rt().perform_user(*this, kTouch);
        return;
    }
    Parent::on_collision(with, other);
}

bool PortalG::holds(const engine::Instance& player) const { return in_trigger(*this, player); }

// A closed portal has its guardian in front of it; one reached anyway does not start, so the
// ring's search always has this portal to end on.
void PortalG::on_user(int n) {
    if (n != kTouch) return;
    const Jugador* p = the_player();
    if (ok != 1 || global.ok != 1 || !p || !holds(*p)) return;
    if (!global.portal.in_range(pid) || global.portal[pid] != 1) return;
    ok = 0;
    global.ok = 0;
    play_FX(S_Portal);
    auto& fx = rt().create<FX_Portal>(x, y);
    fx.pid = pid;
    fx.origen = id();
}

void PortalG::on_alarm(int n) {
    if (n == kRearm) rearm(*this, ok);
}

void PortalG::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("pid", pid);
    v.field("ok", ok);
}

// --- the ring --------------------------------------------------------------------------------

int portal_room(int i) {
    if (i < 0 || i >= int(kAnillo.size())) return -1;
    return engine::rt().room_number(kAnillo[std::size_t(i)]);
}

int next_open_portal(int pid) {
    const int n = int(global.portales);
    if (n <= 0) return pid;
    for (int step = 1; step <= n; ++step) {
        const int i = ((pid + step) % n + n) % n;
        if (global.portal[i] == 1) return i;
    }
    return pid;
}

}  // namespace game
