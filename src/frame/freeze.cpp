// The message freeze: while a message, menu or scene holds control, monsters, pickups and shots
// become still pictures and leave the frame loop; the talkers and the player stand still.
#include <array>
#include <string_view>

#include "engine/core/runtime.hpp"
#include "frame/freeze.hpp"
#include "frame/frozen_stuff.hpp"

namespace game {

namespace {

using engine::Instance;
using frozen::kind;

// Deactivated in this order by the freeze.
constexpr std::array<std::string_view, 8> kFrozenKinds = {
    "Enemigo", "Desactivables", "Objeto", "FlorGholest",
    "Bullet",  "CandelaFoghost", "Ataque", "AtaqueEnemigo"};
// Reactivated in this order by the thaw.
constexpr std::array<std::string_view, 8> kThawedKinds = {
    "Enemigo", "Ataque", "Desactivables", "AtaqueEnemigo",
    "Objeto",  "FlorGholest", "Bullet", "CandelaFoghost"};

void keep_candle_timers(FreezeState& state) {
    engine::rt().each(kind("CandelaFoghost"),
                      [&](Instance& c) { state.palarm[c.id()] = c.alarm[0]; });
}

void restore_candle_timers(FreezeState& state) {
    engine::rt().each(kind("CandelaFoghost"), [&](Instance& c) {
        if (auto it = state.palarm.find(c.id()); it != state.palarm.end()) c.alarm[0] = it->second;
    });
    state.palarm.clear();
}

// The picture of one instance of a picture kind: sprite and depth, and what the kind adds.
void picture(FreezeState& state, Instance& inst, std::string_view as) {
    Clon& pic = frozen::picture_of<Clon>(inst);
    const PictureFields f = frozen::fields_of(inst);
    if (as == "Enemigo") {
        pic.image_index = f.sub == -1 ? inst.image_index : f.sub;
        pic.image_xscale = f.xs;
    } else if (as == "Desactivables") {
        pic.image_index = inst.image_index;
    } else if (as == "Objeto") {
        pic.image_index = f.idx;
    } else if (as == "Bullet") {
        pic.image_alpha = inst.image_alpha;
    }
    state.clon[inst.id()] = pic.id();
}

void make_pictures(FreezeState& state) {
    auto& rt = engine::rt();
    for (std::string_view name : {"Enemigo", "Desactivables", "Objeto", "FlorGholest", "Bullet",
                                  "CandelaFoghost"}) {
        // An instance already pictured under a parent kind is not pictured again.
        rt.each(kind(name), [&](Instance& i) {
            if (!state.clon.contains(i.id())) picture(state, i, name);
        });
    }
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
    for (std::string_view name : kFrozenKinds) rt.deactivate_kind(kind(name));
    if (!rt.exists_kind(kind("Roomer"))) rt.destroy_kind(kind("objScreenPad"));
    rt.each(kind("npc"), [](Instance& i) { frozen::stand_still(i); });
    frozen::stop_player();
    free_caller(state, caller);
}

void activar(Instance& caller) {
    auto& rt = engine::rt();
    FreezeState& state = freeze_state();
    rt.destroy_kind(Clon::static_kind());
    state.clon.clear();
    for (std::string_view name : kThawedKinds) rt.activate_kind(kind(name));
    frozen::restore_player_timer(state);
    restore_candle_timers(state);
    frozen::reset_pad_fields(caller);
    frozen::make_touch_pad();
    frozen::clear_player_input();
    if (Instance* ctrl = rt.first(kind("CTRL"))) ctrl->alarm[9] = 2;
}

FreezeState& freeze_state() {
    static FreezeState state;
    return state;
}

void reset_freeze_state() { freeze_state() = FreezeState{}; }

}  // namespace game
