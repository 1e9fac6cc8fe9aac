// The ring of world portals: the order of the search, the journey to the next open portal's
// room and the arrival there, and the portals that do not start.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "player/chara0_fixture.hpp"
#include "rooms/room_catalogue.hpp"
#include "rooms/setup_routines.hpp"
#include "world/pads.hpp"
#include "world/teleport.hpp"

using game::Chara0;
using game::global;
using game::PortalG;

namespace {

// Each test builds seven small rooms, one per portal, and lets the real portal code move her
// between them. The fixture lays the rooms out, a test opens some portals in `global.portal` and
// starts in one room, and the trip then runs by itself because she already stands on the ring.
// Frames are counted until the trip ends, and only then are the room, the resume point and the
// portal's armed state checked. The position in this array is both the room number and the portal
// id, so reordering the names changes what the tests expect.
constexpr std::array<const char*, 7> kRooms{"CiudadCentral10", "Prado4",   "Otedo4",     "Golfo3",
                                            "LagoModoke3",     "IslaPia1", "BosqueAnil8"};
constexpr double kRingX = 432, kRingY = 432;  // where each room's portal stands

class RingTest : public testing_support::CharaTest {
  protected:
    RingTest() {
        global.portales = 7;
        global.portal.assign(7, 0);
        for (int i = 0; i < 7; ++i) {
            engine::RoomDef r;
            r.number = i;
            r.name = kRooms[std::size_t(i)];
            r.width = r.height = 960;
            // The creation step gives the ring its portal id when the room is built, so a room
            // entered by a trip has the right `pid` as well. `i` is captured by value because the
            // step runs long after this loop has ended.
            r.placements.push_back({"PortalG", kRingX, kRingY, 1, 1, [i](engine::Instance& g) {
                                        static_cast<PortalG&>(g).pid = i;
                                    }});
            // She starts on the room's portal, as she would after walking onto it.
            r.placements.push_back({"Chara0", kRingX + 24, kRingY + 6, 1, 1, nullptr});
            rt().add_room(std::move(r));
        }
    }
    void open(const std::vector<int>& portals) {
        for (int i : portals) global.portal[i] = 1;
    }
    void start_in(int portal) {
        rt().start(portal);
        global.ok = 1;
    }
    // Frames until the room has changed (at most five seconds); -1 when it does not.
    int until_room_change() {
        const int from = rt().room();
        for (int n = 1; n <= 300; ++n) {
            frames(1);
            // A trip back to the same portal leaves the room number as it was, so the end of the
            // `FX_Portal` effect counts as an arrival too. The room is tested first, after each
            // single frame, so the caller looks at the first frame in the new room.
            if (rt().room() != from || rt().count<game::FX_Portal>() == 0) return n;
        }
        return -1;
    }
    Chara0& her() { return *rt().find<Chara0>(); }
    PortalG& ring() { return *rt().find<PortalG>(); }
    // She steps off the portal and, once it is armed again, back on; control is hers.
    void step_off_and_on() {
        global.ok = 1;
        // One cell to the right is clear of the ring. The portal is disarmed after an arrival and
        // needs frames without her on it to arm again. Putting her straight back would leave it at
        // `ok` 0 and no second trip would start.
        her().x = kRingX + 24 + 48;
        frames(12);
        ASSERT_EQ(ring().ok, 1);
        her().x = kRingX + 24;
        her().y = kRingY + 6;
    }
};

// `open` lists the portals set to 1, `from` is where the search starts and `next` is the expected
// answer.
struct Search {
    std::vector<int> open;
    int from, next;
};

class RingSearch : public RingTest, public ::testing::WithParamInterface<Search> {};

TEST_P(RingSearch, FindsTheNextOpenPortalInRingOrder) {
    const Search s = GetParam();
    open(s.open);
    EXPECT_EQ(game::next_open_portal(s.from), s.next);
}

// With 1, 4 and 6 open, a search from 6 wraps past the end, skips the closed 0 and stops at 1.
// With only 3 open, a search from 3 goes round the whole ring and returns 3.
INSTANTIATE_TEST_SUITE_P(Rings, RingSearch,
                         ::testing::Values(Search{{1, 4, 6}, 6, 1}, Search{{1, 4, 6}, 1, 4},
                                           Search{{1, 4, 6}, 4, 6}, Search{{3}, 3, 3},
                                           Search{{0, 6}, 0, 6}, Search{{0, 6}, 6, 0},
                                           // Nothing open: the search still ends, on itself.
                                           Search{{}, 2, 2}));

// Two trips in a row, 6 to 1 and then 1 to 4, show that the room she arrives in has a working
// portal of its own.
TEST_F(RingTest, PortalTakesHerToTheNextOpenPortalsRoom) {
    open({1, 4, 6});
    start_in(6);
    ASSERT_GT(until_room_change(), 0);
    EXPECT_EQ(plays(game::S_Portal), 1);
    EXPECT_EQ(rt().room_info().name, "Prado4");
    step_off_and_on();
    ASSERT_GT(until_room_change(), 0);
    EXPECT_EQ(rt().room_info().name, "LagoModoke3");
}

TEST_F(RingTest, SheShrinksOnThePortalBeforeTheRoomChanges) {
    open({0, 3});
    start_in(0);
    frames(1);
    ASSERT_EQ(rt().count<game::FX_Portal>(), 1);
    EXPECT_EQ(global.ok, 0);
    EXPECT_EQ(ring().ok, 0);
    // Eleven frames in, her scale is below 1 but room 0 is still running, so the change waits for
    // the effect to finish.
    frames(10);
    EXPECT_LT(her().xs, 1);
    EXPECT_EQ(rt().room(), 0);
    EXPECT_EQ(global.usando_portal, 0) << "not before the shrink is over";
    ASSERT_GT(until_room_change(), 0);
    EXPECT_EQ(rt().room(), 3);
}

TEST_F(RingTest, WithOnlyItsOwnPortalOpenSheComesBackOnItFacingDownAndRespawnsThere) {
    open({2});
    start_in(2);
    her().face_left();
    ASSERT_GT(until_room_change(), 0);
    frames(1);
    EXPECT_EQ(rt().room(), 2);
    ASSERT_EQ(rt().count<game::FX_Portal>(), 0);
    Chara0& p = her();
    EXPECT_EQ(p.x, kRingX + 24);
    // She starts at 6 below the ring's `y` and arrives at 12 below it, so this also proves that
    // the arrival code placed her.
    EXPECT_EQ(p.y, kRingY + 12);
    EXPECT_EQ(p.sprite_index, p.spdo_abajo);
    EXPECT_EQ(global.chara_dir, 270);
    EXPECT_EQ(global.usando_portal, 0);
    EXPECT_EQ(global.savedroom, 2);
    EXPECT_EQ(global.savedX, p.x);
    // The resume point lies one cell below where she stands, 444 + 48 = 492.
    EXPECT_EQ(global.savedY, p.y + 48);
    EXPECT_EQ(ring().ok, 0);
    global.ok = 1;
    frames(60);
    EXPECT_EQ(rt().count<game::FX_Portal>(), 0) << "standing on it does not send her again";
}

TEST_F(RingTest, ClosedPortalDoesNotStart) {
    // Each portal but her own is open, so a destination exists and only the closed state of portal
    // 2 can hold the trip back.
    open({0, 1, 3, 4, 5, 6});
    start_in(2);
    frames(30);
    EXPECT_EQ(rt().count<game::FX_Portal>(), 0);
    EXPECT_EQ(global.ok, 1);
    EXPECT_EQ(ring().ok, 1);
    EXPECT_EQ(rt().room(), 2);
}

class RingRooms : public testing_support::RuntimeTest {};

TEST_F(RingRooms, AreThoseOfThePortalsSetUp) {
    game::install_rooms(rt());
    // The range runs one past each end of the ring, so both lookups must also agree on -1 and 7,
    // which are no portals.
    for (int i = -1; i <= 7; ++i) EXPECT_EQ(game::portal_room(i), game::get_portal(i)) << i;
}

}  // namespace
