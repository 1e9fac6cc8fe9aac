// The floor-change zones of the storehouse and the hate dungeon's hub as the shipped rooms place
// them, and the small fixtures: the truffle glint, the mansion's stairs and the wind switch.
#include "world/floor_change.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/runtime_fixture.hpp"
#include "frame/ctrl.hpp"
#include "items/buried.hpp"
#include "player/chara0.hpp"
#include "player/chara0_fixture.hpp"
#include "player/suits.hpp"
#include "rooms/level_data.hpp"
#include "rooms/level_rooms.hpp"
#include "rooms/room_catalogue.hpp"
#include "rooms/setup_routines.hpp"
#include "state/dungeon_map.hpp"
#include "state/game_state.hpp"
#include "state/global.hpp"
#include "state/state_fixture.hpp"

using game::global;

namespace {

// Runs the shipped rooms to check how floor zones update the dungeon map, then tries three small
// fixtures in a bare room. The room tests set the place, enter, move her onto a zone and read the
// map back from global. The map keeps visited cells, addressed by dungeon, floor and room, along
// with a current floor and room. The fixture tests drive alarms and user events directly instead
// of playing the scenes that would trigger them.
const std::filesystem::path kData = std::filesystem::path(ORVANE_SOURCE_DIR) / "data";

// Loaded on the first call and then shared by the tests as a const object, so the level files are
// not read again for each test.
const game::levels::LevelData& shipped() {
    static const game::levels::LevelData d = game::levels::load_folder(kData / "levels");
    return d;
}

class FloorRooms : public testing_support::RuntimeTest {
  protected:
    FloorRooms() {
        // The reset comes first: run later, it would wipe what the set-up calls below have written
        // into global.
        global = game::Global{};
        game::carga();
        game::init_trajes();
        game::dungeon_map_init();
        testing_support::use_game_names(rt());
        game::install_rooms(rt());
        game::install_level_rooms(rt(), shipped(), kData / "rooms");
    }
    // global outlives the fixture, so visited cells and the chosen floor would otherwise leak into
    // the next test.
    ~FloorRooms() override { global = game::Global{}; }

    // Enters the room of a dungeon place (the place its marker gives it).
    void enter(const char* room, double lugar) {
        // Set before the room starts, so that the place is already known when the room's instances
        // come to life.
        global.lugar = lugar;
        if (rt().room() < 0)
            rt().start(game::catalogue_number(room));
        else
            rt().goto_room(game::catalogue_number(room));
        frames(1);
    }
    // Tests pick zones by index, so they depend on the order the runtime lists them in, and check
    // the size or myFloor first where it matters. The pointers belong to the current visit; ask
    // again after entering a room.
    std::vector<game::CambioPiso*> zones() {
        std::vector<game::CambioPiso*> out;
        for (engine::Instance* i : rt().all_of(game::CambioPiso::static_kind()))
            out.push_back(static_cast<game::CambioPiso*>(i));
        return out;
    }
    // She stands on the zone for a few frames.
    void step_on(const game::CambioPiso& zone) {
        game::Chara0& p = *rt().find<game::Chara0>();
        // She is put there directly rather than walked, so she touches no other zone on the way.
        p.x = zone.x + 24;
        p.y = zone.y + 12;
        frames(3);
    }
};

TEST_F(FloorRooms, StorehouseMarksTheUpperFloorOnlyOnceSheTouchesItsZone) {
    enter("Almacen1", -3);
    EXPECT_EQ(game::check_dungeon_map(0, 0, 0), 1);
    EXPECT_EQ(game::check_dungeon_map(0, 1, 0), 0);
    const auto z = zones();
    ASSERT_EQ(z.size(), 3u);
    ASSERT_EQ(z[0]->myFloor, 1);
    frames(30);
    EXPECT_EQ(game::check_dungeon_map(0, 1, 0), 0) << "nothing without her touch";
    step_on(*z[0]);
    EXPECT_EQ(game::check_dungeon_map(0, 1, 0), 1);
    EXPECT_EQ(game::dungeon_map_current_floor(), 1);
    EXPECT_EQ(game::dungeon_map_current_room(), 0);
    ASSERT_EQ(z[2]->myFloor, 0);
    step_on(*z[2]);
    EXPECT_EQ(game::dungeon_map_current_floor(), 0);
}

TEST_F(FloorRooms, ZoneOfTheCurrentFloorChangesNothing) {
    enter("Almacen1", -3);
    // Room 3 is a telltale: a real change of floor sets the current room to 0, as the upper
    // floor's zone does, so a 3 that survives shows that the zone did nothing.
    game::dungeon_map_set(0, 0, 3);  // the current cell, on floor 0
    // Read after the cell was set, so a mark made by that call does not count as a change.
    const auto visited = global.dungeon_map;
    step_on(*zones()[2]);
    EXPECT_EQ(game::dungeon_map_current_room(), 3);
    EXPECT_EQ(global.dungeon_map, visited);
}

TEST_F(FloorRooms, HubZoneMarksNothingBeforeAnyWingPadAndTheWingsFloorAfter) {
    enter("Odio1", -27);
    ASSERT_EQ(zones().size(), 1u);
    const auto visited = global.dungeon_map;
    step_on(*zones()[0]);
    EXPECT_EQ(global.dungeon_map, visited);
    EXPECT_EQ(game::dungeon_map_current_floor(), 0);
    EXPECT_EQ(game::dungeon_map_current_room(), 1);

    global.foload = 3;  // a wing pad chose floor 3
    // Entered again after foload was set, so the zone stepped on belongs to a visit made with a
    // floor chosen.
    enter("Odio1", -27);
    ASSERT_EQ(zones().size(), 1u);
    step_on(*zones()[0]);
    EXPECT_EQ(game::check_dungeon_map(9, 3, 0), 1);
    EXPECT_EQ(game::dungeon_map_current_floor(), 3);
}

// --- the small fixtures --------------------------------------------------------------------

class FixturesTest : public testing_support::CharaTest {
  protected:
    FixturesTest() {
        game::carga();
        enter();
    }
};

TEST_F(FixturesTest, GlintOfASpotDugInSuit6FadesOverTwentyFrames) {
    global.currentSuit = 6;
    auto& spot = rt().create<game::OOculto>(480, 480);
    game::check_oculto(spot, 3);
    auto* glint = rt().find<game::BrilloTrufa>();
    ASSERT_NE(glint, nullptr);
    EXPECT_EQ(glint->x, 504);
    EXPECT_EQ(glint->depth, -(504 + 6));
    // An alarm of 1 goes off in the very next frame, so the fade's first step falls in the first
    // frame counted below. At 0.05 a frame, ten frames leave 0.5 and the twentieth removes the
    // glint.
    glint->alarm[game::BrilloTrufa::kFadeOut] = 1;  // what she dug there is picked up
    frames(10);
    EXPECT_NEAR(glint->image_alpha, 0.5, 1e-9);
    frames(9);
    ASSERT_EQ(rt().count<game::BrilloTrufa>(), 1);
    frames(1);
    EXPECT_EQ(rt().count<game::BrilloTrufa>(), 0);
}

TEST_F(FixturesTest, StairsFadeInOverTwentyFramesAndStayOpaque) {
    auto& stairs = rt().create<game::objEscalera>(864, 192);
    stairs.image_alpha = 0;
    stairs.alarm[game::objEscalera::kFadeIn] = 1;
    frames(19);
    EXPECT_LT(stairs.image_alpha, 1);
    frames(1);
    // Compared exactly: twenty small steps have to end on 1 itself, and the five further frames
    // must not carry it past.
    EXPECT_EQ(stairs.image_alpha, 1);
    frames(5);
    EXPECT_EQ(stairs.image_alpha, 1);
}

TEST_F(FixturesTest, WindSwitchKeepsThePuzzleHintOnUntilThrown) {
    auto& ctrl = rt().create<game::CTRL>(0, 0);
    auto& sw = rt().create<game::InterruptorViento>(480, 96);
    // The place has to be set before the room start is called, since that call works out the hint.
    global.lugar = -6;
    ctrl.on_room_start();
    EXPECT_EQ(sw.image_index, 0);
    EXPECT_EQ(ctrl.hayPuzzleC, 1);
    frames(30);
    // image_index doubles as the switch's state, so a running animation would throw it without
    // her.
    EXPECT_EQ(sw.image_index, 0) << "it does not animate by itself";
    rt().perform_user(sw, game::InterruptorViento::kThrow);
    EXPECT_EQ(sw.image_index, 1);
    // The hint is worked out again on this event; the test sends it itself after the throw.
    ctrl.on_user(game::CTRL::kRefreshPuzzleHint);
    EXPECT_EQ(ctrl.hayPuzzleC, 0);
}

}  // namespace
