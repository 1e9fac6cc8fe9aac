// The slot list that the save and load screens show: one header per slot, kept in a cache of
// globals (`global.cached_cabe`...) between screens. No slot file is read:
// every slot shows as empty.
#pragma once

#include <array>
#include <string>

namespace game {

// The display fields a save or load screen carries, one cell per slot 0..2.
struct CamposCabecera {
    std::array<double, 3> cabe{}, cabe_mhp{}, cabe_hp{}, cabe_mmp{}, cabe_mp{}, cabe_oniricos{},
        cabe_brazalete{}, cabe_pain{};
    std::array<std::string, 3> cabe_lugar, cabe_tiempo, cabe_muertes, cabe_gameprogress;
};

// Every field of an empty slot.
CamposCabecera cabeceras_vacias();

// Fills the cache globals (and, in the second form, the caller's fields) with the three slots.
void carga_cabeceras();
void carga_cabeceras(CamposCabecera& campos);
// Fills the caller's fields from the cache; a slot the cache marks empty gets the empty values.
void carga_cabeceras_cached(CamposCabecera& campos);

}  // namespace game
