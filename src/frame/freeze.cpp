// The message freeze: while a message, menu or scene holds control, monsters, pickups and shots
// become still pictures and leave the frame loop; the talkers and the player stand still.
#include "frame/freeze.hpp"

#include <array>

#include "engine/core/runtime.hpp"
#include "families/enemigo.hpp"
#include "families/npc.hpp"
#include "families/objeto.hpp"
#include "frame/ctrl.hpp"
#include "frame/frozen_stuff.hpp"

namespace game {

namespace {

using engine::Instance;
using engine::KindId;
using frozen::kind;

// Deactivated in this order by the freeze.
std::array<KindId, 8> frozen_kinds() {
    return {Enemigo::static_kind(), kind("Desactivables"), Objeto::static_kind(),
            kind("FlorGholest"),    kind("Bullet"),        kind("CandelaFoghost"),
            kind("Ataque"),         kind("AtaqueEnemigo")};
}
// Reactivated in this order by the thaw.
std::array<KindId, 8> thawed_kinds() {
    return {Enemigo::static_kind(), kind("Ataque"),        kind("Desactivables"),
            kind("AtaqueEnemigo"),  Objeto::static_kind(), kind("FlorGholest"),
            kind("Bullet"),         kind("CandelaFoghost")};
}
// Pictured in this order; an instance already pictured under a parent kind is not pictured again.
std::array<KindId, 6> pictured_kinds() {
    return {Enemigo::static_kind(), kind("Desactivables"), Objeto::static_kind(),
            kind("FlorGholest"),    kind("Bullet"),        kind("CandelaFoghost")};
}

// CandelaFoghost's alarm that the freeze keeps; the kind lives in a layer above, found by name.
constexpr std::size_t kCandleTimer = 0;

void keep_candle_timers(FreezeState& state) {
    engine::rt().each(kind("CandelaFoghost"),
                      [&](Instance& c) { state.palarm[c.id()] = c.alarm[kCandleTimer]; });
}

void restore_candle_timers(FreezeState& state) {
    engine::rt().each(kind("CandelaFoghost"), [&](Instance& c) {
        if (auto it = state.palarm.find(c.id()); it != state.palarm.end())
            c.alarm[kCandleTimer] = it->second;
    });
    state.palarm.clear();
}

// The picture of one instance of a picture kind: sprite and depth, and what the kind adds.
void picture(FreezeState& state, Instance& inst, KindId as) {
    Clon& pic = frozen::picture_of<Clon>(inst);
    const PictureFields f = frozen::fields_of(inst);
    if (as == Enemigo::static_kind()) {
        pic.image_index = frozen::shown_frame(f, inst);
        pic.image_xscale = f.xs;
    } else if (as == kind("Desactivables")) {
        pic.image_index = inst.image_index;
    } else if (as == Objeto::static_kind()) {
        pic.image_index = frozen::shown_frame(f, inst);
    } else if (as == kind("Bullet")) {
        pic.image_alpha = inst.image_alpha;
    }
    state.clon[inst.id()] = pic.id();
}

void make_pictures(FreezeState& state) {
    for (KindId k : pictured_kinds())
        engine::rt().each(k, [&](Instance& i) {
            if (!state.clon.contains(i.id())) picture(state, i, k);
        });
}

// A picture kind that froze the world keeps running and is seen as itself.
void free_caller(FreezeState& state, Instance& caller) {
    auto& rt = engine::rt();
    rt.activate(caller);
    if (auto it = state.clon.find(caller.id()); it != state.clon.end()) {
        rt.destroy(it->second);
        state.clon.erase(it);
    }
}

}  // namespace

void desactivar(Instance& caller) {
    auto& rt = engine::rt();
    FreezeState& state = freeze_state();
    state.clon.erase(caller.id());
    keep_candle_timers(state);
    frozen::keep_player_timer(state);
    make_pictures(state);
    for (KindId k : frozen_kinds()) rt.deactivate_kind(k);
    if (!rt.exists_kind(kind("Roomer"))) rt.destroy_kind(kind("objScreenPad"));
    rt.with<npc>([](npc& talker) { talker.stand_still(); });
    frozen::stop_player();
    free_caller(state, caller);
}

void activar(Instance& caller) {
    auto& rt = engine::rt();
    FreezeState& state = freeze_state();
    rt.destroy_kind(Clon::static_kind());
    state.clon.clear();
    for (KindId k : thawed_kinds()) rt.activate_kind(k);
    frozen::restore_player_timer(state);
    restore_candle_timers(state);
    frozen::reset_pad_fields(caller);
    frozen::make_touch_pad();
    frozen::clear_player_input();
    if (CTRL* ctrl = rt.find<CTRL>()) ctrl->alarm[CTRL::kPuzzleHint] = 2;
}

FreezeState& freeze_state() {
    static FreezeState state;
    return state;
}

void reset_freeze_state() { freeze_state() = FreezeState{}; }

}  // namespace game
