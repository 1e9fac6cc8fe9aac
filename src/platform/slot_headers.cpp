// Slot headers and their cache. Until slot files are read, each slot is given the empty values,
// which is also what a slot with neither header file shows.
#include "platform/slot_headers.hpp"

#include "state/global.hpp"

namespace game {
namespace {

void set_empty(CamposCabecera& c, int j) {
    c.cabe[j] = c.cabe_mhp[j] = c.cabe_hp[j] = c.cabe_mmp[j] = c.cabe_mp[j] = 0;
    c.cabe_oniricos[j] = c.cabe_brazalete[j] = c.cabe_pain[j] = 0;
    c.cabe_lugar[j] = "-";
    c.cabe_tiempo[j] = "00:00";
    c.cabe_muertes[j] = "000";
    c.cabe_gameprogress[j] = "0%";
}

template <class T>
void size_cache(Table<T>& table) {
    if (table.size() != 3) table.assign(3, T{});
}

void size_caches() {
    auto& g = global;
    for (auto* t : {&g.cached_cabe, &g.cached_cabe_mhp, &g.cached_cabe_hp, &g.cached_cabe_mmp,
                    &g.cached_cabe_mp, &g.cached_cabe_oniricos, &g.cached_cabe_brazalete,
                    &g.cached_cabe_pain})
        size_cache(*t);
    for (auto* t : {&g.cached_cabe_lugar, &g.cached_cabe_tiempo, &g.cached_cabe_muertes,
                    &g.cached_cabe_gameprogress})
        size_cache(*t);
}

void to_cache(const CamposCabecera& c, int j) {
    auto& g = global;
    g.cached_cabe[j] = c.cabe[j];
    g.cached_cabe_mhp[j] = c.cabe_mhp[j];
    g.cached_cabe_hp[j] = c.cabe_hp[j];
    g.cached_cabe_mmp[j] = c.cabe_mmp[j];
    g.cached_cabe_mp[j] = c.cabe_mp[j];
    g.cached_cabe_lugar[j] = c.cabe_lugar[j];
    g.cached_cabe_oniricos[j] = c.cabe_oniricos[j];
    g.cached_cabe_brazalete[j] = c.cabe_brazalete[j];
    g.cached_cabe_tiempo[j] = c.cabe_tiempo[j];
    g.cached_cabe_muertes[j] = c.cabe_muertes[j];
    g.cached_cabe_pain[j] = c.cabe_pain[j];
    g.cached_cabe_gameprogress[j] = c.cabe_gameprogress[j];
}

void from_cache(CamposCabecera& c, int j) {
    const auto& g = global;
    c.cabe[j] = g.cached_cabe[j];
    c.cabe_mhp[j] = g.cached_cabe_mhp[j];
    c.cabe_hp[j] = g.cached_cabe_hp[j];
    c.cabe_mmp[j] = g.cached_cabe_mmp[j];
    c.cabe_mp[j] = g.cached_cabe_mp[j];
    c.cabe_lugar[j] = g.cached_cabe_lugar[j];
    c.cabe_oniricos[j] = g.cached_cabe_oniricos[j];
    c.cabe_brazalete[j] = g.cached_cabe_brazalete[j];
    c.cabe_tiempo[j] = g.cached_cabe_tiempo[j];
    c.cabe_muertes[j] = g.cached_cabe_muertes[j];
    c.cabe_pain[j] = g.cached_cabe_pain[j];
    c.cabe_gameprogress[j] = g.cached_cabe_gameprogress[j];
}

}  // namespace

CamposCabecera cabeceras_vacias() {
    CamposCabecera c;
    for (int j = 0; j < 3; ++j) set_empty(c, j);
    return c;
}

void carga_cabeceras(CamposCabecera& campos) {
    size_caches();
    for (int j = 0; j < 3; ++j) {
        set_empty(campos, j);
        to_cache(campos, j);
    }
}

void carga_cabeceras() {
    CamposCabecera campos;
    carga_cabeceras(campos);
}

void carga_cabeceras_cached(CamposCabecera& campos) {
    size_caches();
    for (int j = 0; j < 3; ++j) {
        if (global.cached_cabe[j] == 0) {
            set_empty(campos, j);
        } else {
            from_cache(campos, j);
        }
    }
}

}  // namespace game
