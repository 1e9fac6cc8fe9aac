// The conditions that earn an achievement again after a load, read from the collections, the
// items and the flags of the game state, tested in the order the game has always granted them.
#include "items/check_achievements.hpp"

#include <algorithm>

#include "items/museum_counts.hpp"
#include "platform/achievement_store.hpp"
#include "platform/achievements.hpp"
#include "state/global.hpp"

namespace game {
namespace {

// Items, by number.
constexpr int kCaramelos = 15, kTrufas = 16, kPerlas = 19, kAlmas = 20;
// Story and puzzle flags, by what sets them.
constexpr int kTrufasTodas = 141, kCaramelosTodos = 144, kPerlasTodas = 230, kAnimas = 251,
              kLibroCompleto = 260, kMuseoCompleto = 263, kVip = 264, kMansionBugeada = 291;

bool flag(int n) { return global.puzzle[n] != 0; }
bool raza(int n) { return global.mus_raza[n] != 0; }
bool monstruo(int n) { return global.mus_monster[n] != 0; }
bool traje(int n) { return global.trajeDadad[n] != 0; }
double objeto(int n) { return global.objeto[n]; }

bool orbe_en_ranura() { return global.ataque_s[0] >= 0 || global.ataque_s[1] >= 0; }

bool diez_orbes() {
    for (int item : {0, 1, 2, 3, 4, 5, 6, 7, 21, 22})
        if (objeto(item) <= 0) return false;
    return true;
}

// Every portal of the ring open; a table of no portals (a damaged count) opens nothing.
bool portales_abiertos() {
    const int n = int(global.portales);
    if (n <= 0 || n > global.portal.size()) return false;
    for (int i = 0; i < n; ++i)
        if (global.portal[i] == 0) return false;
    return true;
}

bool trajes_todos() {
    for (int s = 1; s <= 7; ++s)
        if (!traje(s)) return false;
    return true;
}

struct Condicion {
    int logro;
    bool (*cumple)();
};

// The order of the grants is part of the behaviour: a store that reports grants as they come
// sees them in this order.
constexpr Condicion kCondiciones[] = {
    {0, orbe_en_ranura},
    {1, [] { return global.brazalete > 0; }},
    {2, [] { return global.brazalete > 1; }},
    {3, [] { return global.brazalete > 2; }},
    {4, [] { return global.brazalete > 3; }},
    {5, [] { return global.brazalete > 4; }},
    {6, [] { return global.brazalete > 5; }},
    {7, [] { return raza(6); }},
    {8, [] { return raza(8); }},
    {9, [] { return raza(0); }},
    {10, [] { return raza(1); }},
    {12, [] { return raza(2); }},
    {11, [] { return raza(3); }},
    {19, [] { return raza(5); }},
    {21, [] { return raza(7); }},
    {20, [] { return raza(9); }},
    {13, [] { return global.oniricos > 7; }},
    {14, [] { return flag(kLibroCompleto); }},
    {15, [] { return flag(kPerlasTodas) || objeto(kPerlas) >= 12; }},
    {16, [] { return flag(kCaramelosTodos) || objeto(kCaramelos) >= 40; }},
    {17, [] { return global.cambios >= 10; }},
    {18, [] { return flag(kAnimas) || objeto(kAlmas) >= 8; }},
    {23, [] { return get_n_mus_monsters() >= 5; }},
    {24, [] { return get_n_mus_monsters() >= 15; }},
    {25, [] { return get_n_mus_monsters() >= 24; }},
    {29, [] { return flag(kVip); }},
    {32, diez_orbes},
    {33, [] { return global.oniricos >= 7; }},
    {35, [] { return flag(kTrufasTodas) || objeto(kTrufas) >= 45; }},
    {37, portales_abiertos},
    {38, [] { return flag(kMuseoCompleto); }},
    {42, [] { return monstruo(27); }},
    {41, [] { return monstruo(26); }},
    {40, [] { return monstruo(25); }},
    {39, [] { return monstruo(24); }},
    {43, [] { return flag(kAnimas); }},
    // The souls guardian's answer: "no" keeps the souls, "yes" gives them all up.
    {44, [] { return flag(kAnimas) && objeto(kAlmas) > 0; }},
    {45, [] { return flag(kAnimas) && objeto(kAlmas) <= 0; }},
    {49, [] { return traje(3); }},
    {48, [] { return traje(1); }},
    {50, trajes_todos},
    {51, [] { return flag(kMansionBugeada); }},
};

}  // namespace

void check_achievements() {
    if (!store_running() || !store_stats_ready()) return;
    const auto held = store_held();
    for (const Condicion& c : kCondiciones) {
        if (!c.cumple() || !global.steam_ach.in_range(c.logro)) continue;
        const std::string& name = global.steam_ach[c.logro];
        if (std::find(held.begin(), held.end(), name) == held.end()) achieve(c.logro);
    }
}

}  // namespace game
