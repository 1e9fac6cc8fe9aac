// The start-up's folders and the screenshot folder: created when missing, never emptied, and
// the running number continues after the pictures already there.
#include "platform/save_folders.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "startup/boot.hpp"
#include "state/global.hpp"
#include "state/state_fixture.hpp"

namespace {

using game::global;

// Runs the two folder steps of the start-up on a save area and checks what they create, keep and
// report, and how a picture's name is read as a number. crear_carpetas returns whether its folders
// are usable, while preparar_capturas leaves its result in global.scrn_numSB, the next free
// picture number. Most cases use the fixture's area; the last one needs an area that can't be made
// and so opens a runtime of its own.
class SaveFolders : public testing_support::StateTest {};

TEST_F(SaveFolders, FirstStartCreatesEveryFolder) {
    EXPECT_TRUE(game::crear_carpetas());
    for (const char* dir :
         {"saved", "saved/slot1", "saved/slot2", "saved/slot3", "config", "gamepad", "tarnosys"})
        EXPECT_TRUE(files().dir_exists(dir)) << dir;
}

TEST_F(SaveFolders, ExistingFoldersKeepTheirFiles) {
    ASSERT_TRUE(files().write_file("saved/slot2/data", "kept"));
    EXPECT_TRUE(game::crear_carpetas());
    EXPECT_EQ(files().read_file("saved/slot2/data"), "kept");
}

TEST_F(SaveFolders, ConsoleHasNoGamepadFolder) {
    game::pretend_system_for_tests(game::OsKind::XboxOne, game::DeviceKind::Console);
    EXPECT_TRUE(game::crear_carpetas());
    // Leaving out gamepad doesn't count as a failure: the call above still returns true.
    EXPECT_FALSE(files().dir_exists("gamepad"));
    EXPECT_TRUE(files().dir_exists("tarnosys"));
}

TEST_F(SaveFolders, ScreenshotsAreKeptAndTheCounterContinuesAfterThem) {
    ASSERT_TRUE(files().write_file("Screenshots/TARNO_3.png", "picture"));
    ASSERT_TRUE(files().write_file("Screenshots/TARNO_1.png", "picture"));
    ASSERT_TRUE(files().write_file("Screenshots/notes.txt", "mine"));
    game::preparar_capturas();
    EXPECT_EQ(files().read_file("Screenshots/TARNO_3.png"), "picture");
    EXPECT_TRUE(files().exists("Screenshots/notes.txt"));
    // One past the highest number, 3 + 1 = 4. Counting the two pictures would give 2, a name still
    // free but lower than one in use.
    EXPECT_EQ(global.scrn_numSB, 4);
}

TEST_F(SaveFolders, MissingScreenshotFolderIsCreatedAndCountingStartsAtZero) {
    // A value left from before, so the 0 below has to come from the call.
    global.scrn_numSB = 9;
    game::preparar_capturas();
    EXPECT_TRUE(files().dir_exists("Screenshots"));
    EXPECT_EQ(global.scrn_numSB, 0);
}

// The whole name has to match, including upper and lower case. A sign, a letter among the digits
// or an ending after .png gives no number, and neither does a run of eleven digits.
TEST(ScreenshotNames, OnlyTarnoNumberPngCounts) {
    const struct {
        const char* name;
        std::optional<double> n;
    } cases[] = {{"TARNO_0.png", 0},
                 {"TARNO_12.png", 12},
                 {"TARNO_.png", std::nullopt},
                 {"TARNO_1a.png", std::nullopt},
                 {"TARNO_-1.png", std::nullopt},
                 {"TARNO_3.PNG", std::nullopt},
                 {"tarno_3.png", std::nullopt},
                 {"TARNO_3.png.bak", std::nullopt},
                 {"TARNO_99999999999.png", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(game::numero_captura(c.name), c.n) << c.name;
}

// Folders that stand as links out of the area are not used, and the message says so rather than
// that they could not be created.
TEST_F(SaveFolders, FolderThatIsALinkOutIsNamedAsALink) {
    namespace fs = std::filesystem;
    // A sibling of the area's root, not a folder in it, so both links below lead out of the area.
    const fs::path outside = files().root().string() + "-outside";
    fs::create_directories(outside);
    fs::create_directory_symlink(outside, files().root() / "saved");
    fs::create_directory_symlink(outside, files().root() / "Screenshots");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(game::crear_carpetas());
    game::preparar_capturas();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("the folder saved is a link"), std::string::npos) << log;
    EXPECT_NE(log.find("the folder Screenshots is a link"), std::string::npos) << log;
    EXPECT_EQ(log.find("saved could not be created"), std::string::npos) << log;
    // Had the link been followed, slot1 to slot3 would have been created in here.
    EXPECT_TRUE(fs::is_empty(outside));
    // The refused link makes the result false but doesn't stop the other folders from being made.
    EXPECT_TRUE(files().dir_exists("config"));
    // It lies beside the area, so the test has to remove it itself.
    fs::remove_all(outside);
}

// A save folder that cannot be made is said once, when the area is opened, and not again for
// each folder the start-up would make in it.
TEST(SaveFoldersUnusable, AreaThatCannotBeMadeIsReportedOnce) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time from sharing this path.
    const fs::path blocker =
        fs::temp_directory_path() / ("orvane-blocker-" + std::to_string(::getpid()));
    // The unnamed stream closes at the end of the statement. A plain file can't hold a folder, so
    // creating blocker/area fails whatever rights the user has.
    std::ofstream(blocker) << "a file where the folder would go";
    testing::internal::CaptureStderr();
    {
        // The runtime lives in an inner block, so what it prints while closing is captured and
        // counted too.
        engine::RuntimeConfig cfg;
        cfg.identity = game::runtime_identity();
        cfg.headless = true;
        cfg.save_dir = blocker / "area";
        cfg.bitmap_fonts_only = true;
        engine::Runtime rt(cfg);
        EXPECT_FALSE(game::crear_carpetas());
        game::preparar_capturas();
    }
    const std::string log = testing::internal::GetCapturedStderr();
    // One line in total for opening the area and both calls; a message for each folder would raise
    // the count.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    fs::remove(blocker);
}

}  // namespace
