// The in-game menu's map tab on its own: which map it shows, what it puts on the panel from the
// place table and the dungeon map data, and the top line of a dungeon floor; then both maps
// drawn with the game's art (set ORVANE_SHOT_DIR to keep the pictures).
#include "menus/menu_map.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/runtime_fixture.hpp"
#include "frame/screenshot_support.hpp"
#include "state/dungeon_map.hpp"
#include "state/game_state.hpp"
#include "state/global.hpp"
#include "state/state_fixture.hpp"
#include "state/texts.hpp"
#include "world/places.hpp"

namespace {

using game::global;
using game::MapPicture;
using game::MenuMap;

// The panel's left edge and the opacity passed to pictures(). World map positions are expected at
// kX + 27 and 159 plus the place's own point, while a floor's rooms add only their x to kX and use
// their y as it is.
constexpr double kX = 240, kB = 0.8;

// Replaces the whole global state, then sets up the game, the dungeon maps and the English texts.
// Tests call it between cases so no discovered place or visited room carries over; anything a case
// sets has to come after it.
void fresh_game() {
    global = game::Global{};
    global.st_lang = "en";
    game::carga();
    game::dungeon_map_init();
    global.st_lang = "en";
    global.lang = 1;
    game::systext_load(std::filesystem::path(ORVANE_SOURCE_DIR) / "Lang");
}

// Tests MenuMap as a plain value, with no menu around it: set the globals, open the map, then
// compare the list of pictures it would draw.
class MapTab : public testing_support::RuntimeTest {
  protected:
    MapTab() {
        fresh_game();
        testing_support::use_game_names(rt());
    }
    // The globals outlive the fixture, so they are blanked for whichever test runs next.
    ~MapTab() override { global = game::Global{}; }

    int sprite(const char* name) { return rt().sprites().number_of(name); }
    // She stands in room `room` of `floor` of dungeon `level`, having walked `visited` first.
    void in_dungeon(int level, int floor, int room, std::vector<int> visited = {}) {
        // Each call records a visit and makes that room the current one, so the room she stands in
        // has to be set last.
        for (int r : visited) game::dungeon_map_set(level, floor, r);
        game::dungeon_map_set(level, floor, room);
    }
    // Takes the dungeon's number, or -1 outside dungeons.
    MenuMap opened(double mostrar_llaves) {
        MenuMap m;
        m.open(mostrar_llaves);
        return m;
    }
};

void expect_picture(const MapPicture& p, int sprite, double frame, double x, double y, double a) {
    EXPECT_EQ(p.sprite, sprite);
    EXPECT_EQ(p.frame, frame);
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);
    // Only the opacity is compared with a tolerance, because it can be a product such as 0.8 *
    // 0.65.
    EXPECT_DOUBLE_EQ(p.alpha, a);
}

TEST_F(MapTab, TheWorldMapShowsOutsideDungeonsInTheMaplessOnesInGloryAndWithoutAFloor) {
    struct Case {
        const char* what;
        double mostrar_llaves, modopain;
        bool floor_recorded;
        bool worldmap;
    };
    // clang-format off
    const Case cases[] = {
        {"outside dungeons",        -1, 0, true,  true},
        {"dungeon 8 has no map",     8, 0, true,  true},
        {"dungeon 11 has no map",   11, 0, true,  true},
        {"glory mode",               0, 1, true,  true},
        {"no floor recorded yet",    0, 0, false, true},
        {"a mapped dungeon",         0, 0, true,  false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_game();
        // Set after fresh_game(), which would wipe it.
        global.modopain = c.modopain;
        if (c.floor_recorded) in_dungeon(0, 1, 0);
        EXPECT_EQ(opened(c.mostrar_llaves).worldmap, c.worldmap);
    }
    fresh_game();
    // Written straight into the globals, so the map finds a recorded floor that its data does not
    // know and has to fall back to the world map.
    global.current_floor = "5";  // a floor dungeon 0's data has no room count for
    global.map_current_room = "0";
    EXPECT_TRUE(opened(0).worldmap);
}

TEST_F(MapTab, OnlyDiscoveredPiecesAreDrawnAndHerMarkerStandsOnHerPlaceEitherWay) {
    global.descubierta[0] = 1;
    global.descubierta[4] = 1;
    global.lugar = 3;  // lake Modoke, not discovered
    MenuMap m = opened(-1);
    // Place 7 is discovered after opening, so the list still has three pictures: two pieces and
    // her marker.
    global.descubierta[7] = 1;  // read at opening only
    const auto p = m.pictures(kX, kB);
    ASSERT_EQ(p.size(), 3u);
    // A piece's sprite is 308 plus the place's number: place 0 gives 308 and place 4 gives 312.
    // The pieces come first, so her marker is drawn over them.
    expect_picture(p[0], 308, 1, kX + 27 + 111, 159 + 168, kB);
    expect_picture(p[1], 312, 1, kX + 27 + 204, 159 + 0, kB);
    expect_picture(p[2], sprite("sp_mapa_jugador"), 0, kX + 27 + 159, 159 + 134, kB);
    EXPECT_EQ(m.top_line(), game::systext_get("orvanemap"));
}

TEST_F(MapTab, HerMarkerInsideAPlaceStandsOnItsWorldPointOrNowhere) {
    struct Case {
        double lugar;
        bool marker;
        double x, y;
    };
    // clang-format off
    const Case cases[] = {
        {-5,  true,  57, 149},  // a place of the city stands on the city's point
        {-12, false, 0,  0},    // a place with no point on the world map
        {-1,  false, 0,  0},    // no place known
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lugar);
        global.lugar = c.lugar;
        const auto p = opened(-1).pictures(kX, kB);
        // No place is discovered here, so her marker is the only picture there can be.
        ASSERT_EQ(p.size(), c.marker ? 1u : 0u);
        if (c.marker)
            expect_picture(p[0], sprite("sp_mapa_jugador"), 0, kX + 27 + c.x, 159 + c.y, kB);
    }
}

TEST_F(MapTab, TheObjectiveFadesTo65PercentWhereSheStands) {
    struct Case {
        double lugar, objetivo, alpha;
    };
    // In place 2 the objective at 5 keeps the full 0.8; in place 5 itself it drops to 0.8 * 0.65 =
    // 0.52. Her marker is picture 0 and the objective follows it.
    for (const Case c : {Case{2, 5, kB}, Case{5, 5, kB * 0.65}}) {
        SCOPED_TRACE(c.lugar);
        global.lugar = c.lugar;
        game::set_objetivo(c.objetivo);
        const auto p = opened(-1).pictures(kX, kB);
        ASSERT_EQ(p.size(), 2u);
        expect_picture(p[1], sprite("sp_mapa_objetivo"), 0, kX + 27 + 379, 159 + 124, c.alpha);
    }
}

TEST_F(MapTab, AFloorShowsItsVisitedRoomsAndTheCurrentOneLastHighlighted) {
    in_dungeon(0, 1, 1, {0, 2});
    MenuMap m = opened(0);
    ASSERT_FALSE(m.worldmap);
    const auto p = m.pictures(kX, kB);
    ASSERT_EQ(p.size(), 3u);
    // Visited rooms come in room order with frame 0, then the current room with frame 1, so its
    // highlight lies on top. Sprites do not follow the room numbers: rooms 0, 1, 2 and 3 use 421,
    // 419, 420 and 422.
    expect_picture(p[0], 421, 0, kX + 204, 312, kB);
    expect_picture(p[1], 420, 0, kX + 204, 204, kB);
    expect_picture(p[2], 419, 1, kX + 216, 243, kB);

    fresh_game();
    in_dungeon(0, 1, 3);
    const auto first = opened(0).pictures(kX, kB);
    ASSERT_EQ(first.size(), 1u) << "a first visit shows only the room she stands in";
    expect_picture(first[0], 422, 1, kX + 216, 180, kB);

    // A current room that was never marked visited still shows, and only that floor's rooms.
    fresh_game();
    // Room 0 is visited on both floors, but only floor 1's is listed. The current room is then
    // changed by hand to 2, which has no visit recorded: two pictures in all.
    in_dungeon(0, 0, 0);
    in_dungeon(0, 1, 0);
    global.map_current_room = "2";
    const auto unmarked = opened(0).pictures(kX, kB);
    ASSERT_EQ(unmarked.size(), 2u);
    expect_picture(unmarked[1], 420, 1, kX + 204, 204, kB);
}

TEST_F(MapTab, ACurrentRoomPastTheFloorsCountIsNotDrawn) {
    in_dungeon(0, 1, 0);
    // Floor 1 has rooms 0 to 3, so 4 is the first number past the end. The map then has no current
    // room (-1), and room 0 still shows as a visited one, without highlight.
    global.map_current_room = "4";
    MenuMap m = opened(0);
    EXPECT_EQ(m.croomap, -1);
    const auto p = m.pictures(kX, kB);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].frame, 0);
}

TEST_F(MapTab, TheFloorsTopLineIsThePlaceAndTheFloorText) {
    struct Case {
        int level, floor;
        const char* floor_text;
    };
    // The floor number's sign picks the wording: 1 is a floor, 0 the ground floor, and -2 a
    // basement shown without the minus.
    for (const Case c :
         {Case{0, 1, "Floor 1"}, Case{1, -2, "Basement 2"}, Case{0, 0, "Ground floor"}}) {
        SCOPED_TRACE(c.floor_text);
        fresh_game();
        global.lugar = -6;
        in_dungeon(c.level, c.floor, 0);
        MenuMap m = opened(c.level);
        game::LugarFields place;
        game::get_lugar(place, -6);
        EXPECT_EQ(m.top_line(), place.l_nombre + " - " + c.floor_text);
    }
}

// A kind that draws the tab as the menu does, at the panel's resting place.
struct MapHolder : engine::Instance {
    ENGINE_KIND(MapHolder, engine::Instance)
  public:
    MenuMap map;
    void on_draw() override {}
    // Draws at full opacity with the 240 pixels left of the view's middle as the left edge. left()
    // in the fixture below repeats this sum; if one changes, the pixel checks look in the wrong
    // place.
    void on_draw_overlay() override { map.draw(engine::rt().view().width / 2 - 240, 1); }
};
ENGINE_REGISTER(MapHolder);

// Draws the map with the game's own sprites and reads pixels back. A sprite that a new test needs
// has to be added to this list.
class MapTabShot : public testing_support::ScreenshotTest {
  protected:
    MapTabShot()
        : ScreenshotTest("orvane-map-shot", "MapRoom",
                         {"sp_menu_panel",    "sp_mapa_0",    "sp_mapa_1",    "sp_mapa_2",
                          "sp_mapa_3",        "sp_mapa_4",    "sp_mapa_5",    "sp_mapa_6",
                          "sp_mapa_7",        "sp_mapa_8",    "sp_mapa_9",    "sp_mapa_10",
                          "sp_mapa_11",       "sp_mapa_12",   "sp_mapa_13",   "sp_mapa_jugador",
                          "sp_mapa_objetivo", "sp_dmapa_419", "sp_dmapa_420", "sp_dmapa_421",
                          "sp_dmapa_422"}) {
        fresh_game();
        testing_support::use_game_names(*rt_);
        rt_->start(0);
    }
    ~MapTabShot() override {
        // The runtime and its instances go first, while the globals still hold the state they were
        // drawn from.
        rt_.reset();
        global = game::Global{};
    }
    int left() const { return int(rt_->view().width / 2 - 240); }
    engine::Pixel pixel(int x, int y) const { return rt_->screen().get(x, y); }
    // The panel's own fill, near its bottom edge where nothing is drawn over it.
    engine::Pixel bare_panel() const { return pixel(left() + 240, 400); }
    // Opens the map on a new holder and runs one frame; pixel() reads the screen that frame left.
    void show(double mostrar_llaves, const char* file) {
        rt_->create<MapHolder>(0, 0).map.open(mostrar_llaves);
        rt_->frame();
        shot(file);
    }
};

TEST_F(MapTabShot, TheWorldMapShowsTheDiscoveredPiecesAndBothMarkers) {
    for (int n : {0, 2, 3, 7, 8}) global.descubierta[std::size_t(n)] = 1;
    global.lugar = 0;
    game::set_objetivo(4);
    show(-1, "map_world.png");
    const int x = left();
    // A point 20 pixels inside the corner of place 0's piece, at the same offset (111, 168) the
    // picture test expects.
    EXPECT_NE(pixel(x + 27 + 111 + 20, 159 + 168 + 20), bare_panel()) << "the hills' piece";
    EXPECT_EQ(pixel(x + 27 + 333 + 50, 159 + 150 + 60), bare_panel())
        << "Otedo is not discovered: the bare panel shows";
}

TEST_F(MapTabShot, TheDungeonFloorShowsItsRooms) {
    global.lugar = -6;
    // Room 0 first and room 1 second, so room 1 is the one she stands in.
    game::dungeon_map_set(0, 1, 0);
    game::dungeon_map_set(0, 1, 1);
    show(0, "map_floor.png");
    const int x = left();
    EXPECT_NE(pixel(x + 216 + 8, 243 + 8), bare_panel()) << "her room";
    EXPECT_NE(pixel(x + 204 + 8, 312 + 8), bare_panel()) << "the room she came from";
    // Room 2's place on the floor. It would show sprite 420 if it were visited, so the bare panel
    // proves it is left out.
    EXPECT_EQ(pixel(x + 204 + 8, 204 + 8), bare_panel()) << "a room not visited";
}

}  // namespace
