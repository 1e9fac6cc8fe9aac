// Gathers every family's routines into one table, built once on first use.
#include "assets/art/routines.hpp"

namespace art {

namespace {
// Families such as the screens assign through t[kind], so a kind registered twice keeps the drawer
// of the later call.
RoutineTable build() {
    RoutineTable t;
    add_witch_routines(t);
    add_fixture_routines(t);
    add_prop_routines(t);
    add_effect_routines(t);
    add_hud_routines(t);
    add_map_routines(t);
    add_screen_routines(t);
    add_ground_routines(t);
    add_sky_routines(t);
    add_ingredient_routines(t);
    add_item_icon_routines(t);
    add_shop_routines(t);
    add_oracle_routines(t);
    add_gate_routines(t);
    add_puzzle_switch_routines(t);
    add_puzzle_arena_routines(t);
    add_slime_routines(t);
    add_still_and_spider_routines(t);
    add_flyer_routines(t);
    add_hopper_routines(t);
    add_charger_routines(t);
    add_light_routines(t);
    add_aura_routines(t);
    add_hunter_routines(t);
    add_offer_routines(t);
    add_exchange_routines(t);
    // The recycling bins and the museum.
    add_recycling_routines(t);
    add_museum_routines(t);
    return t;
}

const RoutineTable& table() {
    // The function-local static is initialised on the first call, even with several threads
    // calling, and stays const afterwards, so lookups need no lock.
    static const RoutineTable t = build();
    return t;
}

}  // namespace

Routine find_routine(std::string_view kind) {
    // The map's transparent std::less<> lets the string_view be compared directly, without
    // building a std::string key.
    auto it = table().find(kind);
    return it == table().end() ? nullptr : it->second.draw;
}

std::string check_look(const Look& look, int width, int height) {
    auto it = table().find(look.kind);
    if (it == table().end()) return "unknown look kind \"" + look.kind + "\"";
    // A null check accepts every size: "plate" gives "", while "logo" runs check_logo, which
    // refuses an empty text.
    return it->second.check ? it->second.check(look, width, height) : std::string();
}

}  // namespace art
