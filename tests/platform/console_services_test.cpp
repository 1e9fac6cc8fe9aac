// The console routines against a recording console: each statistics kind's event and fields,
// the play session's start and end, the room's monster count sent once at the room's end, the
// presence that is not told twice, and that nothing is told without a signed-in user.
#include "platform/console_services.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime_fixture.hpp"
#include "platform/console_fake.hpp"
#include "state/game_state.hpp"
#include "state/global.hpp"
#include "state/resizer.hpp"
#include "state/system.hpp"

namespace {

using game::global;
using game::StatField;
using Fields = std::vector<StatField>;
using Console = testing_support::RecordingConsole;

// Fixture with one player signed in on pad 3 of the recording console. The tests change `global`
// and `console` and then read back what the console was sent.
class ConsoleStats : public testing_support::RuntimeTest {
  protected:
    // `active_user` has to name the pad that was signed in, here 3, or nothing is told and the
    // event tests fail. The user id "user-3" and the "G" expected among each event's fields come
    // from this set-up. Room 1 exists only as a place to go to, so that room 0 can end.
    ConsoleStats() {
        game::global = game::Global{};
        game::carga();
        add_room(0);
        add_room(1);
        rt().start(0);
        console.sign_in(3, 0);
        global.active_user = 3;
        global.guid_str = "G";
    }
    // `global` outlives the fixture, so it is reset for whatever test runs next in the same
    // program.
    ~ConsoleStats() override { game::global = game::Global{}; }

    Console console;
};

TEST_F(ConsoleStats, ProgressSendsGameProgressThenGameStatus) {
    // GameStatus carries these values between the guid and vip_progress(): 12, two ones, then 4
    // and 900.
    global.hacer = 12;
    global.modopain = 1;
    global.puzzle[264] = 1;
    global.nmuertes = 4;
    global.tiempo_jugado = 900;
    game::xbox_send_stat(2);
    ASSERT_EQ(console.event_names(), (std::vector<std::string>{"GameProgress", "GameStatus"}));
    EXPECT_EQ(console.events[0].user, "user-3");
    EXPECT_EQ(console.events[0].fields.size(), 2u);
    EXPECT_EQ(console.events[0].fields[0], StatField{"G"});
    EXPECT_EQ(console.events[1].fields,
              (Fields{"G", 12.0, 1.0, 1.0, 4.0, 900.0, game::vip_progress()}));
}

TEST_F(ConsoleStats, EachKindSendsItsEventWithItsFieldsInOrder) {
    global.modopain = 1;
    global.nmuertes = 7;
    // The first five members are the arguments of xbox_send_stat in call order. `lugar` is not an
    // argument: the loop puts it in `global`.
    struct Case {
        int kind;
        double section, item, amount, total, lugar;
        const char* event;
        Fields fields;
    };
    // Kinds 2, 6 and 7 are left out because they don't fit one call to one event: 2 sends two
    // events, and 6 and 7 depend on whether a session is open. In the first row section 2 comes
    // out as the first field, item 8 as the sixth and amount 5 as the last.
    const Case cases[] = {
        {0, 2, 8, 5, 0, 0, "ItemAcquired", {2.0, "G", "", 0.0, 0.0, 8.0, 0.0, 0.0, 0.0, 0.0, 5.0}},
        {1, 1, 0, 0, 0, 0, "MonsterDefeated", {"G", 1.0, 1.0}},
        {3, 0, 0, 0, 0, 0, "PlayerDead", {"G", 7.0}},
        {4, 10, 0, 6, 0, 0, "ItemUsed", {10.0, "G", "", 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 6.0}},
        {5, 1, 4, 20, 38, 0, "StatueUnlocked", {"G", 1.0, 4.0, 20.0, 38.0}},
        {8, 0, 0, 0, 0, 0, "PlayerSessionPause", {"G", ""}},
        {9, 0, 0, 0, 0, 0, "PlayerSessionResume", {"G", "", 0.0, 1.0}},
        {10, 0, 0, 0, 0, 0, "PuzzleSolved", {0.0, "G", "", 0.0, 1.0, 0.0}},
        {11, 0, 0, 0, 0, 0, "HoleFalling", {"G"}},
        {12, 0, 0, 0, 0, 5, "PlaceChange", {"G", "PL5"}},
        {12, 0, 0, 0, 0, 0, "PlaceChange", {"G", "PL0"}},
        {12, 0, 0, 0, 0, -3, "PlaceChange", {"G", "PLS3"}},
        {13, 5, 0, 0, 0, 0, "MonsterDefeated", {"G", 0.0, 5.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        console.events.clear();
        // Only the kind 12 rows use this: 5 gives "PL5", 0 still counts as not negative and gives
        // "PL0", and -3 gives "PLS3", with an S in place of the minus sign.
        global.lugar = c.lugar;
        game::xbox_send_stat(c.kind, c.section, c.item, c.amount, c.total);
        // An ASSERT, because the lines below index events[0].
        ASSERT_EQ(console.events.size(), 1u);
        EXPECT_EQ(console.events[0].name, c.event);
        EXPECT_EQ(console.events[0].fields, c.fields);
        EXPECT_EQ(console.events[0].user, "user-3");
    }
    console.events.clear();
    // -1 and 14 are the nearest values on either side of the valid range, 99 one far outside it.
    for (int kind : {-1, 14, 99}) game::xbox_send_stat(kind, 1, 1, 1, 1);
    EXPECT_TRUE(console.events.empty()) << "kinds outside 0..13 send nothing";
}

TEST_F(ConsoleStats, ASessionStartsOnceAndEndsOnlyWhenOpen) {
    global.modopain = 0;
    game::xbox_send_stat(7, 1);
    EXPECT_TRUE(console.events.empty()) << "no session to end";
    // Two starts leave one event. The session counts as open once updateStatusX is 1, and a start
    // while it is open sends nothing.
    game::xbox_send_stat(6);
    game::xbox_send_stat(6);
    ASSERT_EQ(console.event_names(), std::vector<std::string>{"PlayerSessionStart"});
    EXPECT_EQ(console.events[0].fields, (Fields{"G", "", 0.0, 0.0}));
    EXPECT_EQ(global.updateStatusX, 1);
    EXPECT_EQ(global.updateStatusPaused, 1);
    // The section argument 1 arrives as the last field of the end event. The second call finds the
    // session already closed, so the total stays at two events: one start and one end.
    game::xbox_send_stat(7, 1);
    game::xbox_send_stat(7, 1);
    ASSERT_EQ(console.events.size(), 2u);
    EXPECT_EQ(console.events[1].name, "PlayerSessionEnd");
    EXPECT_EQ(console.events[1].fields, (Fields{"G", "", 0.0, 0.0, 1.0}));
    EXPECT_EQ(global.updateStatusX, 0);
}

TEST_F(ConsoleStats, FiveOrdinaryKillsAreOneCountAtTheRoomsEndAndABossIsToldAtOnce) {
    // Ordinary kills are added up on this instance, in `monsters_defeat`, so it has to exist
    // before the first kill.
    rt().create<game::Resizer>(0, 0);
    for (int i = 0; i < 5; ++i) game::xbox_send_stat(1, 0);
    EXPECT_TRUE(console.events.empty()) << "ordinary monsters wait for the room's end";
    // Section 1 marks a boss and section 0 an ordinary monster. The boss goes out alone with count
    // 1 and is not added to the five that wait.
    game::xbox_send_stat(1, 1);
    ASSERT_EQ(console.events.size(), 1u);
    EXPECT_EQ(console.events[0].fields, (Fields{"G", 1.0, 1.0}));
    console.events.clear();
    // Leaving room 0 is what sends the waiting count. The frame lets the room change run before
    // the events are read.
    rt().goto_room(1);
    frames(1);
    ASSERT_EQ(console.events.size(), 1u);
    EXPECT_EQ(console.events[0].name, "MonsterDefeated");
    EXPECT_EQ(console.events[0].fields, (Fields{"G", 0.0, 5.0}));
    // A new counter for room 1, where nothing is killed before the room ends, so the event list
    // keeps its size of one.
    rt().create<game::Resizer>(0, 0);
    rt().goto_room(0);
    frames(1);
    EXPECT_EQ(console.events.size(), 1u) << "a room without kills sends no count";
}

TEST_F(ConsoleStats, NothingIsToldOrCountedWithoutASignedInUserOnTheConsole) {
    // The reference is kept so that the loop can read the kill counter directly.
    auto& resizer = rt().create<game::Resizer>(0, 0);
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas can't capture: the console is handed in, while
        // `global` is reachable without a capture.
        void (*arrange)(Console&);
    };
    const Case cases[] = {
        {"no active user", [](Console&) { global.active_user = -1; }},
        {"signed out", [](Console& c) { c.signed_in_users.clear(); }},
        {"off the console",
         [](Console&) {
             game::pretend_system_for_tests(game::OsKind::Linux, game::DeviceKind::Desktop);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange(console);
        // Section 0 makes kind 1 an ordinary kill, which would raise `monsters_defeat` if the
        // check for a signed-in user came after the counting.
        for (int kind = 0; kind <= 13; ++kind) game::xbox_send_stat(kind, 0, 1, 1, 1);
        EXPECT_TRUE(console.events.empty());
        EXPECT_EQ(resizer.monsters_defeat, 0) << "kills meanwhile are not kept for later";
        EXPECT_EQ(global.updateStatusX, 0);
        // Back to a signed-in user on the console for the next case.
        console.sign_in(3, 0);
        global.active_user = 3;
        game::pretend_system_for_tests(game::OsKind::XboxOne, game::DeviceKind::Console);
    }
}

TEST_F(ConsoleStats, APresenceIsToldOnceAndAnEmptyOneOnlyRemembered) {
    // The second call is silent because the text equals `latest_rich`. The empty text is stored
    // but not told, so the third "DungeonExplore" differs from the stored one and is told again:
    // four calls, two presences.
    game::xbox_set_string("DungeonExplore");
    game::xbox_set_string("DungeonExplore");
    game::xbox_set_string("");
    EXPECT_EQ(global.latest_rich, "");
    game::xbox_set_string("DungeonExplore");
    const std::vector<std::pair<double, std::string>> told{{3, "DungeonExplore"},
                                                           {3, "DungeonExplore"}};
    EXPECT_EQ(console.presences, told);
    EXPECT_EQ(global.latest_rich, "DungeonExplore");
    // Without a user the text is not even remembered. Storing it would make a later call with the
    // same text look like a repeat.
    global.active_user = -1;
    game::xbox_set_string("MuseumVisit");
    EXPECT_EQ(console.presences.size(), 2u) << "nobody to tell";
    EXPECT_EQ(global.latest_rich, "DungeonExplore");
}

TEST_F(ConsoleStats, SessionIdsComeFromTheConsoleOnly) {
    // Each call asks for a new id, so two calls in a row never share one here.
    EXPECT_EQ(game::xbox_get_id(), "session-1");
    EXPECT_EQ(game::xbox_get_id(), "session-2");
    game::pretend_system_for_tests(game::OsKind::Linux, game::DeviceKind::Desktop);
    EXPECT_EQ(game::xbox_get_id(), "");
}

TEST_F(ConsoleStats, TheDefaultServicesHaveNobodySignedIn) {
    // A null pointer selects the default services, which have no user on any pad. Kind 6 therefore
    // opens no session and updateStatusX stays 0.
    game::set_console_services(nullptr);
    game::xbox_send_stat(6);
    EXPECT_EQ(global.updateStatusX, 0);
    EXPECT_EQ(game::xbox_get_id(), "");
    EXPECT_EQ(game::console_services().user_of_pad(0), game::kNoUser);
    // Puts the recording console back, so that the fixture is torn down with the services it was
    // set up with.
    game::set_console_services(&console);
}

TEST_F(ConsoleStats, TheProgressFigureWeighsGloryModeAbove) {
    // The results are cut, not rounded: 0.65 * 99 is 64.35 and gives 64, and 65 + 0.35 * 99 is
    // 99.65 and gives 99, where rounding would give 100.
    global.hacer = 2 + 41;  // the whole story at full weight: 100 before the weighting
    global.modopain = 0;
    EXPECT_EQ(game::get_gameprogress(), 64) << "floor(0.65 * 99)";
    global.modopain = 1;
    EXPECT_EQ(game::get_gameprogress(), 99) << "floor(65 + 0.35 * 99)";
}

}  // namespace
