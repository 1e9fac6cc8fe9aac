// A field of a kind from another piece of the game written by its name, as the room layouts
// write them, for the kinds the puzzles reach by name (the ghost candles, the reveal cut-in).
#pragma once

#include <string_view>

#include "engine/core/instance.hpp"

namespace game {

// True when `inst` lists a number field of that name (and it now holds `value`).
inline bool set_named_field(engine::Instance& inst, std::string_view name, double value) {
    struct Writer : engine::FieldVisitor {
        std::string_view name;
        double value = 0;
        bool found = false;
        void field(std::string_view n, double& v) override {
            if (n == name) v = value, found = true;
        }
        void field(std::string_view n, int& v) override {
            if (n == name) v = int(value), found = true;
        }
        void field(std::string_view, std::string&) override {}
    } w;
    w.name = name;
    w.value = value;
    inst.visit_fields(w);
    return w.found;
}

}  // namespace game
