// The room catalogue as one table (number, name), the start-zone table, and the install step.
// Here each room is an empty 960 x 480 room, and the rooms of the start-up chain hold the one
// object that does their work; the level data then makes the game's rooms of them
// (rooms/level_rooms.hpp).
#include "rooms/room_catalogue.hpp"

#include <array>
#include <cstdio>
#include <string>
#include <unordered_map>

#include "state/global.hpp"

namespace game {
namespace {

// The fixed room order. Numbers that no exit, door, pad, portal or start-up step names (99, 400,
// 526) hold empty rooms, so that every index is a room and "next room" never skips. The rooms
// reached by name only (ModoPainC, MundoS5, the ending rooms) sit in the other free numbers; 4
// and 524, which the game only ever reaches by number, get names of our own.
// clang-format off
constexpr std::array<RoomEntry, kRoomCount> kRooms{{
    // The start-up chain and the load screen
    {0, "RINIT"}, {1, "RPelorix"}, {2, "RLOAD"}, {3, "Portada"}, {4, "RMenuCarga"},
    // Caves under the meadow: CuevaPrado rooms, CuevaLlamaC1, the first hero crypt CriptaHeroe1
    {5, "CuevaPrado1"}, {6, "CuevaPradoD2"}, {7, "CuevaPrado2"}, {8, "CuevaPradoD3"},
    {9, "CuevaPradoDD2"}, {10, "CuevaPradoDD3"}, {11, "CuevaPradoDD4"}, {12, "CuevaPradoAPC"},
    {13, "CuevaPradoDD5"}, {14, "CuevaPradoDD6"}, {15, "CuevaPradoDD7"}, {16, "CuevaPradoDD8"},
    {17, "CuevaPradoDD9"}, {18, "CriptaHeroe1"}, {19, "CuevaPradoD4"}, {20, "CuevaPradoD5"},
    {21, "CuevaLlamaC1"}, {22, "CuevaPrado3"}, {23, "CuevaPradoI1"}, {24, "CuevaPradoI11"},
    {25, "CuevaPradoI2"}, {26, "CuevaPrado4"},
    // Dungeon 6: GrutaInfernal rooms (map level 6)
    {27, "GrutaInfernal1"}, {28, "GrutaInfernal2"}, {29, "GrutaInfernal3"}, {30, "GrutaInfernal4"},
    {31, "GrutaInfernal5"}, {32, "GrutaInfernal10"}, {33, "GrutaInfernal11"},
    {34, "GrutaInfernal12"}, {35, "GrutaInfernal6"}, {36, "GrutaInfernal7"},
    {37, "GrutaInfernal18"}, {38, "GrutaInfernal8"}, {39, "GrutaInfernal13"},
    {40, "GrutaInfernal14"}, {41, "GrutaInfernal15"}, {42, "GrutaInfernal16"},
    {43, "GrutaInfernal17"}, {44, "GrutaInfernal9"}, {45, "GrutaInfernalJefe"},
    {46, "GrutaInfernal19"}, {47, "GrutaInfernal20"}, {48, "GrutaInfernal21"},
    {49, "GrutaInfernal22"}, {50, "GrutaInfernal23"},
    // The hill, lower part: EntradaColina, R_Colina1, R_Colina2
    {51, "EntradaColina"}, {52, "R_Colina1"}, {53, "R_Colina2"},
    // Dungeon 0: Almacen rooms (map level 0)
    {54, "Almacen1"}, {55, "AlmacenD1"}, {56, "Almacen_I1_1"}, {57, "AlmacenI2"},
    {58, "AlmacenD2"}, {59, "Almacen12"}, {60, "AlmacenI3"}, {61, "AlmacenI4"}, {62, "AlmacenI5"},
    {63, "AlmacenI6"}, {64, "AlmacenI7"}, {65, "AlmacenI8"}, {66, "AlmacenI9"}, {67, "Almacen10"},
    {68, "JefeAlmacen"}, {69, "Almacen11"},
    // Hill caves: CuevaColina rooms
    {70, "CuevaColina1"}, {71, "CuevaColina2"}, {72, "CuevaColinaD"}, {73, "CuevaColinaI"},
    {74, "CuevaColina3"}, {75, "CuevaColina4"},
    // Thermal grotto: GrutaTermal rooms
    {76, "GrutaTermal1"}, {77, "GrutaTermal2"}, {78, "GrutaTermal3"}, {79, "GrutaTermal4"},
    {80, "GrutaTermal5"},
    // The hill, upper part: R_Colina3-R_Colina5, D_Colina1
    {81, "R_Colina3"}, {82, "R_Colina4"}, {83, "R_Colina5"}, {84, "D_Colina1"},
    // Houses (R_CasaBrujaR, Casa rooms); 99 is free
    {85, "R_CasaBrujaR"}, {86, "CasaBrujaAmarilla"}, {87, "CasaBrujaAmaVdd"},
    {88, "CasaEncantada"}, {89, "CasaCumbre"}, {90, "CasaHermanas"}, {91, "CasaCC1"},
    {92, "CasaCC2"}, {93, "CasaCC3"}, {94, "CasaCC4"}, {95, "CasaCC5"}, {96, "CasaArboleda1"},
    {97, "CasaCC6"}, {98, "CasaCC7"}, {99, "RVacia99"}, {100, "CasaCCC8"}, {101, "CasaPrado1"},
    {102, "CasaPrado2"}, {103, "CasaOtedo"}, {104, "CasaDelta"}, {105, "CasaDadad"},
    // The gulf: Golfo rooms, CasaGolfo, GrutaOrbeL, CuevaVariosGlofo
    {106, "Golfo1"}, {107, "CasaGolfo"}, {108, "GrutaOrbeL"}, {109, "Golfo2"}, {110, "Golfo3"},
    {111, "Golfo4"}, {112, "CuevaVariosGlofo"}, {113, "Golfo5"},
    // Dungeon 3: BosqueFeerico rooms with EntradaBosqueFe (map level 3)
    {114, "EntradaBosqueFe"}, {115, "BosqueFeerico1"}, {116, "BosqueFeerico2"},
    {117, "BosqueFeerico3"}, {118, "BosqueFeericoJefe"}, {119, "BosqueFeerico4"},
    {120, "BosqueFeericoD1"}, {121, "BosqueFeericoD2"}, {122, "BosqueFeericoD3"},
    {123, "BosqueFeericoD4"}, {124, "BosqueFeericoD5"}, {125, "BosqueFeericoD6"},
    {126, "BosqueFeericoD7"}, {127, "BosqueFeericoD8"}, {128, "BosqueFeericoD9"},
    {129, "BosqueFeericoD10"}, {130, "BosqueFeericoD11"}, {131, "BosqueFeericoD12"},
    {132, "BosqueFeericoD13"}, {133, "BosqueFeericoI"}, {134, "BosqueFeericoD14"},
    // Caves: CuevaG rooms
    {135, "CuevaG11"}, {136, "CuevaG12"}, {137, "CuevaG13"}, {138, "CuevaG14"}, {139, "CuevaG2"},
    // The central city: CiudadCentral rooms
    {140, "CiudadCentral1"}, {141, "CiudadCentral2"}, {142, "CiudadCentral3"},
    {143, "CiudadCentral4"}, {144, "CiudadCentral5"}, {145, "CiudadCentral6"},
    {146, "CiudadCentral7"}, {147, "CiudadCentral8"}, {148, "CiudadCentral9"},
    {149, "CiudadCentral10"}, {150, "CiudadCentral11"},
    // Museum Museo1, Museo2
    {151, "Museo1"}, {152, "Museo2"},
    // Green labyrinth: LaberintoVerde rooms
    {153, "LaberintoVerde1"}, {154, "LaberintoVerde2"}, {155, "LaberintoVerde3"},
    // Dungeon 1: Biblioteca rooms (map level 1 from Biblioteca3 on)
    {156, "Biblioteca1"}, {157, "Biblioteca2"}, {158, "Biblioteca3"}, {159, "Biblioteca4"},
    {160, "Biblioteca5"}, {161, "Biblioteca6"}, {162, "Biblioteca7"}, {163, "BibliotecaJefe"},
    {164, "Biblioteca8"}, {165, "BibliotecaD1"}, {166, "BibliotecaD2"}, {167, "BibliotecaD3"},
    {168, "BibliotecaI1"}, {169, "BibliotecaI2"}, {170, "BibliotecaI3"}, {171, "BibliotecaI4"},
    // Flame cave CuevaLlamaB1
    {172, "CuevaLlamaB1"},
    // The grove: Arboleda rooms, CasaDevora
    {173, "Arboleda1"}, {174, "Arboleda2"}, {175, "Arboleda3"}, {176, "Arboleda4"},
    {177, "CasaDevora"}, {178, "Arboleda5"}, {179, "Arboleda6"}, {180, "Arboleda7"},
    // The lake: LagoModoke rooms, LagoSecreto rooms, CuevaModoke rooms, EntradaGrutaLago
    {181, "LagoModoke1"}, {182, "LagoModoke2"}, {183, "LagoModokeIn"}, {184, "LagoModoke3"},
    {185, "LagoModoke4"}, {186, "LagoModoke5"}, {187, "CuevaModokeX"}, {188, "LagoModoke6"},
    {189, "LagoSecreto2"}, {190, "LagoSecreto"}, {191, "CuevaModoke11"}, {192, "CuevaModoke2"},
    {193, "CuevaModoke3"}, {194, "CuevaModoke4"}, {195, "CuevaModoke5"}, {196, "CuevaModoke6"},
    {197, "CuevaModoke7"}, {198, "CuevaModoke8"}, {199, "EntradaGrutaLago"},
    // Dungeon 4: TorreE rooms (map level 4)
    {200, "TorreE1"}, {201, "TorreE2"}, {202, "TorreED1"}, {203, "TorreED2"}, {204, "TorreED3"},
    {205, "TorreED4"}, {206, "TorreED5"}, {207, "TorreED6"}, {208, "TorreE3"}, {209, "TorreE4"},
    {210, "TorreE5"}, {211, "TorreE6"}, {212, "TorreE7"}, {213, "TorreE8"}, {214, "TorreEJefe"},
    {215, "TorreE9"}, {216, "TorreEint1"}, {217, "TorreEint2"}, {218, "TorreEint3"},
    {219, "TorreEint4"}, {220, "TorreEint5"},
    // Castle gauntlet: CastilloP rooms
    {221, "CastilloP1"}, {222, "CastilloP2"}, {223, "CastilloP3"}, {224, "CastilloP4"},
    {225, "CastilloP5"}, {226, "CastilloP6"}, {227, "CastilloP7"}, {228, "CastilloP8"},
    {229, "CastilloP9"}, {230, "CastilloP10"}, {231, "CastilloP11"}, {232, "CastilloP12"},
    // Cat rooms LagoExtra1, LagoExtra2
    {233, "LagoExtra1"}, {234, "LagoExtra2"},
    // The meadow: Prado rooms, flame cave CuevaLlamaA1
    {235, "Prado1"}, {236, "Prado2"}, {237, "Prado3"}, {238, "Prado5"}, {239, "Prado6"},
    {240, "Prado4"}, {241, "CuevaLlamaA1"},
    // The abyssal bridge: PuenteAbisal rooms and trial chain 1 (EPO1, EEPO1, EPO11-EPO14)
    {242, "PuenteAbisal1"}, {243, "PuenteAbisal2"}, {244, "PuenteAbisal3"}, {245, "PuenteAbisal4"},
    {246, "PuenteAbisal5"}, {247, "EPO1"}, {248, "EEPO1"}, {249, "EPO11"}, {250, "EPO12"},
    {251, "EPO13"}, {252, "EPO14"}, {253, "PuenteAbisal6"}, {254, "PuenteAbisal7"},
    // Otedo: EntradaEriol, Otedo1-Otedo6
    {255, "EntradaEriol"}, {256, "Otedo1"}, {257, "Otedo2"}, {258, "Otedo3"}, {259, "Otedo4"},
    {260, "Otedo5"}, {261, "Otedo6"},
    // Dungeon 2 CuevaCastigo1, CCastigo rooms (map level 2)
    {262, "CuevaCastigo1"}, {263, "CCastigoD1"}, {264, "CCastigoD2"}, {265, "CCastigoD3"},
    {266, "CCastigo2"}, {267, "CCastigo3I1"}, {268, "CCastigo3I1D1"}, {269, "CCastigo3I1I"},
    {270, "CCastigoI1"}, {271, "CCastigo3"}, {272, "CCastigo4"}, {273, "CCastigo4A"},
    {274, "CCastigo4B"}, {275, "CCastigo5"}, {276, "CCastigoJefe"}, {277, "CCastigo6"},
    {278, "CCastigoS"},
    // Lower Otedo: Otedo3D, Otedo3D2, CriptaHeroe2, CuevaOtedo, Otedo7
    {279, "Otedo3D"}, {280, "Otedo3D2"}, {281, "CriptaHeroe2"}, {282, "CuevaOtedo"},
    {283, "Otedo7"},
    // The delta: Delta rooms, CuevaDelta, trial chain 2 (EPO2, EEPO2, EPO21-EPO24)
    {284, "Delta1"}, {285, "Delta2"}, {286, "Delta3"}, {287, "Delta4"}, {288, "EPO2"},
    {289, "EEPO2"}, {290, "EPO21"}, {291, "EPO22"}, {292, "EPO23"}, {293, "EPO24"},
    {294, "Delta5"}, {295, "CuevaDelta"},
    // Secret grotto: GrutaSecreta rooms
    {296, "GrutaSecreta1"}, {297, "GrutaSecreta2"}, {298, "GrutaSecreta3"},
    // The summit: Cumbre rooms, CuevaCumbre rooms, CriptaHeroe4, CumbreD1
    {299, "Cumbre1"}, {300, "CuevaCumbre11"}, {301, "CuevaCumbre12"}, {302, "CuevaCumbre13"},
    {303, "CuevaCumbre21"}, {304, "CuevaCumbre22"}, {305, "CuevaCumbre23"}, {306, "Cumbre2"},
    {307, "Cumbre3"}, {308, "CuevaCumbre31"}, {309, "CuevaCumbre32"}, {310, "CuevaCumbre33"},
    {311, "Cumbre5"}, {312, "CriptaHeroe4"}, {313, "Cumbre4"}, {314, "CumbreD1"},
    {315, "CuevaCumbre4"},
    // Dungeon 5: DunasBlancas rooms (map level 5)
    {316, "DunasBlancas1"}, {317, "DunasBlancas2"}, {318, "DunasBlancas3"}, {319, "DunasBlancas4"},
    {320, "DunasBlancas5"}, {321, "DunasBlancas6"}, {322, "DunasBlancas7"}, {323, "DunasBlancas8"},
    {324, "DunasBlancas9"}, {325, "DunasBlancas10"}, {326, "DunasBlancasJefe"},
    {327, "DunasBlancas11"}, {328, "DunasBlancas12"}, {329, "DunasBlancas13"},
    {330, "DunasBlancas14"}, {331, "DunasBlancas15"}, {332, "DunasBlancas16"},
    {333, "DunasBlancas17"}, {334, "DunasBlancas18"},
    // Trial chain 3 (EPO3, EEPO3, EPO31-EPO34)
    {335, "EPO3"}, {336, "EEPO3"}, {337, "EPO31"}, {338, "EPO32"}, {339, "EPO33"}, {340, "EPO34"},
    // The celestial peak: PicoCeleste rooms, CriptaHeroe3, CuevaCeleste rooms
    {341, "PicoCeleste1"}, {342, "PicoCeleste2"}, {343, "PicoCeleste3"}, {344, "PicoCeleste4"},
    {345, "PicoCeleste5"}, {346, "PicoCeleste6"}, {347, "PicoCeleste7"}, {348, "CriptaHeroe3"},
    {349, "CuevaCeleste1"}, {350, "Cuevaceleste2"}, {351, "CuevaCeleste4"}, {352, "CuevaCeleste3"},
    {353, "PicoCeleste8"}, {354, "PicoCeleste9"},
    // Dungeon 7: CastilloDeidad rooms (map level 7)
    {355, "CastilloDeidad1"}, {356, "CastilloDeidad2"}, {357, "CastilloDeidad3"},
    {358, "CastilloDeidad4"}, {359, "CastilloDeidad5"}, {360, "CastilloDeidad6"},
    {361, "CastilloDeidad7"}, {362, "CastilloDeidad8"}, {363, "CastilloDeidad9"},
    {364, "CastilloDeidad10"}, {365, "CastilloDeidad11"}, {366, "CastilloDeidad12"},
    {367, "CastilloDeidad13"}, {368, "CastilloDeidad14"}, {369, "CastilloDeidad15"},
    {370, "CastilloDeidadJefe"}, {371, "CastilloDeidad16"}, {372, "CastilloDeidad17"},
    {373, "CastilloDeidad18"}, {374, "CastilloDeidad19"}, {375, "CastilloDeidad20"},
    // Exchange cave CuevaCambio
    {376, "CuevaCambio"},
    // Dungeon 11: MansionBugeada rooms (no map)
    {377, "MansionBugeada1"}, {378, "MansionBugeada2a"}, {379, "MansionBugeada2b"},
    {380, "MansionBugeada3"}, {381, "MansionBugeada4"}, {382, "MansionBugeada5"},
    {383, "MansionBugueada6"}, {384, "MansionBugeada7"}, {385, "MansionBugeada8"},
    {386, "MansionBugeada9"}, {387, "MansionBugeada10"}, {388, "MansionBugeada11"},
    {389, "MansionBugeada12"}, {390, "MansionBugeada13"}, {391, "MansionBugeada14"},
    {392, "MansionBugeada15"},
    // Dream world MundoS-MundoS4 and the final city RFINAL
    {393, "MundoS"}, {394, "MundoS2"}, {395, "MundoS3"}, {396, "MundoS4"}, {397, "RFINAL"},
    // Reached by name: the last dream-world room and the second final city; 400 is free
    {398, "MundoS5"}, {399, "RFINAL2"}, {400, "RVacia400"},
    // The island IslaPia1, IslaPia2
    {401, "IslaPia1"}, {402, "IslaPia2"},
    // Castle: CastilloB rooms
    {403, "CastilloB"}, {404, "CastilloB1"}, {405, "CastilloB2"}, {406, "CastilloB4"},
    {407, "CastilloB3"}, {408, "CastilloB5"}, {409, "CastilloB6"}, {410, "CastilloB7"},
    // Dungeon 8: CValor rooms (no map)
    {411, "CValor1"}, {412, "CValor2"}, {413, "CValor3"}, {414, "CValor12"}, {415, "CValor4"},
    {416, "CValor5"}, {417, "CValor10"}, {418, "CValor6"}, {419, "CValor7"}, {420, "CValor8"},
    {421, "CValor9"}, {422, "CValor11"}, {423, "CValorJefe"}, {424, "CValor13"},
    // Indigo grotto: GrutaAnil rooms
    {425, "GrutaAnil1"}, {426, "GrutaAnil2"}, {427, "GrutaAnil3"}, {428, "GrutaAnil4"},
    {429, "GrutaAnil5"}, {430, "GrutaAnil6"}, {431, "GrutaAnil7"}, {432, "GrutaAnil8"},
    {433, "GrutaAnil9"},
    // Indigo forest: BosqueAnil rooms, CuevaBosqueAnil
    {434, "BosqueAnil1"}, {435, "BosqueAnil2"}, {436, "BosqueAnil3"}, {437, "BosqueAnil4"},
    {438, "BosqueAnil5"}, {439, "BosqueAnil6"}, {440, "BosqueAnil7"}, {441, "BosqueAnil8"},
    {442, "BosqueAnil9"}, {443, "CuevaBosqueAnil"},
    // Direction maze QuestA1-QuestA10
    {444, "QuestA1"}, {445, "QuestA2"}, {446, "QuestA3"}, {447, "QuestA4"}, {448, "QuestA5"},
    {449, "QuestA6"}, {450, "QuestA7"}, {451, "QuestA8"}, {452, "QuestA9"}, {453, "QuestA10"},
    // Dungeon 9 EntradaOdio, Odio1-Odio39 (map level 9)
    {454, "EntradaOdio"}, {455, "Odio1"}, {456, "Odio2"}, {457, "Odio3"}, {458, "Odio4"},
    {459, "Odio5"}, {460, "Odio6"}, {461, "Odio7"}, {462, "Odio8"}, {463, "Odio9"},
    {464, "Odio10"}, {465, "Odio11"}, {466, "Odio12"}, {467, "Odio13"}, {468, "Odio14"},
    {469, "Odio15"}, {470, "Odio16"}, {471, "Odio17"}, {472, "Odio18"}, {473, "Odio19"},
    {474, "Odio20"}, {475, "Odio21"}, {476, "Odio22"}, {477, "Odio23"}, {478, "Odio24"},
    {479, "Odio25"}, {480, "Odio26"}, {481, "Odio27"}, {482, "Odio28"}, {483, "Odio29"},
    {484, "Odio30"}, {485, "Odio31"}, {486, "Odio32"}, {487, "Odio33"}, {488, "Odio34"},
    {489, "Odio35"}, {490, "Odio36"}, {491, "Odio37"}, {492, "Odio38"}, {493, "Odio39"},
    // The desert: Desierto rooms, CuevaEriol rooms, CasaVaraz
    {494, "Desierto1"}, {495, "Desierto2"}, {496, "Desierto3"}, {497, "Desierto4"},
    {498, "Desierto5"}, {499, "Desierto6"}, {500, "Desierto7"}, {501, "Desierto8"},
    {502, "Desierto9"}, {503, "Desierto10"}, {504, "CuevaEriol1"}, {505, "CuevaEriol2"},
    {506, "CuevaEriol3"}, {507, "CasaVaraz"},
    // Dungeon 10: Ruinas rooms (map level 10)
    {508, "Ruinas1"}, {509, "Ruinas2"}, {510, "Ruinas3"}, {511, "Ruinas4"}, {512, "Ruinas5"},
    {513, "Ruinas6"}, {514, "Ruinas7"}, {515, "Ruinas8"}, {516, "Ruinas9"}, {517, "Ruinas10"},
    {518, "Ruinas11"}, {519, "Ruinas12"}, {520, "Ruinas13"}, {521, "Ruinas14"},
    {522, "RuinasJefe"}, {523, "Ruinas15"},
    // New game: the game logo and the glory-mode question; 526 is free
    {524, "RLogoFin"}, {525, "ModoPainC"}, {526, "RVacia526"},
    // Opening rooms R_Intro1-R_Intro3
    {527, "R_Intro1"}, {528, "R_Intro2"}, {529, "R_Intro3"},
    // Ending and epilogue rooms, entered by name from the ending scenes
    {530, "REFinal1"}, {531, "REFinal2"}, {532, "REFInal4"}, {533, "REFinal5"}, {534, "RFinal6"},
    {535, "CreditsR"},
    // Tailor RSastreria
    {536, "RSastreria"},
}};
// clang-format on

// What the start-up chain's rooms hold: the one object of each.
struct ChainRoom {
    std::string_view room;
    std::string_view object;
};
constexpr std::array<ChainRoom, 6> kChainRooms{{{"RINIT", "INIC"},
                                                {"RPelorix", "PELOR"},
                                                {"RLOAD", "LOADER"},
                                                {"Portada", "Portada"},
                                                {"RLogoFin", "CTRL_LogoFin"},
                                                {"ModoPainC", "CTRL_MODOPAINC"}}};

constexpr int kLoadScreenRoom = 4;
constexpr int kLogoRoom = 524;

const std::unordered_map<std::string_view, int>& numbers_by_name() {
    static const auto table = [] {
        std::unordered_map<std::string_view, int> t;
        for (const RoomEntry& e : kRooms) t.emplace(e.name, e.number);
        return t;
    }();
    return table;
}

int zone_of_room(double room) {
    for (int k = 0; k < kStartZones; ++k)
        if (double(catalogue_number(kStartZoneRooms[std::size_t(k)])) == room) return k;
    return 0;
}

int room_of_zone(double k) {
    const bool in_table = k >= 0 && k < kStartZones && k == double(int(k));
    return catalogue_number(kStartZoneRooms[in_table ? std::size_t(k) : 0]);
}

engine::RoomDef empty_room(const RoomEntry& e) {
    engine::RoomDef r;
    r.number = e.number;
    r.name = std::string(e.name);
    return r;
}

engine::Placement chain_object(std::string_view kind) {
    engine::Placement p;
    p.kind = std::string(kind);
    return p;
}

// The game logo's room scrolls its second background layer behind the moon; the layers take the
// art's pictures when it has them and stay empty (the dark sky colour alone) until then.
void dress_logo_room(engine::Runtime& rt, engine::RoomDef& r) {
    r.background_colour = engine::rgba(16, 20, 44);
    for (const char* name : {"bg_logo_cielo", "bg_logo_nubes"}) {
        engine::BackgroundLayer layer;
        layer.image = rt.backgrounds().number_of(name);
        r.backgrounds.push_back(layer);
    }
}

// The load screen's room: the screen MenuCarga over a night sky, which it turns to the glory
// mode's red one when that mode is unlocked.
void dress_load_room(engine::Runtime& rt, engine::RoomDef& r) {
    engine::BackgroundLayer layer;
    layer.image = rt.backgrounds().number_of("bg_carga");
    r.backgrounds.push_back(layer);
    r.placements.push_back(chain_object("MenuCarga"));
}

}  // namespace

std::span<const RoomEntry> room_catalogue() { return kRooms; }

std::string_view room_name(int number) {
    return number >= 0 && number < kRoomCount ? kRooms[std::size_t(number)].name : "";
}

int catalogue_number(std::string_view name) {
    const auto& t = numbers_by_name();
    const auto it = t.find(name);
    return it == t.end() ? -1 : it->second;
}

int room_of(std::string_view name) {
    const int n = engine::rt().room_number(name);
    if (n < 0)
        std::fprintf(stderr, "room_of: no room named '%.*s'\n", int(name.size()), name.data());
    return n;
}

int start_zone_room(int k) { return room_of_zone(k); }

int indexar_rooms(double k, double back) {
    global.rooms = kStartZones;
    return back != 0 ? zone_of_room(k) : room_of_zone(k);
}

int install_rooms(engine::Runtime& rt) {
    for (const RoomEntry& e : kRooms) {
        engine::RoomDef r = empty_room(e);
        // First, so that the view fits the display before the room's objects read it.
        r.placements.push_back(chain_object("Resizer"));
        for (const ChainRoom& c : kChainRooms)
            if (c.room == e.name) r.placements.push_back(chain_object(c.object));
        if (e.number == kLogoRoom) dress_logo_room(rt, r);
        if (e.number == kLoadScreenRoom) dress_load_room(rt, r);
        rt.add_room(std::move(r));
    }
    return catalogue_number("RINIT");
}

}  // namespace game
