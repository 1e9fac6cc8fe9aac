// The settings file config/config and the window marker config/fs: what each line does on
// reading, short and damaged files, the defaults, the round trip, and the console's branch.
#include "state/settings.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/data/base64.hpp"
#include "engine/platform/platform.hpp"
#include "state/global.hpp"
#include "state/state_fixture.hpp"

namespace {

using game::global;

// Tests of reading and writing the settings. The fixture gives each test a fresh save area and
// game state, with only Spanish and English shipped, which matters for the language results below.
class Settings : public testing_support::StateTest {
  protected:
    // A full file with every line as given.
    void write_full(const std::vector<std::string>& texts) {
        write_number_lines("config/config", texts);
    }
    // Eleven valid lines with one replaced. `line` counts from 1 and must stay within 1 to 11,
    // since the index is not checked. The order is music, effects, the two volumes, language,
    // keyboard layout, pad layout, smoothing, connection, view and pad size.
    static std::vector<std::string> full(int line, const std::string& text) {
        std::vector<std::string> t{"1", "1", "0.5", "0.5", "1", "0", "1", "1", "1", "0", "2"};
        t[std::size_t(line - 1)] = text;
        return t;
    }
};

TEST_F(Settings, ReadsAFullFileIntoItsGlobals) {
    write_full({"0", "1", "0.25", "0.6", "1", "1", "2", "1", "0", "1", "2"});
    game::cargar_ajustes();
    EXPECT_EQ(global.musica, 0);
    EXPECT_EQ(global.FX, 1);
    EXPECT_EQ(global.bgvolume, 0.25);
    EXPECT_EQ(global.fxvolume, 0.6);
    EXPECT_EQ(global.lang, 1);
    EXPECT_EQ(global._wasd, 1);
    EXPECT_EQ(global.gpad_config, 2);
    EXPECT_EQ(global.mobile_connection, 0);
    EXPECT_EQ(global.alter_view, 1);
    EXPECT_EQ(global.gps_size_config, 2);
}

// Volumes are limited to 0 to 1 and keep their fraction. The others are rounded and limited: the
// pad layout to 0 to 3, the pad size to 1 to 3, the switches to 0 or 1. The language 7 ends at 1
// here, where no third language is shipped.
TEST_F(Settings, LimitsAndRoundsOutOfRangeValues) {
    const struct {
        int line;
        const char* text;
        // A pointer to a member lets one table reach different fields. It works only for globals
        // held as double.
        double game::Global::*field;
        double expected;
    } cases[] = {
        {3, "1.7", &game::Global::bgvolume, 1},
        {4, "-0.2", &game::Global::fxvolume, 0},
        {7, "2.6", &game::Global::gpad_config, 3},
        // Halves go to the even neighbour.
        {7, "2.5", &game::Global::gpad_config, 2},
        {7, "1.5", &game::Global::gpad_config, 2},
        {10, "0.5", &game::Global::alter_view, 0},
        {11, "2.5", &game::Global::gps_size_config, 2},
        {7, "9", &game::Global::gpad_config, 3},
        {5, "0.4", &game::Global::lang, 0},
        {5, "7", &game::Global::lang, 1},
        {6, "-3", &game::Global::_wasd, 0},
        {9, "0.7", &game::Global::mobile_connection, 1},
        {10, "5", &game::Global::alter_view, 1},
        {11, "0", &game::Global::gps_size_config, 1},
        {11, "8", &game::Global::gps_size_config, 3},
        {1, "0.3", &game::Global::musica, 0},
        {2, "5", &game::Global::FX, 1},
    };
    for (const auto& c : cases) {
        // Each case starts from the declared values, so a result left by the case before cannot
        // pass for this one's.
        global = game::Global{};
        write_full(full(c.line, c.text));
        game::cargar_ajustes();
        EXPECT_EQ(global.*c.field, c.expected) << "line " << c.line << " = " << c.text;
    }
}

TEST_F(Settings, TwoLineFileChangesOnlyMusicAndEffects) {
    // These values differ from what a missing file gives (0.85 for the volumes, 0 for the pad
    // layout). If a short file were treated as a missing one, the checks below would show it.
    global.bgvolume = 0.4;
    global.fxvolume = 0.3;
    global.lang = 0;
    global.gpad_config = 2;
    global.gps_size_config = 1;
    write_number_lines("config/config", {"0", "1"});
    game::cargar_ajustes();
    EXPECT_EQ(global.musica, 0);
    EXPECT_EQ(global.FX, 1);
    EXPECT_EQ(global.bgvolume, 0.4);
    EXPECT_EQ(global.fxvolume, 0.3);
    EXPECT_EQ(global.lang, 0);
    EXPECT_EQ(global.gpad_config, 2);
    EXPECT_EQ(global.gps_size_config, 1);
}

// The file may stop after any setting read so far: the fifth line still counts, and from the sixth
// on the current values stay instead of going to defaults.
TEST_F(Settings, FileEndingAfterTheLanguageKeepsTheRest) {
    global.gpad_config = 2;
    global._wasd = 1;
    write_number_lines("config/config", {"1", "1", "0.5", "0.5", "0"});
    game::cargar_ajustes();
    EXPECT_EQ(global.lang, 0);
    EXPECT_EQ(global._wasd, 1);
    EXPECT_EQ(global.gpad_config, 2);
}

TEST_F(Settings, GarbageLineKeepsTheCurrentValue) {
    global.bgvolume = 0.4;
    global.gpad_config = 2;
    std::vector<std::string> lines;
    for (const auto& t : full(1, "0")) lines.push_back(engine::base64_encode(t));
    lines[2] = "!!not base64!!";
    lines[6] = engine::base64_encode("two");
    ASSERT_TRUE(files().write_lines("config/config", lines));
    game::cargar_ajustes();
    EXPECT_EQ(global.musica, 0);
    EXPECT_EQ(global.bgvolume, 0.4);
    EXPECT_EQ(global.gpad_config, 2);
    EXPECT_EQ(global.fxvolume, 0.5);
    EXPECT_EQ(global.gps_size_config, 2);
}

TEST_F(Settings, DamagedLinesAreReportedInOneLine) {
    std::vector<std::string> lines;
    for (const auto& t : full(1, "0")) lines.push_back(engine::base64_encode(t));
    lines[2] = "!!not base64!!";
    lines[6] = engine::base64_encode("two");
    ASSERT_TRUE(files().write_lines("config/config", lines));
    // Capturing starts just before the read and ends right after it, so the log holds only what
    // the read prints. Two bad lines must give one message with the count in it, not one message
    // each.
    testing::internal::CaptureStderr();
    game::cargar_ajustes();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("config/config is damaged (2 unreadable lines)"), std::string::npos) << log;
}

// What a fuzzer or a stray program can leave in the settings file's place. Each gives the
// defaults at once, with one line saying why; none makes the start wait or fill the memory.
TEST_F(Settings, HostileSettingsFilesGiveTheDefaultsAtOnce) {
    namespace fs = std::filesystem;
    const fs::path file = files().root() / "config/config";
    // Beside the save area and not inside it, so that the link case really points out of it. It
    // needs its own removal at the end.
    const fs::path outside = files().root().string() + "-outside";
    // The cases differ in what a careless read would do: opening a pipe without a writer blocks,
    // and reading the large files whole would fill the memory. An ASSERT inside a lambda leaves
    // only that lambda, so the checks of the case still run after it.
    const struct {
        const char* what;
        std::function<void()> lay_down;
        const char* reason;
    } cases[] = {
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, "not a regular file"},
        {"100 MB of holes",
         [&] {
             // One byte creates the file and truncate then stretches it to 100 MB, which takes
             // almost no disk space where the file system supports holes. The next case writes its
             // bytes for real, as 100 blocks of 1 MB.
             std::ofstream(file).put('\n');
             ASSERT_EQ(::truncate(file.c_str(), 100LL * 1024 * 1024), 0);
         },
         "too large"},
        {"100 MB of line breaks",
         [&] {
             std::ofstream out(file, std::ios::binary);
             const std::string mb(1024 * 1024, '\n');
             for (int i = 0; i < 100; ++i) out << mb;
         },
         "too large"},
        {"a folder", [&] { fs::create_directories(file / "inner"); }, "not a regular file"},
        {"a link out",
         [&] {
             fs::create_directories(outside);
             // The target holds a valid first line, so following the link would succeed. The test
             // wants it refused for being a link.
             std::ofstream(outside / "settings") << engine::base64_encode("0") << '\n';
             fs::create_symlink(outside / "settings", file);
         },
         "not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case leaves another kind of thing under the same name, so it is cleared before the
        // next. For a link this removes the link and not its target.
        fs::remove_all(file);
        fs::create_directories(file.parent_path());
        c.lay_down();
        // Values unlike the defaults, so that 1 and 0.85 below can only have been set by the read.
        global.musica = 0;
        global.bgvolume = 0.1;
        testing::internal::CaptureStderr();
        game::cargar_ajustes();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(global.musica, 1);
        EXPECT_EQ(global.bgvolume, 0.85);
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_NE(log.find(std::string("config/config is ") + c.reason), std::string::npos) << log;
    }
    fs::remove_all(file);
    fs::remove_all(outside);
}

// A first start has no file yet. It takes the defaults like a damaged file does, but without a
// message.
TEST_F(Settings, MissingFileIsNoDamageAndSaysNothing) {
    testing::internal::CaptureStderr();
    game::cargar_ajustes();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(Settings, SmoothingIsOffAfterEveryRead) {
    write_full(full(8, "1"));
    game::cargar_ajustes();
    EXPECT_EQ(global.smooth_enabled, 0);
    files().remove("config/config");
    global.smooth_enabled = 1;
    game::cargar_ajustes();
    EXPECT_EQ(global.smooth_enabled, 0);
}

// All values are set away from the defaults first. Sound, volumes, pad layout and `qcontrol` are
// reset, while the language and the pad size stay as they were, so a choice made before the file
// exists is not lost.
TEST_F(Settings, MissingFileGivesTheDefaultsAndKeepsLanguageAndPadSize) {
    global.musica = global.FX = 0;
    global.bgvolume = global.fxvolume = 0.1;
    global.gpad_config = 3;
    global.qcontrol = 1;
    global.lang = 0;
    global.gps_size_config = 1;
    game::cargar_ajustes();
    EXPECT_EQ(global.musica, 1);
    EXPECT_EQ(global.FX, 1);
    EXPECT_EQ(global.bgvolume, 0.85);
    EXPECT_EQ(global.fxvolume, 0.85);
    EXPECT_EQ(global.gpad_config, 0);
    EXPECT_EQ(global.qcontrol, 0);
    EXPECT_EQ(global.lang, 0);
    EXPECT_EQ(global.gps_size_config, 1);
}

TEST_F(Settings, LanguageWhoseTextsAreNotShippedFallsBackToEnglish) {
    write_full(full(5, "2"));  // Japanese: no Lang/jp here
    game::cargar_ajustes();
    EXPECT_EQ(global.lang, 1);
    // Shipping the third language is the only change between the two reads. The same file then
    // gives 2 instead of 1, so the fallback depends on the folder and leaves the file alone.
    ship_languages({"es", "en", "jp"});
    game::cargar_ajustes();
    EXPECT_EQ(global.lang, 2);
}

TEST_F(Settings, ConsoleKeepsLanguageAndLayoutButReadsThePadLayout) {
    // Must come before the read, which branches on the system. The fixture's destructor ends the
    // pretence, so later tests are not affected.
    game::pretend_system_for_tests(game::OsKind::XboxOne, game::DeviceKind::Console);
    global.lang = 0;
    global._wasd = 0;
    // The file asks for language 1, layout 1 and pad layout 3. Only the last arrives; the first
    // two keep the 0 set above.
    write_full({"1", "1", "0.5", "0.5", "1", "1", "3", "0", "1", "0", "3"});
    game::cargar_ajustes();
    EXPECT_EQ(global.lang, 0);
    EXPECT_EQ(global._wasd, 0);
    EXPECT_EQ(global.gpad_config, 3);
}

TEST_F(Settings, WrittenSettingsReadBack) {
    global.musica = 0;
    global.FX = 1;
    global.bgvolume = 0.35;
    global.fxvolume = 0.05;
    global.lang = 0;
    global._wasd = 1;
    global.gpad_config = 2;
    global.mobile_connection = 0;
    global.alter_view = 1;
    global.gps_size_config = 2;
    ASSERT_TRUE(game::guardar_ajustes());
    const auto lines = files().read_lines("config/config");
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->size(), 11u);
    // Checks the text itself: 0.35 has to be written as that short decimal and not with the digits
    // of its nearest double. Reading it back then gives the same double, so the comparisons below
    // can be exact.
    EXPECT_EQ(engine::base64_decode((*lines)[2]), "0.35");
    EXPECT_EQ(engine::base64_decode((*lines)[0]), "0");
    const auto written = global;
    // Wiped between writing and reading, so that equal values can only have come from the file.
    global = game::Global{};
    game::cargar_ajustes();
    EXPECT_EQ(global.musica, written.musica);
    EXPECT_EQ(global.bgvolume, written.bgvolume);
    EXPECT_EQ(global.fxvolume, written.fxvolume);
    EXPECT_EQ(global.lang, written.lang);
    EXPECT_EQ(global._wasd, written._wasd);
    EXPECT_EQ(global.gpad_config, written.gpad_config);
    EXPECT_EQ(global.mobile_connection, written.mobile_connection);
    EXPECT_EQ(global.alter_view, written.alter_view);
    EXPECT_EQ(global.gps_size_config, written.gps_size_config);
}

TEST_F(Settings, WindowMarkerAsksForAWindowAndItsAbsenceForFullScreen) {
    // What counts is whether the marker exists: none means full screen. Full screen is applied
    // first so that the second call has a state to change back.
    EXPECT_FALSE(game::ventana_pedida());
    game::aplicar_modo_ventana();
    EXPECT_TRUE(rt().platform().fullscreen());
    ASSERT_TRUE(files().write_file("config/fs", engine::base64_encode("256")));
    EXPECT_TRUE(game::ventana_pedida());
    game::aplicar_modo_ventana();
    EXPECT_FALSE(rt().platform().fullscreen());
}

}  // namespace
