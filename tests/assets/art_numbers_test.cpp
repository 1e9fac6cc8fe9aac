// The sprites and backgrounds that the game names by number exist, with the frames and
// origins the game relies on.
#include <gtest/gtest.h>

#include <string>

#include "assets/art_fixture.hpp"

namespace {

using art_test::game_art;

// Holds the drawn art to the numbers, names, frame counts and origins listed in its tables, each
// sprite number in the first one paired with its least frame count. The tests read the banks of
// game_art(), which are drawn on first use and then shared unchanged, so they can run in any
// order. Lookups by number or name give null for a missing sprite, and the tests assert on that
// before reading its fields. Renumbering or renaming a listed catalogue record fails here.
struct Numbered {
    int number;
    int frames;  // at least this many
};

TEST(ArtNumbers, NumberedSpritesExistWithTheirFrames) {
    // A failed load stops the test here, instead of showing up as a missing sprite 0.
    ASSERT_TRUE(game_art().ok);
    const Numbered table[] = {
        {0, 4},   {4, 4},   {6, 4},   {2, 1},   {9, 2},   {8, 2},   {3, 1},   {5, 1},
        {7, 1},   {529, 1}, {540, 1}, {541, 1}, {542, 1}, {544, 1}, {547, 1}, {548, 4},
        {549, 1}, {761, 4}, {11, 4},  {12, 4},  {13, 1},  {14, 4},  // opening poses
        {206, 1}, {264, 1}, {578, 1},                               // spell shots
        {323, 2}, {288, 2},                                         // menu guide
        {251, 1}, {571, 1}, {760, 8},                               // notice icons
    };
    for (const auto& [number, frames] : table) {
        const engine::Sprite* s = game_art().sprites.get(number);
        ASSERT_NE(s, nullptr) << "sprite " << number;
        // Extra frames are allowed: 548 passes with four or more, but three would fail.
        EXPECT_GE(s->frame_count(), frames) << "sprite " << number;
    }
}

TEST(ArtNumbers, EverySuitPoseSpriteExists) {
    // The suit x pose table: 18 poses in eight suits, some cells sharing a sprite.
    const int table[18][8] = {
        {4, 634, 637, 640, 643, 646, 649, 652},   {0, 633, 636, 639, 642, 645, 648, 651},
        {6, 635, 638, 641, 644, 647, 650, 653},   {2, 659, 728, 729, 730, 731, 732, 733},
        {9, 658, 692, 693, 694, 695, 696, 697},   {8, 660, 746, 747, 748, 749, 750, 751},
        {5, 654, 680, 681, 682, 683, 684, 685},   {3, 655, 668, 669, 670, 671, 672, 673},
        {7, 656, 674, 675, 676, 677, 678, 679},   {529, 657, 686, 687, 688, 689, 690, 691},
        {540, 664, 698, 699, 700, 701, 702, 703}, {541, 663, 716, 717, 718, 719, 720, 721},
        {542, 661, 710, 711, 712, 713, 714, 715}, {544, 662, 704, 705, 706, 707, 708, 709},
        {547, 666, 734, 735, 736, 737, 738, 739}, {548, 667, 740, 741, 742, 743, 744, 745},
        {4, 634, 637, 640, 643, 761, 649, 652},   {549, 665, 722, 723, 724, 725, 726, 727}};
    for (const auto& row : table)
        for (int n : row) EXPECT_NE(game_art().sprites.get(n), nullptr) << "sprite " << n;
}

TEST(ArtNumbers, WalkingSpritesHaveFourFramesAndTheFeetBox) {
    // Three walking sprites each from the first, second and last columns of the suit table stand
    // for the rest.
    for (int n : {0, 4, 6, 633, 634, 635, 651, 652, 653}) {
        const engine::Sprite* s = game_art().sprites.get(n);
        ASSERT_NE(s, nullptr);
        // Exactly four here, where the numbered table accepts more.
        EXPECT_EQ(s->frame_count(), 4) << n;
        // The feet box, x - 9 .. x + 9 and y + 12 .. y + 27 around the origin.
        EXPECT_EQ(s->mask.left, s->xorigin - 9) << n;
        // Mask edges are measured from the picture's corner, so an origin moved without its mask
        // fails. With an xorigin of 24 the box must run from 15 to 33. As the box is the same
        // around every origin tested, changing between these sprites does not shift it.
        EXPECT_EQ(s->mask.right, s->xorigin + 9) << n;
        EXPECT_EQ(s->mask.top, s->yorigin + 12) << n;
        EXPECT_EQ(s->mask.bottom, s->yorigin + 27) << n;
    }
}

TEST(ArtNumbers, MapPiecesAndDungeonCellsExist) {
    for (int n = 308; n <= 321; ++n) EXPECT_NE(game_art().sprites.get(n), nullptr) << n;
    // The ends of both cell ranges and one from the middle are checked for frames; the loops below
    // check the other cells for existence only.
    for (int n : {409, 450, 506, 590, 597}) {
        const engine::Sprite* s = game_art().sprites.get(n);
        ASSERT_NE(s, nullptr) << n;
        EXPECT_EQ(s->frame_count(), 2) << n;  // visited, and the room the player is in
    }
    for (int n = 409; n <= 506; ++n) EXPECT_NE(game_art().sprites.get(n), nullptr) << n;
    for (int n = 590; n <= 597; ++n) EXPECT_NE(game_art().sprites.get(n), nullptr) << n;
}

TEST(ArtNumbers, NamedSpritesKeepTheirGameNames) {
    // These are looked up by name, so their numbers may change, apart from the two pinned at the
    // end of the test. The frame count is again a minimum.
    const struct {
        const char* name;
        int frames;
    } table[] = {{"sp_sombra", 1},       {"sp_muerto", 1},
                 {"sp_pelorix2", 1},     {"sp_logo_letra", 1},
                 {"sp_portal", 2},       {"sp_sta_enfy", 1},
                 {"sp_magia_abajo", 1},  {"sp_magia_lado", 1},
                 {"sp_magia_arriba", 1}, {"sp_c0_lado", 4},
                 {"sp_c0_arriba", 4},    {"sp_c0_muerto", 1},
                 {"sp_puerta_abre", 2},  {"sp_puerta_cierra", 2},
                 {"sp_menusel", 1},      {"sp_options", 1},
                 {"sp_select_mpau", 2},  {"sp_introlugar", 1},
                 {"sp_megaorb", 2},      {"sp_orb_cura", 2},
                 {"sp_golpe_fuego", 2},  {"sp_mask_xpl_xl", 1},
                 {"mask_atk_ex", 1},     {"sp_col_centrado", 1},
                 {"sp_bullet", 1},       {"sp_hoja_des", 1},
                 {"sp_thunt", 1},        {"sp_thuntact", 2},
                 {"sp_vijiojo", 1},      {"sp_gusa_fuera", 1},
                 {"sp_maniquies", 10},   {"sp_hud_orbes", 10},
                 {"sp_hud_orbe", 2},     {"sp_hud_relleno", 3},
                 {"sp_hud_parche", 5},   {"sp_cofre", 2},
                 {"sp_interruptor", 2},  {"sp_interruptor_viento", 2}};
    for (const auto& [name, frames] : table) {
        const engine::Sprite* s = game_art().sprites.get(std::string(name));
        ASSERT_NE(s, nullptr) << name;
        EXPECT_GE(s->frame_count(), frames) << name;
    }
    // Ties two names to numbers that the suit pose table also uses, in its first column, so that
    // name and number lead to the same sprite.
    EXPECT_EQ(game_art().sprites.number_of("sp_magia_abajo"), 3);
    EXPECT_EQ(game_art().sprites.number_of("sp_c0_lado"), 6);
}

TEST(ArtNumbers, FixturesSitOnTheirCorner_HolesOnTheirCentre) {
    // With the origin at the corner, a piece placed at x covers x to x + 47. The walls use sp_roca
    // as their mask and scale it, so moving its origin would shift them off the cells they were
    // placed on.
    for (const char* name : {"sp_roca", "sp_cofre", "sp_cartel", "sp_guardado", "sp_fuente",
                             "sp_portal_p", "sp_barril", "sp_flor_gorda", "sp_rastrojo"}) {
        const engine::Sprite* s = game_art().sprites.get(std::string(name));
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->width, 48) << name;
        EXPECT_EQ(s->xorigin, 0) << name;
        EXPECT_EQ(s->yorigin, 0) << name;
    }
    const engine::Sprite* hole = game_art().sprites.get(std::string("sp_agujero"));
    ASSERT_NE(hole, nullptr);
    // 24 is half of a 48-pixel cell, so a hole is placed by its middle.
    EXPECT_EQ(hole->xorigin, 24);
    EXPECT_EQ(hole->yorigin, 24);
    const engine::Sprite* small = game_art().sprites.get(std::string("sp_col_centrado"));
    ASSERT_NE(small, nullptr);
    EXPECT_LT(small->mask.right - small->mask.left, 16);  // a touch of the centre, not the rim
}

TEST(ArtNumbers, BackgroundsKeepTheirNumbersAndTileSetsAreOnTheGrid) {
    ASSERT_TRUE(game_art().ok);
    for (int n : {791, 793, 795, 796, 815, 804})
        EXPECT_NE(game_art().backgrounds.get(n), nullptr) << n;
    for (const char* name : {"bg_hierba", "bg_camino", "bg_suelo_cueva", "bg_arena", "bg_nieve",
                             "bg_agua", "bg_madera"})
        EXPECT_GE(game_art().backgrounds.number_of(name), 0) << name;
    // The logo screen's sky and clouds cover its whole 960 x 480 view.
    for (const char* name : {"bg_logo_cielo", "bg_logo_nubes"}) {
        // The picture is fetched by number, so the name is turned into one first.
        const engine::Image* img =
            game_art().backgrounds.get(game_art().backgrounds.number_of(name));
        ASSERT_NE(img, nullptr) << name;
        EXPECT_EQ(img->width, 960) << name;
        EXPECT_EQ(img->height, 480) << name;
    }
    for (const auto& [n, item] : game_art().backgrounds.all()) {
        // Searching at position 0 only makes this a test of how the name starts; other backgrounds
        // need not fit the grid.
        if (item.first.rfind("ts_", 0) != 0) continue;
        // A tile set is cut into 48-pixel cells: a width of 480 gives ten columns, while 500 would
        // leave 20 pixels over and fail.
        EXPECT_EQ(item.second.width % 48, 0) << item.first;
        EXPECT_EQ(item.second.height % 48, 0) << item.first;
    }
}

}  // namespace
