// The start-up's folders and the screenshot folder: created when missing, never emptied, and
// the running number continues after the pictures already there.
#include "platform/save_folders.hpp"

#include <gtest/gtest.h>

#include "state/global.hpp"
#include "state/state_fixture.hpp"

namespace {

using game::global;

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
    EXPECT_EQ(global.scrn_numSB, 4);
}

TEST_F(SaveFolders, MissingScreenshotFolderIsCreatedAndCountingStartsAtZero) {
    global.scrn_numSB = 9;
    game::preparar_capturas();
    EXPECT_TRUE(files().dir_exists("Screenshots"));
    EXPECT_EQ(global.scrn_numSB, 0);
}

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

}  // namespace
