// The countdown of the timed areas: set_timer starts it only when none runs, TIMER shows it and
// takes a second off every 60 frames, and at 0 she loses 3 hit points a second (with the refusal
// sound) while she has control, though the clock itself runs on during a bubble. A death or a
// load puts it away; the lint tells of checkpoints into timed rooms.
#include "puzzles/countdown.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "frame/ctrl.hpp"
#include "frame/txt.hpp"
#include "menus/menu_nohp.hpp"
#include "platform/saved_record.hpp"
#include "puzzles/puzzle_room_fixture.hpp"
#include "rooms/level_data.hpp"
#include "rooms/level_lint.hpp"
#include "rooms/setup_routines.hpp"

namespace {

using game::global;
using game::TIMER;

// Each test begins with no count running and with the player in control, which the drain at 0
// depends on.
class Countdown : public testing_support::PuzzleRoomTest {
  protected:
    Countdown() : p(player(480, 480)), ctrl(rt().create<game::CTRL>(0, 0)) {
        global.tiempo_restante = -1;
        // Gives up after 300 frames, so a room that never hands over control cannot hang the
        // tests.
        run_until([] { return global.ok == 1; }, 300);  // the room has faded in
    }
    game::Chara0& p;
    game::CTRL& ctrl;
};

TEST_F(Countdown, SetTimerStartsOnlyWhenNoCountRuns) {
    game::set_timer(300);
    EXPECT_EQ(global.tiempo_restante, 300);
    // Anything other than -1 counts as running, so the 900 asked for next is ignored and 42
    // stands.
    global.tiempo_restante = 42;  // the area's next room keeps what is left
    game::set_timer(900);
    EXPECT_EQ(global.tiempo_restante, 42);
    // Takes effect on creation, with no frame run, and the -1 it leaves is what lets the following
    // set_timer start afresh.
    rt().create<game::RESET_TIMER>(0, 0);
    EXPECT_EQ(global.tiempo_restante, -1);
    game::set_timer(180);
    EXPECT_EQ(global.tiempo_restante, 180);
}

TEST_F(Countdown, TheClockShowsAndTicksOncePerSecond) {
    global.tiempo_restante = 61;
    rt().create<TIMER>(0, 0);
    frames(2);
    EXPECT_EQ(ctrl.r_tim, 1);
    EXPECT_EQ(ctrl.tiempo_restante, 61);
    // 61 seconds is one minute and one second, each part padded to two digits.
    EXPECT_EQ(ctrl.tiempo_str, "01:01");
    // With the 2 frames above this makes kFirstSecond frames in all, and the count has not moved;
    // the next frame takes the first second off. Later seconds follow every kSecondFrames.
    frames(TIMER::kFirstSecond - 2);
    EXPECT_EQ(global.tiempo_restante, 61) << "the first second is a longer one";
    frames(1);
    EXPECT_EQ(global.tiempo_restante, 60);
    EXPECT_EQ(ctrl.tiempo_str, "01:00");
    EXPECT_EQ(ctrl.tr_color, game::countdown_color(60));
    frames(TIMER::kSecondFrames);
    EXPECT_EQ(global.tiempo_restante, 59);
    EXPECT_EQ(ctrl.tiempo_restante, 59);
}

TEST_F(Countdown, AtZeroShePaysThreeEverySecondWithTheRefusalSound) {
    global.tiempo_restante = 1;
    rt().create<TIMER>(0, 0);
    // Just enough for the first tick, from 1 to 0. Reaching 0 costs nothing in itself; the first
    // payment falls due a full second later.
    frames(1 + TIMER::kFirstSecond);
    ASSERT_EQ(global.tiempo_restante, 0);
    EXPECT_EQ(global.HP, 20);
    // Taken as a baseline, so that only refusals from the drain are counted.
    const int before = plays(game::S_Error);
    // One frame short of the next tick, to show that the payment is not early; then 20 - 3 = 17,
    // and 14 a second later.
    frames(TIMER::kSecondFrames - 1);
    EXPECT_EQ(global.HP, 20);
    frames(1);
    EXPECT_EQ(global.HP, 17);
    frames(TIMER::kSecondFrames);
    EXPECT_EQ(global.HP, 14);
    EXPECT_EQ(plays(game::S_Error) - before, 2);
    // The clock must stop at 0 and not run on to -1, which would read as no count and end the
    // drain.
    EXPECT_EQ(global.tiempo_restante, 0);
}

TEST_F(Countdown, DuringABubbleTheClockRunsButTheDrainWaits) {
    global.tiempo_restante = 2;
    rt().create<TIMER>(0, 0);
    frames(1);
    auto& bubble = rt().create<game::TXT>(0, 0);
    bubble.txt[0] = "...";
    // Together with the frame before, this covers four ticks: 2 to 1, 1 to 0, and two more at 0
    // that would have cost 6 hit points had she been in control.
    frames(TIMER::kFirstSecond + 3 * TIMER::kSecondFrames);
    EXPECT_EQ(global.ok, 0);
    EXPECT_EQ(global.tiempo_restante, 0) << "the clock ran on";
    EXPECT_EQ(global.HP, 20);
    rt().destroy(bubble);
    // The drain asks for control, so it is given back by hand here.
    global.ok = 1;
    frames(TIMER::kSecondFrames);
    // One payment, 20 - 3: the seconds that passed during the bubble are not charged afterwards.
    EXPECT_EQ(global.HP, 17);
}

TEST_F(Countdown, ContinuingAfterDeathComesBackWithoutACount) {
    global.tiempo_restante = 12;
    rt().create<game::MenuNoHP>(0, 0);
    EXPECT_EQ(global.tiempo_restante, -1);
    // Starts only because the menu has put the count back to -1; with 12 still standing, set_timer
    // would have left it alone.
    game::set_timer(300);
    EXPECT_EQ(global.tiempo_restante, 300) << "the timed room starts its whole count again";
}

TEST_F(Countdown, ALoadedGameComesBackWithoutACount) {
    // Saved while no count runs. The 37 is set afterwards, so it is the load that has to clear it.
    const std::string record = game::partida_g(0);
    global.tiempo_restante = 37;
    double room = -1;
    ASSERT_EQ(game::partida_c(record, room), 1);
    EXPECT_EQ(global.tiempo_restante, -1);
}

// The timed rooms' counts as the level data starts them.
TEST(CountdownRooms, EachTimedRoomStartsItsCountInTheLevelData) {
    const game::levels::LevelData d =
        game::levels::load_folder(std::filesystem::path(ORVANE_SOURCE_DIR) / "data" / "levels");
    std::map<std::string, int> found;
    for (const auto& [number, room] : d.rooms)
        for (const game::levels::Entry& e : room.entries)
            if (e.word == "timer") found[room.name] = e.numbers[0];
    std::map<std::string, int> listed;
    for (const game::SalaCronometrada& s : game::kSalasCronometradas)
        listed[std::string(s.room)] = s.seconds;
    // Comparing whole maps catches a difference either way: a room with a timer that is not
    // listed, a listed room without one, or unequal seconds.
    EXPECT_EQ(found, listed);
}

TEST(CountdownLint, ACheckpointExitIntoATimedRoomIsNoted) {
    game::levels::LevelData d;
    // Both exits from CuevaPrado4 lead to timed rooms, but only the first carries +cp. The exits
    // back lead to a room without a timer, so exactly one note is expected.
    game::levels::parse_region(
        "room 26 CuevaPrado4\nexit GrutaInfernal1 480 336 +cp\nexit GrutaInfernal2 480 336\n"
        "room 27 GrutaInfernal1\ntimer 300\nexit CuevaPrado4 480 144\n"
        "room 28 GrutaInfernal2\ntimer 300\nexit CuevaPrado4 480 144\n",
        "fixture.txt", d);
    const game::levels::LintReport r = game::levels::lint(d, false);
    int noted = 0;
    for (const auto& n : r.notes) {
        const std::string text = game::levels::describe(n);
        // The lint may note other things about so small a fixture; those are passed over and not
        // counted.
        if (text.find("timed room") == std::string::npos) continue;
        ++noted;
        EXPECT_NE(text.find("CuevaPrado4: the checkpoint exit to GrutaInfernal1"),
                  std::string::npos)
            << text;
    }
    EXPECT_EQ(noted, 1) << "the plain exit into a timed room is no checkpoint";
}

}  // namespace
