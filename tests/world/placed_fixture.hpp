// A running room for the placed kinds: the game's sprite names (blank stand-ins of the
// catalogue), a new game's state with its tables sized, and a reader of a kind's named fields.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.hpp"
#include "frame/freeze_fixture.hpp"
#include "state/game_state.hpp"
#include "state/global.hpp"

namespace testing_support {

class PlacedTest : public FreezeTest {
  protected:
    PlacedTest() { game::carga(); }

    engine::Instance& place(const std::string& kind, double x = 0, double y = 0) {
        engine::Instance* i = rt().create_kind(engine::kinds().find(kind), x, y);
        if (!i) throw std::runtime_error("no kind " + kind);
        return *i;
    }
    int sprite(const std::string& name) { return rt().sprites().number_of(name); }
};

// The names a kind lists in visit_fields, in order.
struct FieldNames : engine::FieldVisitor {
    std::vector<std::string> names;
    void field(std::string_view name, double&) override { names.emplace_back(name); }
    void field(std::string_view name, int&) override { names.emplace_back(name); }
    void field(std::string_view name, std::string&) override { names.emplace_back(name); }
};

}  // namespace testing_support
