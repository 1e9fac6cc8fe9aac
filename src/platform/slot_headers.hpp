// The slot list that the save and load screens show: one header per slot, read from the slot's
// "header" (or "header_backup") and kept in a cache of globals (`global.cached_cabe`...)
// between screens, so a screen can show the slots without reading or checking a record.
#pragma once

#include <array>
#include <string>

namespace game {

// The display fields a save or load screen carries, one cell per slot 0..2.
struct CamposCabecera {
    std::array<double, 3> cabe{}, cabe_mhp{}, cabe_hp{}, cabe_mmp{}, cabe_mp{}, cabe_oniricos{},
        cabe_brazalete{}, cabe_pain{};
    std::array<std::string, 3> cabe_lugar, cabe_tiempo, cabe_muertes, cabe_gameprogress;
    // 1: the slot holds a game (cabe = 1) but no header could be read; its card shows the text
    // "nosummary" and the empty values.
    std::array<double, 3> cabe_nosummary{};
};

// Every field of an empty slot.
CamposCabecera cabeceras_vacias();

// Reads the three headers into the cache globals (and, in the second form, the caller's fields).
void carga_cabeceras();
void carga_cabeceras(CamposCabecera& campos);
// Fills the caller's fields from the cache; a slot the cache marks empty gets the empty values.
void carga_cabeceras_cached(CamposCabecera& campos);
// After a save: slot `slot`'s fields and cache from the live game state, in the display forms
// the reader gives, so the card shows what was saved without reading the file back.
void cabecera_guardada(CamposCabecera& campos, int slot);

// The display forms. A negative or non-numeric value shows the empty value ("00:00", "000",
// "0%"); an unknown place shows "-".
std::string cabe_tiempo_texto(double seconds);     // hh:mm, hours keep every digit (100:35)
std::string cabe_muertes_texto(double deaths);     // 000 .. 999, then 999+
std::string cabe_progreso_texto(double progress);  // whole part and "%": 57.9 -> 57%
std::string cabe_lugar_texto(double place);        // the place's name in the current language

// The two things a header shows that the higher layers know: the completion estimate and a
// place's name. items/game_progress.cpp sets both at start-up; unset, progress counts 0 and
// every place is unknown.
using ProgresoPartida = double (*)(double full);
using NombreLugar = std::string (*)(double place);
inline ProgresoPartida progreso_partida = nullptr;
inline NombreLugar nombre_lugar = nullptr;

// The header map of the live game state ("maxHP" .. "progress") as JSON text.
std::string cabecera_texto();

}  // namespace game
