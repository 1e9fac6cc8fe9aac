// The game's globals list (state/globals_list.hpp) as a list the walks of state/globals_walk.hpp
// take, and the two sets of system answers its start-up values are computed with.
#pragma once

#include "state/game_state.hpp"
#include "state/gamepad_maps.hpp"
#include "state/globals_list.hpp"
#include "state/globals_walk.hpp"
#include "state/system.hpp"

namespace game {

// The running system, asked at each start-up.
struct RunningSystem {
    // Phones without a chosen pad are driven by the touch pad.
    template <class G>
    bool touch_mode(const G& g) const {
        return on_phone_os() && g.bt_gamepad < -0.5;
    }
    bool spanish_system() const;
    double idioma_o_ingles(double lang) const;
    bool handheld() const;
    // No display metrics reach us on phones; an unknown size keeps the desktop's pad size.
    double display_inches() const { return 0; }
    MapasGamepad default_pad_maps() const;
};

// What a fresh state is declared with, before start-up has asked anything: a desktop with an
// English system, no touch pad, no shipped languages looked at and no pad maps built yet.
struct PlainDesktop {
    template <class G>
    bool touch_mode(const G&) const {
        return false;
    }
    bool spanish_system() const { return false; }
    double idioma_o_ingles(double lang) const { return lang; }
    bool handheld() const { return false; }
    double display_inches() const { return 0; }
    MapasGamepad default_pad_maps() const { return {}; }
};

struct GlobalsList {
    using Declared = PlainDesktop;
    template <class G, class C, class F>
    static void visit(G& g, const C& c, F&& f) {
        ORVANE_GLOBAL_VISIT(ORVANE_GLOBALS)
    }
};

}  // namespace game
