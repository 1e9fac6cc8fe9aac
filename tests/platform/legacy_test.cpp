// Migration of older files: the three single files move only onto a free target and only
// after a checked copy; older slots, whose format cannot be read, are never deleted.
#include "platform/legacy.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "engine/data/sha1.hpp"
#include "state/game_state.hpp"
#include "state/global.hpp"
#include "state/state_fixture.hpp"

namespace {

using game::global;

// Plants files under the hashed older names, runs the migration over them and checks which names
// are left and with which bytes. A test calls mover_antiguo for a single file or migrar_antiguos
// for the whole pass, then reads the outcome through the fixture's files(). The helpers hash the
// logical name themselves, so what the tests expect of older files doesn't rest on nombre_antiguo.
// Messages are checked by capturing stderr around the call.
class Legacy : public testing_support::StateTest {
  protected:
    static std::string hashed(const std::string& logical) { return engine::sha1_hex(logical); }
    // A failed ASSERT leaves just this helper, so the calling test carries on without the older
    // file.
    void put_old(const std::string& logical, const std::string& bytes) {
        ASSERT_TRUE(files().write_file(hashed(logical), bytes));
    }
};

TEST_F(Legacy, OlderNamesAreTheSha1OfTheLogicalName) {
    EXPECT_EQ(game::nombre_antiguo("fs"), engine::sha1_hex("fs"));
    // SHA-1 gives 20 bytes, written as two hex digits each.
    EXPECT_EQ(game::nombre_antiguo("ajuVEK").size(), 40u);
}

TEST_F(Legacy, SingleFilesMoveToTheirNewPlaces) {
    put_old("ajuVEK", "settings\nlines\n");
    put_old("fs", "256");
    put_old("vekpain", "1");
    game::migrar_antiguos();
    EXPECT_EQ(files().read_file("config/config"), "settings\nlines\n");
    EXPECT_EQ(files().read_file("config/fs"), "256");
    EXPECT_EQ(files().read_file("tarnosys/mpd"), "1");
    for (const char* logical : {"ajuVEK", "fs", "vekpain"})
        EXPECT_FALSE(files().exists(hashed(logical))) << logical;
    // The whole listing is compared, so a leftover temporary copy fails here too.
    EXPECT_EQ(files().list("config"), (std::vector<std::string>{"config", "fs"}));
}

TEST_F(Legacy, SingleFileWhoseTargetExistsIsLeftAlone) {
    ASSERT_TRUE(files().write_file("config/config", "current"));
    put_old("ajuVEK", "older");
    // False means nothing moved. The two files hold different bytes, so an overwrite in either
    // direction would show.
    EXPECT_FALSE(game::mover_antiguo("ajuVEK", "config/config"));
    EXPECT_EQ(files().read_file("config/config"), "current");
    EXPECT_EQ(files().read_file(hashed("ajuVEK")), "older");
}

TEST_F(Legacy, OldFileStaysWhenTheCopyCannotBePutInPlace) {
    put_old("vekpain", "1");
    files().set_before_rename([] { return false; });  // every write fails at its last step
    EXPECT_FALSE(game::mover_antiguo("vekpain", "tarnosys/mpd"));
    files().set_before_rename(nullptr);
    EXPECT_EQ(files().read_file(hashed("vekpain")), "1");
    EXPECT_FALSE(files().exists("tarnosys/mpd"));
    // A half-made copy under another name would slip past the check on mpd but not past an empty
    // listing.
    EXPECT_TRUE(files().list("tarnosys").empty());
}

TEST_F(Legacy, MissingOlderFileIsSkipped) {
    EXPECT_FALSE(game::mover_antiguo("fs", "config/fs"));
    EXPECT_FALSE(files().exists("config/fs"));
}

TEST_F(Legacy, OlderSlotsAreNeitherConvertedNorDeleted) {
    const std::vector<std::string> old{"TARNOSaved0",        "TARNOSaved0_bk", "TARNOSavedDMap0",
                                       "TARNOSavedDMap0_bk", "cabVEK0",        "TARNOSaved2"};
    for (const auto& name : old) put_old(name, "protected bytes");
    game::migrar_antiguos();
    for (const auto& name : old) EXPECT_TRUE(files().exists(hashed(name))) << name;
    // The older numbers count from 0 and the folders from 1: a converted TARNOSaved0 would show up
    // in slot1, TARNOSaved2 in slot3.
    EXPECT_TRUE(files().list("saved/slot1").empty());
    EXPECT_TRUE(files().list("saved/slot3").empty());
}

TEST_F(Legacy, OlderSlotLeavesTheCallersStartZoneAlone) {
    put_old("TARNOSaved1", "protected bytes");
    double room_carga = 28;
    testing::internal::CaptureStderr();
    game::partida_c_legacy(1, false, room_carga);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(room_carga, 28);
    EXPECT_NE(log.find("The older data couldn't be adapted."), std::string::npos);
    EXPECT_TRUE(files().exists(hashed("TARNOSaved1")));
}

TEST_F(Legacy, ResetsTheGameStateBeforeEachOlderSlot) {
    put_old("TARNOSaved0", "protected bytes");
    // Differs from the 15 of a new game, so finding 15 afterwards proves the reset ran.
    global.HP = 2;
    game::migrar_antiguos();
    EXPECT_EQ(global.HP, 15);
}

TEST_F(Legacy, ConsoleMigratesNothing) {
    game::pretend_system_for_tests(game::OsKind::XboxOne, game::DeviceKind::Console);
    put_old("fs", "256");
    game::migrar_antiguos();
    EXPECT_TRUE(files().exists(hashed("fs")));
    EXPECT_FALSE(files().exists("config/fs"));
}

TEST_F(Legacy, UnadaptableSlotsAreReportedOnceNotOnEveryStart) {
    put_old("TARNOSaved0", "protected bytes");
    // For this slot only the _bk file exists.
    put_old("TARNOSaved1_bk", "protected bytes");
    put_old("TARNOSaved2", "protected bytes");
    // One start of the game: returns how many times the message was printed during that pass.
    const auto start = [] {
        testing::internal::CaptureStderr();
        game::migrar_antiguos();
        const std::string log = testing::internal::GetCapturedStderr();
        std::size_t n = 0;
        // Searching on from at + 1 moves past the match just counted, so the loop ends.
        for (auto at = log.find("doesn't match"); at != std::string::npos;
             at = log.find("doesn't match", at + 1))
            ++n;
        return n;
    };
    // Three slots are planted, yet one message covers them all.
    EXPECT_EQ(start(), 1u);
    // The older files are still in place, so their absence can't be what keeps the second pass
    // quiet.
    EXPECT_EQ(start(), 0u);
    EXPECT_TRUE(files().exists(hashed("TARNOSaved0")));
}

TEST_F(Legacy, CopiesCutShortByACrashAreRemovedAndTheMoveIsRedone) {
    put_old("ajuVEK", "settings\n");
    ASSERT_TRUE(files().write_file("config/config.migrating", "sett"));
    // This copy has no older file behind it: it must go without anything taking its place, which
    // the empty listing at the end checks.
    ASSERT_TRUE(files().write_file("tarnosys/mpd.migrating", ""));
    game::migrar_antiguos();
    EXPECT_EQ(files().read_file("config/config"), "settings\n");
    EXPECT_EQ(files().list("config"), (std::vector<std::string>{"config"}));
    EXPECT_TRUE(files().list("tarnosys").empty());
}

TEST_F(Legacy, PipeInPlaceOfAnOlderFileIsLeftAlone) {
    // Opening a pipe for reading blocks until a writer comes, so the kind of entry has to be
    // checked before any read, or this test would hang.
    ASSERT_EQ(::mkfifo((files().root() / hashed("ajuVEK")).c_str(), 0644), 0);
    EXPECT_FALSE(game::mover_antiguo("ajuVEK", "config/config"));
    game::migrar_antiguos();
    EXPECT_FALSE(files().exists("config/config"));
    EXPECT_EQ(files().entry(hashed("ajuVEK")), engine::EntryKind::Other);
}

}  // namespace
