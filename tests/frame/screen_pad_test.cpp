// The touch pad of a pretended phone: the stick's dead zone and sectors, what a sector change
// sends and to whom, the second finger, the buttons as touch regions, the size button and what
// the pad leaves behind when it goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "engine/runtime_fixture.hpp"
#include "families/jugador.hpp"
#include "frame/obj_screen_pad.hpp"
#include "state/global.hpp"
#include "state/settings.hpp"
#include "state/system.hpp"

namespace {

namespace key = engine::key;
using game::global;
using game::objScreenPad;
using Heard = std::vector<std::pair<int, bool>>;

// Every key event sent to it, as (key, press).
struct PadEar : engine::Instance {
    // Holds events in the order they arrived, since several tests check the sequence as well as
    // the content. The fixture's step() empties it before each frame.
    Heard heard;
    void on_key_press(int k) override { heard.push_back({k, true}); }
    void on_key_release(int k) override { heard.push_back({k, false}); }
    void on_draw() override {}
};
// Being a Jugador, it gets the releases that the pad sends to the hero alone, while PadEar gets
// only what goes to everyone. Comparing the two lists shows who was addressed. Its overrides
// replace the hero's own key handling, so here keys do not change her walk.
struct PadHero : game::Jugador {
    Heard heard;
    void on_key_press(int k) override { heard.push_back({k, true}); }
    void on_key_release(int k) override { heard.push_back({k, false}); }
    void on_draw() override {}
};
engine::KindId ear_kind() {
    // A function static registers the kind once, on first use, however many tests ask for it.
    static const engine::KindId k = engine::register_kind<PadEar>("PadEar", engine::kNoKind, -1);
    return k;
}
engine::KindId hero_kind() {
    // The hero's kind is registered under Jugador's, so a search for that family finds it.
    static const engine::KindId k =
        engine::register_kind<PadHero>("PadHero", game::Jugador::static_kind(), -1);
    return k;
}

// Runs the pad on a pretended phone at size 3 unless a test changes it. Tests call enter() first,
// then move fingers with finger() and lift(), and read what one frame sent from the two listeners.
class ScreenPad : public testing_support::RuntimeTest {
  protected:
    ScreenPad() {
        global = game::Global{};
        game::pretend_system_for_tests(game::OsKind::Android, game::DeviceKind::Phone);
        global.bt_gamepad = -1;
        global.gps_size_config = 3;
    }
    ~ScreenPad() override {
        game::stop_pretending_system();
        global = game::Global{};
    }
    // Makes the room and the two listeners but no pad. The runtime owns both listeners and they
    // end with the room, so the pointers are good only while it lasts.
    void enter(const char* room = "room0") {
        engine::RoomDef r;
        r.number = 0;
        r.name = room;
        r.width = 960;
        r.height = 480;
        rt().add_room(std::move(r));
        rt().start(0);
        hero_ = static_cast<PadHero*>(rt().create_kind(hero_kind(), 0, 0));
        ear_ = static_cast<PadEar*>(rt().create_kind(ear_kind(), 0, 0));
    }
    // Finds the current pad, or creates one on first use. Call it again after a size change
    // instead of keeping the reference, because the size button may replace the pad.
    objScreenPad& pad() {
        objScreenPad* p = rt().find<objScreenPad>();
        return p ? *p : rt().create<objScreenPad>(0, 0);
    }
    engine::Input& in() { return rt().input(); }
    // Finger `point` at `distance` from the stick's centre, at `degrees` (0 right, counter-
    // clockwise), then one frame.
    void finger(int point, double distance, double degrees) {
        const objScreenPad& p = pad();
        // Measuring from the stick's centre keeps the tests independent of where the pad stands at
        // each size.
        in().touch(point, true, p.x_center + engine::lengthdir_x(distance, degrees),
                   p.y_center + engine::lengthdir_y(distance, degrees));
        step();
    }
    void lift(int point) {
        // Lifts the finger where it last was, so that the release brings no movement with it.
        in().touch(point, false, in().touch_x(point), in().touch_y(point));
        step();
    }
    void step() {
        // The lists are cleared before the frame, so afterwards they hold only that frame's
        // events.
        hero_->heard.clear();
        ear_->heard.clear();
        rt().frame();
    }
    std::vector<double> flags() {
        const objScreenPad& p = pad();
        return {p.gpd_right, p.gpd_up, p.gpd_left, p.gpd_down};
    }
    PadHero* hero_ = nullptr;
    PadEar* ear_ = nullptr;
};

TEST(StickSector, EachSectorTakesItsLowerBoundAndLeavesItsUpperOne) {
    // Sectors 0 to 3 are right, up, left and down, each 60 degrees wide; 4 to 7 are the diagonals
    // up-right, up-left, down-left and down-right, each 30 wide. Right spans the wrap, from 330 up
    // to 30. Angles outside the circle are brought back in: -31 becomes 329, which is sector 7.
    const std::pair<double, int> cases[] = {
        {0, 0},       {29.999, 0}, {30, 4},      {59.999, 4}, {60, 1},  {119.999, 1},
        {120, 5},     {150, 2},    {209.999, 2}, {210, 6},    {240, 3}, {300, 7},
        {329.999, 7}, {330, 0},    {359.9, 0},   {360, 0},    {-30, 0}, {-31, 7},
    };
    for (auto [degrees, sector] : cases)
        EXPECT_EQ(game::stick_sector(degrees), sector) << degrees << " degrees";
}

TEST_F(ScreenPad, TwelvePixelsIsTheDeadZoneAndTwelveAndAHalfASector) {
    enter();
    // At exactly 12 pixels the finger already owns the stick, so the handler is 0, but it steers
    // nothing: direction and angle stay at -1.
    finger(0, 12, 0);
    EXPECT_EQ(pad().handler, 0);
    EXPECT_EQ(global.dhandler, 0);
    EXPECT_EQ(pad().current_dir, -1);
    EXPECT_EQ(pad().gp_angle, -1);
    EXPECT_EQ(flags(), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_TRUE(ear_->heard.empty());
    finger(0, 12.5, 0);
    EXPECT_EQ(pad().current_dir, 0);
    EXPECT_EQ(flags(), (std::vector<double>{1, 0, 0, 0}));
    EXPECT_EQ(ear_->heard, (Heard{{key::right, true}}));
    finger(0, 12, 0);
    EXPECT_EQ(pad().current_dir, -1);
    EXPECT_EQ(hero_->heard, (Heard{{key::right, false}})) << "back in the dead zone";
    EXPECT_TRUE(ear_->heard.empty());
}

TEST_F(ScreenPad, BoundaryAnglesFallOnTheSideTheyBelongTo) {
    enter();
    const struct {
        double degrees;
        int sector;
        std::vector<double> flags;  // right, up, left, down
    } cases[] = {
        {30, 4, {1, 1, 0, 0}},
        {330, 0, {1, 0, 0, 0}},
        {60, 1, {0, 1, 0, 0}},
        {225, 6, {0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        finger(0, 80, c.degrees);
        EXPECT_EQ(pad().current_dir, c.sector) << c.degrees;
        EXPECT_EQ(flags(), c.flags) << c.degrees;
        // The pad keeps the finger's true angle, not the middle of its sector.
        EXPECT_NEAR(pad().gp_angle, c.degrees, 1e-6);
    }
}

TEST_F(ScreenPad, ASectorChangeReleasesOnTheHeroOnlyAndOnlyStraightSectorsPress) {
    enter();
    finger(0, 80, 0);  // right
    EXPECT_EQ(ear_->heard, (Heard{{key::right, true}}));
    EXPECT_EQ(hero_->heard, (Heard{{key::right, true}})) << "a press goes to everyone";
    finger(0, 80, 45);  // up-right
    EXPECT_EQ(hero_->heard, (Heard{{key::right, false}}));
    EXPECT_TRUE(ear_->heard.empty()) << "no release to others, no press for a diagonal";
    finger(0, 80, 90);  // up
    // The diagonal held both right and up, so leaving it releases both, and up is then pressed
    // anew as a straight direction. The release of up must come before its press.
    EXPECT_EQ(hero_->heard, (Heard{{key::right, false}, {key::up, false}, {key::up, true}}));
    EXPECT_EQ(ear_->heard, (Heard{{key::up, true}}));
    finger(0, 80, 91);  // the same sector: nothing sent
    EXPECT_TRUE(hero_->heard.empty());
}

TEST_F(ScreenPad, TheStickHoldsItsDirectionsQuietlyForTheHeroToRead) {
    enter();
    // A diagonal sends no press event, yet both its keys read as held. Code that polls the keys
    // sees the direction although no listener heard it.
    finger(0, 80, 135);  // up-left
    EXPECT_TRUE(in().key_held(key::up));
    EXPECT_TRUE(in().key_held(key::left));
    EXPECT_FALSE(in().key_held(key::right));
    finger(0, 80, 0);
    EXPECT_FALSE(in().key_held(key::up));
    EXPECT_TRUE(in().key_held(key::right));
    lift(0);
    EXPECT_FALSE(in().key_held(key::right));
}

TEST_F(ScreenPad, LettingGoReleasesUpThenRightToEveryone) {
    enter();
    finger(0, 80, 200);  // left
    lift(0);
    // Letting go sends everyone up and then right, whatever the direction was; here it was left.
    // The hero first gets the release of the direction she really held.
    EXPECT_EQ(ear_->heard, (Heard{{key::up, false}, {key::right, false}}));
    EXPECT_EQ(hero_->heard, (Heard{{key::left, false}, {key::up, false}, {key::right, false}}))
        << "her left ends too";
    EXPECT_EQ(pad().handler, -1);
    EXPECT_EQ(global.dhandler, -1);
    EXPECT_EQ(pad().current_dir, -1);
    EXPECT_EQ(flags(), (std::vector<double>{0, 0, 0, 0}));
}

TEST_F(ScreenPad, ASecondFingerWaitsUntilTheFirstLetsGo) {
    enter();
    finger(1, 80, 0);
    finger(2, 80, 90);
    EXPECT_EQ(pad().handler, 1);
    EXPECT_EQ(pad().current_dir, 0) << "the second finger steers nothing";
    // This finger is down as well but out of reach, so it must not be chosen once the stick is
    // free.
    finger(3, 300, 0);  // far outside the stick
    lift(1);
    EXPECT_EQ(pad().handler, -1);
    // The stick stays free for the frame in which its finger lifts; a waiting finger takes it in
    // the next one. Finger 2 is still at 90 degrees, hence sector 1.
    step();
    EXPECT_EQ(pad().handler, 2) << "the next finger down inside the radius";
    EXPECT_EQ(pad().current_dir, 1);
}

TEST_F(ScreenPad, AFingerOutsideTheRadiusNeverTakesTheStick) {
    enter();
    finger(0, 120, 0);  // size 3: radius 120, strictly closer needed
    EXPECT_EQ(pad().handler, -1);
    finger(0, 119.5, 0);
    EXPECT_EQ(pad().handler, 0);
    // The radius matters only for taking the stick, not for keeping it.
    finger(0, 300, 0);  // once held it follows the finger anywhere
    EXPECT_EQ(pad().current_dir, 0);
}

TEST_F(ScreenPad, UserEventZeroTakesTheFingerOfThePreviousRoom) {
    enter();
    in().touch(3, true, 0, 0);
    // The finger number must be in the global before the event, which reads it from there to hand
    // the stick over.
    global.dhandler = 3;
    rt().perform_user(pad(), objScreenPad::kTakeHeldStick);
    finger(3, 80, 270);  // down
    EXPECT_EQ(pad().handler, 3);
    EXPECT_EQ(pad().current_dir, 3);
}

TEST_F(ScreenPad, ButtonsAreTouchRegionsOfTheirKeysAtEachSize) {
    const double w = 480;  // the test runtime's overlay width
    // Each point lies inside its button by less than half a pixel. For the first row, (292, 349)
    // holds C and (291.5, 348.5) must not, which pins the corner at every size.
    const struct {
        int size;
        double x, y;  // a point just inside the button's top-left corner
        int key;
    } cases[] = {
        {1, w - 188, 349, key::c}, {1, w - 78, 349, key::z},  {1, w - 133, 294, key::enter},
        {1, w - 133, 404, key::x}, {1, w - 286, 433, key::s}, {1, w - 286, 386, key::escape},
        {2, w - 156, 374, key::c}, {2, w - 66, 374, key::z},  {2, w - 111, 329, key::enter},
        {2, w - 111, 419, key::x}, {2, w - 244, 438, key::s}, {2, w - 244, 396, key::escape},
        {3, w - 239, 309, key::c}, {3, w - 99, 309, key::z},  {3, w - 169, 239, key::enter},
        {3, w - 169, 379, key::x}, {3, w - 326, 431, key::s}, {3, w - 326, 386, key::escape},
    };
    enter();
    for (const auto& c : cases) {
        global.gps_size_config = c.size;
        objScreenPad& p = rt().create<objScreenPad>(0, 0);
        in().touch(4, true, c.x, c.y);
        EXPECT_TRUE(in().key_held(c.key)) << "size " << c.size << " key " << c.key;
        const auto& events = in().key_events();
        EXPECT_NE(std::find(events.begin(), events.end(), engine::KeyEvent{c.key, true}),
                  events.end());
        // The same finger is still down and only slides off, so this also shows that leaving a
        // region lets its key go.
        in().touch(4, true, c.x - 0.5, c.y - 0.5);
        EXPECT_FALSE(in().key_held(c.key)) << "size " << c.size << " key " << c.key;
        in().touch(4, false, 0, 0);
        rt().destroy(p);
        // No frame runs in this loop, so the input's frame is closed by hand. The same keys return
        // at each size, and a press left from an earlier row could satisfy the search above.
        in().end_frame();
    }
}

TEST_F(ScreenPad, ALitButtonIsOneWhoseKeyIsHeld) {
    enter();
    const objScreenPad& p = pad();
    const objScreenPad::Region a = p.button(1);
    in().touch(0, true, a.x + 5, a.y + 5);
    EXPECT_TRUE(p.button_lit(1));
    in().touch(0, false, a.x + 5, a.y + 5);
    // The finger has been lifted, so only the keyboard holds Z now. The light follows the key's
    // state, not the touch.
    in().key_down(key::z);  // the keyboard's Z lights it too
    EXPECT_TRUE(p.button_lit(1));
}

TEST_F(ScreenPad, TheTitleRoomHasNoSelectNorStart) {
    enter("Portada");
    const objScreenPad& p = pad();
    EXPECT_EQ(p.menu_display, 0);
    // These points are 5 pixels inside the corners that Select and Start have at size 3 in other
    // rooms.
    in().touch(0, true, 480 - 326 + 5, 431 + 5);  // where Select would be
    in().touch(1, true, 480 - 326 + 5, 386 + 5);  // and Start
    EXPECT_FALSE(in().key_held(key::s));
    EXPECT_FALSE(in().key_held(key::escape));
    in().touch(2, true, 480 - 99 + 5, 309 + 5);
    EXPECT_TRUE(in().key_held(key::z)) << "the four others are there";
}

TEST_F(ScreenPad, TheLoupeCyclesTheSizeAndTheNewSizeIsKept) {
    enter();
    pad();
    // A tap takes two frames, one with the finger down and one after it lifts.
    auto tap_loupe = [&](double x, double y) {
        in().touch(0, true, x, y);
        step();
        in().touch(0, false, x, y);
        step();
    };
    // The tap spends the pad's first two frames, so it falls wholly within the wait and changes
    // nothing.
    tap_loupe(480 - 37, 267);
    EXPECT_EQ(global.gps_size_config, 3) << "the size button waits two frames";
    step();
    tap_loupe(480 - 37 + 19.9, 267);  // inside the radius of 20
    // Size 3 wraps round to 1. The count and the new centre below show that one pad of the new
    // size is standing afterwards.
    EXPECT_EQ(global.gps_size_config, 1);
    EXPECT_EQ(rt().count<objScreenPad>(), 1);
    EXPECT_EQ(pad().gps_size, 1);
    EXPECT_EQ(pad().max_size, 100);
    EXPECT_EQ(pad().x_center, 96);
    // Memory is set back to 3 so that loading must bring the 1 from the file; otherwise the last
    // check would pass without any saving.
    global.gps_size_config = 3;
    game::cargar_ajustes();
    EXPECT_EQ(global.gps_size_config, 1) << "written to the settings file";
}

TEST_F(ScreenPad, TheLoupeWantsTheFirstFingerStrictlyInsideItsCircle) {
    enter();
    pad();
    // Two frames use up the size button's wait, so the touches below fail because of place or
    // finger and not because it was too early.
    step();
    step();
    in().touch(0, true, 480 - 37 + 20, 267);  // on the rim
    step();
    EXPECT_EQ(global.gps_size_config, 3);
    in().touch(0, false, 0, 0);
    in().touch(1, true, 480 - 37, 267);  // the second finger
    step();
    EXPECT_EQ(global.gps_size_config, 3);
}

TEST_F(ScreenPad, GoingLetsItsKeysGoAndStopsTheHero) {
    enter();
    objScreenPad& p = pad();
    finger(0, 80, 45);
    const objScreenPad::Region a = p.button(1);
    in().touch(1, true, a.x + 1, a.y + 1);
    ASSERT_TRUE(in().key_held(key::z));
    // The walk is set by hand, because this hero's key handlers only record.
    hero_->hor = 1;
    hero_->vert = 1;
    global.gpad_put = 1;
    // Drops the presses from steering, so that only what the pad sends while going is counted.
    hero_->heard.clear();
    rt().destroy(p);
    EXPECT_FALSE(in().key_held(key::z));
    EXPECT_FALSE(in().key_held(key::up));
    EXPECT_FALSE(in().key_held(key::right));
    EXPECT_EQ(global.gpad_put, 0);
    EXPECT_EQ(global.dhandler, -1);
    EXPECT_EQ(hero_->hor, 0);
    EXPECT_EQ(hero_->vert, 0);
    // All four arrows are released, although only up and right were held.
    EXPECT_EQ(hero_->heard.size(), 4u) << "a release of each arrow ends her walk";
}

TEST_F(ScreenPad, ARoomEndKeepsTheStickFingerForTheNextRoom) {
    enter();
    finger(2, 80, 0);
    const objScreenPad::Region a = pad().button(1);
    in().touch(1, true, a.x + 1, a.y + 1);
    // The change of room happens inside the next frame. Unlike destroying the pad, it keeps
    // gpad_put and the stick's finger number for the next room, but still lets go of the held
    // keys.
    rt().goto_room(0);
    rt().frame();  // the ear and the hero end with the room
    EXPECT_EQ(rt().count<objScreenPad>(), 0);
    EXPECT_EQ(global.gpad_put, 1);
    EXPECT_EQ(global.dhandler, 2);
    EXPECT_FALSE(in().key_held(key::z)) << "no button outlives its pad";
    EXPECT_FALSE(in().key_held(key::right));
}

// The room controller brings the last room's pad back at its room start, and the pad takes the
// finger that held the stick; the opening room does not.
TEST_F(ScreenPad, TheNextRoomsControllerBringsThePadBackWithItsFinger) {
    testing_support::expect_misses(engine::Miss::Text,
                                   2);  // the controller's spell-slot texts, not loaded here
    for (const char* room : {"R_Intro1", "room1"}) {
        engine::RoomDef r;
        // Both rooms use number 1, so start(1) must enter the one just added.
        r.number = 1;
        r.name = room;
        r.width = 960;
        r.height = 480;
        r.placements.push_back({"CTRL", 0, 0, 1, 1, {}});
        rt().add_room(std::move(r));
        // Both globals are set before the room starts, because the controller and the new pad read
        // them then. No pad has existed in this test, so one that appears was made by the
        // controller.
        global.gpad_put = 1;
        global.dhandler = 2;
        rt().start(1);
        const objScreenPad* p = rt().find<objScreenPad>();
        if (std::string(room) == "R_Intro1") {
            EXPECT_EQ(p, nullptr) << "the opening room makes its pad when she gets control";
            continue;
        }
        ASSERT_NE(p, nullptr) << room;
        EXPECT_EQ(p->handler, 2) << "the finger that held the stick steers on";
    }
}

}  // namespace
