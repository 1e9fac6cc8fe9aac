// Gamepad map files and the one-line base64 JSON files behind them: a good pair replaces the
// defaults, every kind of damaged pair leaves them, and json_fixing's comma repair.
#include "state/gamepad_maps.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "engine/data/base64.hpp"
#include "state/game_state.hpp"
#include "state/global.hpp"
#include "state/state_fixture.hpp"

namespace {

using game::global;
using nlohmann::json;

// The tests put pairs of map files on disk, load them with cargar_mapas_gamepad and look at what
// global.keyjoy (action to button) and global.keyjoyR (button text to action) hold afterwards.
// Pairs come either from store, which writes whatever two objects it is given, or from
// guardar_mapas_gamepad, which saves the globals. Because the globals are shared state, a test
// that changes them before loading calls inic_globals in between; otherwise it could read back its
// own leftovers. Tests that capture stderr also check what the load says.
class GamepadMaps : public testing_support::StateTest {
  protected:
    GamepadMaps() { game::inic_globals(); }
    static json map0() {
        return json{{"jk_pausa", 8}, {"jk_prepag", 5}, {"jk_avpag", 6},   {"jk_cambio", 4},
                    {"jk_menu", 3},  {"jk_atacar", 1}, {"jk_aceptar", 2}, {"jk_info", 9}};
    }
    // Turns action-to-button into button-to-action with the button as decimal text, so jk_pausa: 8
    // becomes "8": "jk_pausa". get<int>() cuts fractions and throws on a text value. Two actions
    // on one button collapse into one entry, the later action in key order winning.
    static json mirror(const json& m0) {
        json m1 = json::object();
        for (const auto& [action, button] : m0.items())
            m1[std::to_string(button.get<int>())] = action;
        return m1;
    }
    // Writes each file by itself instead of going through guardar_mapas_gamepad, so two maps that
    // contradict each other can reach the disk. A failed ASSERT here leaves this helper, not the
    // calling test.
    void store(const json& m0, const json& m1) {
        ASSERT_TRUE(game::vek_map_save_file(game::json_fixing(m0), game::kGamepadMap0));
        ASSERT_TRUE(game::vek_map_save_file(game::json_fixing(m1), game::kGamepadMap1));
    }
    // Compares both maps whole, so a load that replaced one direction and kept the other fails
    // too.
    void expect_defaults() {
        const auto d = game::mapas_gamepad_por_defecto();
        EXPECT_EQ(global.keyjoy, d.keyjoy);
        EXPECT_EQ(global.keyjoyR, d.keyjoyR);
    }
};

TEST_F(GamepadMaps, GoodPairWrittenBySaveFileReadsBack) {
    store(map0(), mirror(map0()));
    game::cargar_mapas_gamepad();
    EXPECT_EQ(global.keyjoy.at("jk_pausa"), 8);
    EXPECT_EQ(global.keyjoyR.at("8"), "jk_pausa");
    // map0 uses buttons 1 to 6, 8 and 9; an entry for "10" could only be left from before the
    // load, which must replace the map, not merge into it.
    EXPECT_EQ(global.keyjoyR.count("10"), 0u);
    EXPECT_EQ(global.keyjoy.size(), 8u);
}

TEST_F(GamepadMaps, GlobalsWrittenByTheMappingScreenReadBack) {
    // A button change touches both directions: jk_info goes to 12, "9" leaves the reverse map and
    // "12" enters it. Skipping one of these steps would save a pair that disagrees with itself.
    global.keyjoy["jk_info"] = 12;
    global.keyjoyR.erase("9");
    global.keyjoyR["12"] = "jk_info";
    const auto written = global.keyjoy;
    ASSERT_TRUE(game::guardar_mapas_gamepad());
    game::inic_globals();
    game::cargar_mapas_gamepad();
    EXPECT_EQ(global.keyjoy, written);
}

TEST_F(GamepadMaps, ButtonsStoredAsTextAreAccepted) {
    json m0 = map0();
    m0["jk_menu"] = "3";
    // The mirror is made from map0() and not from m0, because mirror would throw on the text "3".
    store(m0, mirror(map0()));
    game::cargar_mapas_gamepad();
    EXPECT_EQ(global.keyjoy.at("jk_pausa"), 8);
    EXPECT_EQ(global.keyjoy.at("jk_menu"), 3);
}

TEST_F(GamepadMaps, DamagedPairsKeepTheDefaults) {
    const json good0 = map0();
    const json good1 = mirror(good0);
    json dup = good0;
    // jk_info now shares button 8 with jk_pausa, so mirror(dup) has seven entries for eight
    // actions.
    dup["jk_info"] = 8;
    json missing_action = good0;
    missing_action.erase("jk_menu");
    json extra_action = good0;
    extra_action["jk_extra"] = 20;
    json fraction = good0;
    // Cut to a whole number, 9.5 would be 9 and agree with good1, so the fraction itself has to be
    // noticed.
    fraction["jk_info"] = 9.5;
    json zero = good0;
    zero["jk_info"] = 0;
    json wrong_mirror = good1;
    wrong_mirror["8"] = "jk_menu";
    json short_mirror = good1;
    short_mirror.erase("9");
    json long_mirror = good1;
    // The extra entry names a real action, so the mirror is wrong by having nine buttons against
    // eight actions.
    long_mirror["30"] = "jk_info";
    json bool_button = good0;
    bool_button["jk_info"] = true;
    const struct {
        const char* what;
        json m0, m1;
    } cases[] = {
        {"duplicate buttons", dup, mirror(dup)},
        {"an action missing", missing_action, mirror(missing_action)},
        {"an unknown action", extra_action, mirror(extra_action)},
        {"a fractional button", fraction, good1},
        {"button zero", zero, good1},
        {"a button that is not a number", bool_button, good1},
        {"a mirror naming the wrong action", good0, wrong_mirror},
        {"a mirror missing a button", good0, short_mirror},
        {"a mirror with an extra button", good0, long_mirror},
        {"map1 not an object", good0, json::array({1, 2})},
    };
    for (const auto& c : cases) {
        // Starts each case from the defaults, so a pair wrongly accepted in one case does not
        // carry over into the next.
        game::inic_globals();
        store(c.m0, c.m1);
        game::cargar_mapas_gamepad();
        SCOPED_TRACE(c.what);
        expect_defaults();
    }
}

TEST_F(GamepadMaps, DamagedOrMissingFilesKeepTheDefaults) {
    store(map0(), mirror(map0()));
    ASSERT_TRUE(files().write_file(game::kGamepadMap1, "%%% not base64"));
    game::cargar_mapas_gamepad();
    expect_defaults();

    store(map0(), mirror(map0()));
    // This is valid base64 around JSON that breaks off inside a text: decoding succeeds and the
    // parse has to fail.
    ASSERT_TRUE(files().write_file(game::kGamepadMap1, engine::base64_encode("{\"8\": \"jk_")));
    game::cargar_mapas_gamepad();
    expect_defaults();

    store(map0(), mirror(map0()));
    ASSERT_TRUE(files().remove(game::kGamepadMap0));
    game::cargar_mapas_gamepad();
    expect_defaults();
}

// What a save cut short between its two renames leaves: the new map0 beside the old map1. The
// pair that was in place before the save comes back, in the globals and on disk.
TEST_F(GamepadMaps, SaveCutShortBetweenTheRenamesGivesTheOldPairBack) {
    global.keyjoy = map0().get<game::MapaAcciones>();
    global.keyjoyR = mirror(map0()).get<game::MapaBotones>();
    ASSERT_TRUE(game::guardar_mapas_gamepad());
    const auto old_map1 = files().read_file(game::kGamepadMap1);
    const auto old = global.keyjoy;
    global.keyjoy["jk_info"] = 12;
    global.keyjoyR.erase("9");
    global.keyjoyR["12"] = "jk_info";
    ASSERT_TRUE(game::guardar_mapas_gamepad());
    // Disk now holds map0 with jk_info on 12 beside a map1 that still lists "9", the state between
    // the two renames.
    ASSERT_TRUE(files().write_file(game::kGamepadMap1, *old_map1));

    game::inic_globals();
    testing::internal::CaptureStderr();
    game::cargar_mapas_gamepad();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(global.keyjoy, old);
    EXPECT_NE(log.find("do not match; the last complete pair is used"), std::string::npos) << log;
    game::inic_globals();
    testing::internal::CaptureStderr();
    game::cargar_mapas_gamepad();  // the pair in place matches again: nothing to say
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(global.keyjoy, old);
}

// A save that fails at any of its writes before the renames leaves the pair in place alone and
// no temporary file behind.
TEST_F(GamepadMaps, SaveFailingBeforeTheRenamesLeavesTheOldPair) {
    global.keyjoy = map0().get<game::MapaAcciones>();
    global.keyjoyR = mirror(map0()).get<game::MapaBotones>();
    ASSERT_TRUE(game::guardar_mapas_gamepad());
    const auto old = global.keyjoy;
    for (int failing = 1; failing <= 4; ++failing) {
        SCOPED_TRACE(failing);
        ASSERT_TRUE(game::guardar_mapas_gamepad());  // the kept pair exists from here on
        int writes = 0;
        // The hook refuses the rename whose number equals `failing`: with 3, two go through and
        // the third fails. It refers to the local `writes`, so it is taken out again before the
        // iteration ends.
        files().set_before_rename([&] { return ++writes != failing; });
        global.keyjoy["jk_info"] = 12;
        global.keyjoyR.erase("9");
        global.keyjoyR["12"] = "jk_info";
        EXPECT_FALSE(game::guardar_mapas_gamepad());
        files().set_before_rename(nullptr);
        // The globals still hold the change that was not saved; without this reset the comparison
        // below would not show what the disk holds.
        game::inic_globals();
        game::cargar_mapas_gamepad();
        EXPECT_EQ(global.keyjoy, old);
        EXPECT_EQ(files().list("gamepad"),
                  (std::vector<std::string>{"map0", "map0.last", "map1", "map1.last"}));
        EXPECT_EQ(files().remove_stale_temporaries(), 0);
    }
}

TEST_F(GamepadMaps, OneBrokenFileIsNamedInOneLine) {
    namespace fs = std::filesystem;
    const struct {
        const char* what;
        std::function<void()> damage;
        const char* said;
    } cases[] = {
        {"map1 missing", [&] { files().remove(game::kGamepadMap1); }, "gamepad/map1 is missing"},
        {"map0 not base64", [&] { files().write_file(game::kGamepadMap0, "%%"); },
         "gamepad/map0 is damaged"},
        {"map0 a pipe",
         [&] {
             // mkfifo fails on a name that exists, so the file goes first. Opening a pipe for
             // reading blocks while nobody writes to it, so a load that simply opened map0 would
             // hang here.
             files().remove(game::kGamepadMap0);
             ASSERT_EQ(::mkfifo((files().root() / game::kGamepadMap0).c_str(), 0644), 0);
         },
         "gamepad/map0 is not a regular file"},
        {"map1 too large",
         [&] {
             files().write_file(game::kGamepadMap1, "x");
             // Grows the one-byte file to 50 MiB by setting its length, without writing that much
             // data from the test.
             fs::resize_file(files().root() / game::kGamepadMap1, 50 * 1024 * 1024);
         },
         "gamepad/map1 is too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the whole directory, since the case before may have left a pipe or a huge file
        // there.
        fs::remove_all(files().root() / "gamepad");
        store(map0(), mirror(map0()));
        c.damage();
        game::inic_globals();
        testing::internal::CaptureStderr();
        game::cargar_mapas_gamepad();
        const std::string log = testing::internal::GetCapturedStderr();
        expect_defaults();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_NE(log.find(std::string(c.said) + "; the default maps are used"), std::string::npos)
            << log;
    }
}

TEST_F(GamepadMaps, OlderProtectedMapsAreLeftInPlace) {
    ASSERT_TRUE(files().write_file("jk_map0", "opaque"));
    ASSERT_TRUE(files().write_file("jk_map1", "opaque"));
    store(map0(), mirror(map0()));
    game::cargar_mapas_gamepad();
    EXPECT_TRUE(files().exists("jk_map0"));
    EXPECT_TRUE(files().exists("jk_map1"));
    EXPECT_EQ(global.keyjoy.at("jk_pausa"), 8);
}

TEST_F(GamepadMaps, ConsoleReadsNoMapFiles) {
    game::pretend_system_for_tests(game::OsKind::XboxOne, game::DeviceKind::Console);
    // The same pair loads in the first test, so damage cannot be the reason the defaults stay.
    store(map0(), mirror(map0()));
    game::cargar_mapas_gamepad();
    expect_defaults();
}

TEST_F(GamepadMaps, OneLineFileHoldsBase64WithoutALineBreak) {
    const std::string text = game::json_fixing(json{{"a", 1}, {"b", "x"}});
    ASSERT_TRUE(game::vek_map_save_file(text, "gamepad/map0"));
    const auto bytes = files().read_file("gamepad/map0");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, engine::base64_encode(text));
    EXPECT_EQ(bytes->find('\n'), std::string::npos);
    EXPECT_EQ(game::vek_map_load_file("gamepad/map0"), (json{{"a", 1}, {"b", "x"}}));
}

TEST_F(GamepadMaps, LoadFileStopsAtZeroByteOrLineBreakAndRefusesNonObjects) {
    const std::string b64 = engine::base64_encode("{\"k\": 2}");
    // The zero byte is added as a one-character string because a literal with "\0" in it would end
    // there and lose the junk.
    ASSERT_TRUE(files().write_file("z", b64 + std::string(1, '\0') + "junk"));
    EXPECT_EQ(game::vek_map_load_file("z"), (json{{"k", 2}}));
    ASSERT_TRUE(files().write_file("n", b64 + "\r\nmore"));
    EXPECT_EQ(game::vek_map_load_file("n"), (json{{"k", 2}}));
    // Valid base64 and valid JSON, yet refused because the top level is an array.
    ASSERT_TRUE(files().write_file("a", engine::base64_encode("[1, 2]")));
    EXPECT_EQ(game::vek_map_load_file("a"), std::nullopt);
    EXPECT_EQ(game::vek_map_load_file("missing"), std::nullopt);
}

TEST(JsonFixing, SeparatesMembersWithCommaBlankAndRepairsDecimalCommas) {
    EXPECT_EQ(game::json_fixing(json{{"a", 1}, {"b", 2.5}}), "{\"a\":1, \"b\":2.5}");
    // A comma between two digits looks like a decimal comma; here it must stay a separator and
    // gain its blank.
    EXPECT_EQ(game::json_fixing(json{{"l", json::array({1, 2})}}), "{\"l\":[1, 2]}");
    EXPECT_EQ(game::json_fixing(json::object()), "{}");
    // Texts keep their commas; only a comma that can be a decimal one is repaired.
    EXPECT_EQ(game::json_fixing(json{{"t", "a,b, c"}}), "{\"t\":\"a,b, c\"}");
    // An escaped quote does not end the text, so the comma in x,y is still inside it and gets no
    // blank.
    EXPECT_EQ(game::json_fixing(json{{"q", "say \"x,y\""}}), "{\"q\":\"say \\\"x,y\\\"\"}");
}

}  // namespace
