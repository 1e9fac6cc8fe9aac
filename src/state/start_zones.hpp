// The start zones: the 41 rooms that hold a save point, by name. A saved game names the zone it
// resumes in; zone k is the k-th room here. The save record and the room catalogue both read
// this one table.
#pragma once

#include <array>
#include <string_view>

namespace game {

inline constexpr int kStartZones = 41;

inline constexpr std::array<std::string_view, kStartZones> kStartZoneRooms{
    "EntradaColina",  "Almacen1",       "Almacen10",        "LagoSecreto",    "CiudadCentral1",
    "CiudadCentral6", "Biblioteca2",    "LagoModoke3",      "Biblioteca4",    "Biblioteca7",
    "Prado1",         "PuenteAbisal2",  "Otedo4",           "CuevaCastigo1",  "CCastigo5",
    "BosqueFeerico1", "BosqueFeerico3", "TorreE1",          "TorreE7",        "Delta3",
    "CuevaPradoI1",   "Cumbre1",        "DunasBlancas1",    "GrutaInfernal2", "GrutaInfernal9",
    "PicoCeleste3",   "PicoCeleste6",   "CastilloDeidad14", "CasaDadad",      "EEPO1",
    "EEPO2",          "EEPO3",          "IslaPia2",         "CValor1",        "BosqueAnil1",
    "BosqueAnil7",    "Odio1",          "Desierto1",        "Ruinas1",        "Arboleda3",
    "MansionBugeada1"};

}  // namespace game
