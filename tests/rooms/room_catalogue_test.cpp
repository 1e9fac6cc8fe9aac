// The room catalogue: the fixed room order (numbers and names), the start-zone table of saved
// games, and the rooms the engine receives.
#include "rooms/room_catalogue.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/runtime.hpp"
#include "engine/runtime_fixture.hpp"
#include "state/global.hpp"

namespace {

using game::catalogue_number;
using game::indexar_rooms;
using game::room_name;

// The size is asserted first, so the loop runs over exactly the numbers 0 to 536. Entry i must
// carry number i, which lets the table be indexed directly by room number. The set catches a
// repeated name, because insert reports false in its second value when the name is already there.
TEST(RoomCatalogue, HoldsEveryNumberOnceInRoomOrderWithDistinctNames) {
    const auto rooms = game::room_catalogue();
    ASSERT_EQ(rooms.size(), 537u);
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        EXPECT_EQ(rooms[i].number, int(i));
        EXPECT_FALSE(rooms[i].name.empty()) << "room " << i;
        EXPECT_TRUE(names.insert(rooms[i].name).second) << "twice: " << rooms[i].name;
    }
}

// One expected pairing of a room number with its exact name.
struct Spot {
    int number;
    const char* name;
};

class RoomNumbers : public ::testing::TestWithParam<Spot> {};

// Each pair is looked up in both directions, so a room that moved fails by number and by name.
// Letter case counts: 350 is "Cuevaceleste2" while 351 is "CuevaCeleste4".
TEST_P(RoomNumbers, NameAndNumberMatchBothWays) {
    const Spot s = GetParam();
    EXPECT_EQ(room_name(s.number), s.name);
    EXPECT_EQ(catalogue_number(s.name), s.number);
}

// The chain, the first and last room of every region, the save-point rooms' neighbours and the
// rooms whose order is not alphabetical (where a slip is easiest).
INSTANTIATE_TEST_SUITE_P(
    SpotChecks, RoomNumbers,
    ::testing::Values(
        Spot{0, "RINIT"}, Spot{1, "RPelorix"}, Spot{2, "RLOAD"}, Spot{3, "Portada"},
        Spot{5, "CuevaPrado1"}, Spot{18, "CriptaHeroe1"}, Spot{26, "CuevaPrado4"},
        Spot{27, "GrutaInfernal1"}, Spot{32, "GrutaInfernal10"}, Spot{45, "GrutaInfernalJefe"},
        Spot{50, "GrutaInfernal23"}, Spot{51, "EntradaColina"}, Spot{56, "Almacen_I1_1"},
        Spot{68, "JefeAlmacen"}, Spot{84, "D_Colina1"}, Spot{98, "CasaCC7"}, Spot{100, "CasaCCC8"},
        Spot{105, "CasaDadad"}, Spot{112, "CuevaVariosGlofo"}, Spot{134, "BosqueFeericoD14"},
        Spot{139, "CuevaG2"}, Spot{172, "CuevaLlamaB1"}, Spot{199, "EntradaGrutaLago"},
        Spot{220, "TorreEint5"}, Spot{238, "Prado5"}, Spot{240, "Prado4"}, Spot{248, "EEPO1"},
        Spot{278, "CCastigoS"}, Spot{295, "CuevaDelta"}, Spot{315, "CuevaCumbre4"},
        Spot{334, "DunasBlancas18"}, Spot{350, "Cuevaceleste2"}, Spot{351, "CuevaCeleste4"},
        Spot{370, "CastilloDeidadJefe"}, Spot{383, "MansionBugueada6"}, Spot{397, "RFINAL"},
        Spot{401, "IslaPia1"}, Spot{406, "CastilloB4"}, Spot{414, "CValor12"},
        Spot{443, "CuevaBosqueAnil"}, Spot{453, "QuestA10"}, Spot{493, "Odio39"},
        Spot{507, "CasaVaraz"}, Spot{522, "RuinasJefe"}, Spot{523, "Ruinas15"},
        Spot{527, "R_Intro1"}, Spot{528, "R_Intro2"}, Spot{529, "R_Intro3"},
        Spot{536, "RSastreria"}),
    [](const ::testing::TestParamInfo<Spot>& p) { return std::string(p.param.name); });

// The test only asks that each name lands on one of the listed numbers, not on which one, so two
// of these rooms may trade places without a failure. A name that is missing altogether gives -1,
// which is not in the set, and fails as well.
TEST(RoomCatalogue, RoomsReachedOnlyByNameSitInTheFreeNumbers) {
    // 524 is left out because RLogoFin holds it, and 527 to 529 because the R_Intro rooms do.
    const std::set<int> free{99, 398, 399, 400, 525, 526, 530, 531, 532, 533, 534, 535};
    for (const char* name : {"ModoPainC", "MundoS5", "RFINAL2", "REFinal1", "REFinal2", "REFInal4",
                             "REFinal5", "RFinal6", "CreditsR"})
        EXPECT_TRUE(free.count(catalogue_number(name))) << name;
}

// A failed lookup has one fixed answer per direction: -1 for a name, an empty string for a number.
// 537 is the first number past the last room, 536, so it tests the upper bound exactly.
TEST(RoomCatalogue, UnknownNamesAndNumbersGiveNothing) {
    EXPECT_EQ(catalogue_number("NoSuchRoom"), -1);
    EXPECT_EQ(catalogue_number(""), -1);
    EXPECT_EQ(room_name(-1), "");
    EXPECT_EQ(room_name(537), "");
}

// One row of the start-zone table: a zone index and the room it stands for.
struct Zone {
    int zone;
    int room;
};

class StartZones : public ::testing::TestWithParam<Zone> {};

// The second argument picks the direction: 0 turns a zone into its room, 1 turns a room into its
// zone. Zone 20 gives room 23, and room 23 must give 20 again.
TEST_P(StartZones, ConvertBothWays) {
    const Zone z = GetParam();
    EXPECT_EQ(indexar_rooms(z.zone, 0), z.room);
    EXPECT_EQ(indexar_rooms(z.room, 1), z.zone);
}

// The rows cover zones 0 to 40. Rooms do not rise with the zones (zone 3 is room 190, zone 4 is
// room 140), so the reverse direction cannot rely on sorted rooms. No room appears twice, which
// keeps the way back unambiguous.
INSTANTIATE_TEST_SUITE_P(
    ZoneTable, StartZones,
    ::testing::Values(Zone{0, 51}, Zone{1, 54}, Zone{2, 67}, Zone{3, 190}, Zone{4, 140},
                      Zone{5, 145}, Zone{6, 157}, Zone{7, 184}, Zone{8, 159}, Zone{9, 162},
                      Zone{10, 235}, Zone{11, 243}, Zone{12, 259}, Zone{13, 262}, Zone{14, 275},
                      Zone{15, 115}, Zone{16, 117}, Zone{17, 200}, Zone{18, 212}, Zone{19, 286},
                      Zone{20, 23}, Zone{21, 299}, Zone{22, 316}, Zone{23, 28}, Zone{24, 44},
                      Zone{25, 343}, Zone{26, 346}, Zone{27, 368}, Zone{28, 105}, Zone{29, 248},
                      Zone{30, 289}, Zone{31, 336}, Zone{32, 402}, Zone{33, 411}, Zone{34, 434},
                      Zone{35, 440}, Zone{36, 455}, Zone{37, 494}, Zone{38, 508}, Zone{39, 175},
                      Zone{40, 377}),
    [](const ::testing::TestParamInfo<Zone>& p) { return "zone" + std::to_string(p.param.zone); });

// Both fallbacks name the same place: zone 0 and room 51 form the first row of the table. A value
// that matches nothing therefore ends at EntradaColina whichever direction is asked.
TEST(StartZoneTable, AnythingOutsideTheTableStandsForEntradaColina) {
    EXPECT_EQ(indexar_rooms(527, 1), 0);  // a room without a save point
    EXPECT_EQ(indexar_rooms(-3, 1), 0);
    // 1e300 does not fit an int, and converting such a double is undefined behaviour in C++, so
    // the range matters before any narrowing.
    EXPECT_EQ(indexar_rooms(1e300, 1), 0);
    EXPECT_EQ(indexar_rooms(41, 0), 51);  // past the last zone
    EXPECT_EQ(indexar_rooms(-1, 0), 51);
    // Cutting the fraction off would give zone 2 and so room 67; expecting 51 shows that a
    // fraction counts as no zone at all.
    EXPECT_EQ(indexar_rooms(2.5, 0), 51);  // a damaged record's fraction
    EXPECT_EQ(indexar_rooms(1e300, 0), 51);
}

// The size is set back to 0 before each call, so a value left by an earlier call cannot make the
// check pass.
TEST(StartZoneTable, EveryCallSetsTheTableSize) {
    game::global.rooms = 0;
    indexar_rooms(3, 0);
    EXPECT_EQ(game::global.rooms, 41);
    game::global.rooms = 0;
    // Room 999 is not in the table, so this covers the fallback path: the size must be written
    // there too.
    indexar_rooms(999, 1);
    EXPECT_EQ(game::global.rooms, 41);
}

class InstalledRooms : public testing_support::RuntimeTest {};

// The engine's own lookups are compared with the catalogue entry by entry. The pointer is asserted
// before it is read, and 960 by 480 is the smallest size a room may have.
TEST_F(InstalledRooms, EngineKnowsEveryRoomByNumberAndName) {
    EXPECT_EQ(game::install_rooms(rt()), 0);
    EXPECT_EQ(rt().room_first(), 0);
    EXPECT_EQ(rt().room_last(), 536);
    for (const auto& e : game::room_catalogue()) {
        const engine::RoomDef* def = rt().room_def(e.number);
        ASSERT_NE(def, nullptr) << e.number;
        EXPECT_EQ(def->name, e.name);
        EXPECT_EQ(rt().room_number(e.name), e.number);
        EXPECT_GE(def->width, 960);
        EXPECT_GE(def->height, 480);
    }
    EXPECT_EQ(rt().room_next(3), 4);  // the title's "next" is the load screen
}

// Each chain room must hold exactly two placements, with the Resizer at index 0 and the room's own
// object at index 1, so the order in which they are added matters.
TEST_F(InstalledRooms, ChainRoomsHoldTheirOneObjectAndEveryRoomItsResizer) {
    game::install_rooms(rt());
    const struct {
        const char* room;
        const char* object;
    } chain[] = {
        {"RINIT", "INIC"},      {"RPelorix", "PELOR"},        {"RLOAD", "LOADER"},
        {"Portada", "Portada"}, {"RLogoFin", "CTRL_LogoFin"}, {"ModoPainC", "CTRL_MODOPAINC"}};
    for (const auto& c : chain) {
        const engine::RoomDef* def = rt().room_def(rt().room_number(c.room));
        ASSERT_NE(def, nullptr) << c.room;
        ASSERT_EQ(def->placements.size(), 2u) << c.room;
        EXPECT_EQ(def->placements[0].kind, "Resizer") << c.room;
        EXPECT_EQ(def->placements[1].kind, c.object);
        // A placement names its kind as text, so a misspelt name would go unnoticed until the room
        // is made; a negative result from find means that no such kind is registered.
        EXPECT_GE(engine::kinds().find(c.object), 0) << c.object << " is not a kind";
    }
    EXPECT_EQ(rt().room_number("RLogoFin"), 524);
    EXPECT_GE(rt().room_def(524)->backgrounds.size(), 2u);  // the logo's scrolling layer
    // Only install_rooms has run here, so the room holds its Resizer and nothing from the level
    // data.
    const auto& intro = rt().room_def(rt().room_number("R_Intro1"))->placements;
    ASSERT_EQ(intro.size(), 1u);
    EXPECT_EQ(intro[0].kind, "Resizer");
}

TEST_F(InstalledRooms, RoomOfFindsRunningRoomsAndRefusesUnknownNames) {
    game::install_rooms(rt());
    EXPECT_EQ(game::room_of("R_Intro1"), 527);
    EXPECT_EQ(game::room_of("ModoPainC"), catalogue_number("ModoPainC"));
    // Capture starts just before the failing lookup, so the text read afterwards belongs to that
    // call. The message must contain the name that was asked for.
    testing::internal::CaptureStderr();
    EXPECT_EQ(game::room_of("R_Intro9"), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("R_Intro9"), std::string::npos);
}

}  // namespace
