// The slot files: what a save writes and keeps, which pair a load takes when files are damaged
// or from different saves, the report to the screens, and the deletion of a slot.
#include "platform/saved_games.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/data/base64.hpp"
#include "engine/data/json.hpp"
#include "engine/data/sha1.hpp"
#include "platform/saved_record.hpp"
#include "state/game_state.hpp"
#include "state/global.hpp"
#include "state/globals_json.hpp"
#include "state/state_fixture.hpp"

namespace {

using game::global;

// Runs the saver and the loader as instances in a started room and checks the slot's files, the
// game state and the success they report. The two probes override informar and append each result
// to this list, 1 for success and 0 for failure. A test sets global.memoria to the slot, creates a
// probe and lets frames pass, because the file work completes in later frames. The list outlives a
// test, so the fixture empties it and tests clear it again between cases.
std::vector<int> informes;

class SaverProbe : public game::GameSaver {
    ENGINE_KIND(SaverProbe, game::GameSaver)
  protected:
    void informar(bool ok) override { informes.push_back(ok); }
};
ENGINE_REGISTER(SaverProbe);

class LoaderProbe : public game::GameLoader {
    ENGINE_KIND(LoaderProbe, game::GameLoader)
  public:
    // Static, so a test can read it without holding on to the instance; -1 means no load has
    // reported yet.
    static inline double room = -1;

  protected:
    void informar(bool ok) override {
        informes.push_back(ok);
        room = room_carga;
    }
};
ENGINE_REGISTER(LoaderProbe);

// Has a double, an int and a text field, so a report can be checked against fields that take a
// number and one that doesn't.
class ScreenProbe : public engine::Instance {
    ENGINE_KIND(ScreenProbe, engine::Instance)
  public:
    double errsv = 0;
    int loado = -1;
    std::string other = "x";
    // Gives the fields the names under which informar_pantallas is asked to set them.
    void visit_fields(engine::FieldVisitor& v) override {
        v.field("errsv", errsv);
        v.field("loado", loado);
        v.field("other", other);
    }
};
ENGINE_REGISTER(ScreenProbe);

// The main files come first, then their backups.
const char* const kSix[] = {"data", "dm", "header", "data_backup", "dm_backup", "header_backup"};

class SavedGames : public testing_support::StateTest {
  protected:
    SavedGames() {
        engine::RoomDef r;
        r.number = 5;
        r.name = "CasaDadad";
        r.width = 960;
        r.height = 480;
        rt().add_room(std::move(r));
        // A started room is needed before probes can be created and frames run. Its number, 5, is
        // also what the round trip expects back from a load.
        rt().start(5);
        game::carga();
        informes.clear();
    }
    // Slots count from 0 and folders from 1: slot 1 is saved/slot2/.
    std::string file(int slot, const char* name) {
        return "saved/slot" + std::to_string(slot + 1) + "/" + name;
    }
    // The marker tells a missing file from an empty one.
    std::string bytes(int slot, const char* name) {
        return files().read_file(file(slot, name)).value_or("<missing>");
    }
    // Four frames are enough for the writes to finish and the result to be reported.
    void save(int slot) {
        global.memoria = slot;
        rt().create<SaverProbe>(0, 0);
        frames(4);
    }
    void load(int slot) {
        global.memoria = slot;
        // Reset first, so the room of an earlier load can't pass for this one's.
        LoaderProbe::room = -1;
        rt().create<LoaderProbe>(0, 0);
        frames(3);
    }
    // Writes a file in the form the saver uses: base64 text closed by a single zero byte.
    void put(int slot, const char* name, const std::string& text) {
        std::string b = engine::base64_encode(text);
        b.push_back('\0');
        ASSERT_TRUE(files().write_file(file(slot, name), b));
    }
    // A dm text tagged for `record` (untagged when the tag is empty).
    static std::string dm(const std::string& record, const std::string& cell, bool tag = true) {
        nlohmann::json m = {{cell, 1}};
        // The tag ties a map to one record by the SHA-1 of the record's plain text, before base64.
        if (tag) m["data_sha1"] = engine::sha1_hex(record);
        return engine::dump_json(m);
    }
};

TEST_F(SavedGames, SaveOfSlotOneWritesSixWholeFilesAndNoTemporary) {
    global.memoria = 1;
    rt().create<SaverProbe>(0, 0);
    EXPECT_TRUE(informes.empty());  // completions come in a later frame
    frames(4);
    ASSERT_EQ(informes, std::vector<int>{1});
    for (const char* name : kSix) {
        const std::string b = bytes(1, name);
        ASSERT_FALSE(b.empty()) << name;
        EXPECT_EQ(b.back(), '\0') << name;
        // The first zero byte is also the last byte, so none lies inside the text.
        EXPECT_EQ(b.find('\0'), b.size() - 1) << name;
    }
    for (const char* name : {"data", "dm", "header"})
        EXPECT_EQ(bytes(1, name), bytes(1, (std::string(name) + "_backup").c_str()));
    // Counts what is really on disk instead of asking files(), so a leftover temporary under any
    // name would make it more than six.
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(files().root() / "saved/slot2")) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 6);
    EXPECT_FALSE(rt().exists_kind(game::GameSaver::static_kind()));
}

TEST_F(SavedGames, AFailedWriteIsReportedAndAMainPhaseFailureKeepsTheBackups) {
    // Counts the renames of one save: 0 to 2 put the main files in place, 3 to 5 the backups.
    for (int failing = 0; failing < 6; ++failing) {
        SCOPED_TRACE(failing);
        // The hook of the previous round is still set and would spoil the good save that follows.
        files().set_before_rename({});
        global.monedas = 100;
        save(0);
        std::string old_backups;
        for (const char* name : {"data_backup", "dm_backup", "header_backup"})
            old_backups += engine::sha1_hex(bytes(0, name));
        global.monedas = 200;
        int renames = 0;
        // Refuses a single rename and lets the others through: with failing at 1, the first
        // succeeds, the second fails and any later one would succeed.
        files().set_before_rename([&] { return renames++ != failing; });
        informes.clear();
        save(0);
        EXPECT_EQ(informes, std::vector<int>{0});
        std::string backups;
        for (const char* name : {"data_backup", "dm_backup", "header_backup"})
            backups += engine::sha1_hex(bytes(0, name));
        // From 3 on, the failure falls among the backups, some of which may already hold the new
        // save, so just the reported 0 is checked there.
        if (failing < 3) {
            EXPECT_EQ(backups, old_backups);
        }
    }
    files().set_before_rename({});
}

TEST_F(SavedGames, RoundTripThroughTheSlotFiles) {
    global.monedas = 4321;
    global.dungeon_map = {{"L0-F1-R3", 1}};
    save(2);
    game::carga();
    // Emptied by hand as well, so the cell can come back from the slot's files alone.
    global.dungeon_map.clear();
    load(2);
    ASSERT_EQ(informes, (std::vector<int>{1, 1}));
    EXPECT_EQ(global.monedas, 4321);
    EXPECT_EQ(global.dungeon_map, (game::NumberMap{{"L0-F1-R3", 1}}));
    EXPECT_EQ(LoaderProbe::room, 5);
}

TEST_F(SavedGames, LoaderTakesTheFirstVerifiedRecordWithItsOwnRooms) {
    global.monedas = 100;
    const std::string a = game::partida_g(0);
    global.monedas = 200;
    const std::string b = game::partida_g(0);
    // Half of a JSON object doesn't parse.
    const std::string damaged = a.substr(0, a.size() / 2);
    struct Case {
        const char* name;
        std::string data, data_backup, dm, dm_backup;
        double gems;
        const char* cell;  // "" for an empty map
    };
    // Gems of 100 mean record a was loaded, 200 record b. In the third case b is whole but both
    // maps are tagged for a, so the load goes back to a with its map, giving 100 and A. An
    // untagged map is accepted with b, and with no map file b still loads, with an empty map.
    const Case cases[] = {
        {"damaged data", damaged, a, dm(b, "B"), dm(a, "A"), 100, "A"},
        {"bad dm", a, a, "{nope", dm(a, "A"), 100, "A"},
        {"new data, old dm", b, a, dm(a, "A"), dm(a, "A"), 100, "A"},
        {"both pairs whole", b, a, dm(b, "B"), dm(a, "A"), 200, "B"},
        {"untagged dm", b, a, dm("", "M", false), "", 200, "M"},
        {"no dm at all", b, a, "", "", 200, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A case with an empty dm text writes no such file, so one from the case before would
        // otherwise be picked up.
        files().remove_dir("saved/slot1");
        put(0, "data", c.data);
        put(0, "data_backup", c.data_backup);
        if (!c.dm.empty()) put(0, "dm", c.dm);
        if (!c.dm_backup.empty()) put(0, "dm_backup", c.dm_backup);
        game::carga();
        // This cell must be gone after each load, also when the loaded map is empty.
        global.dungeon_map = {{"old", 1}};
        informes.clear();
        load(0);
        ASSERT_EQ(informes, std::vector<int>{1});
        EXPECT_EQ(global.monedas, c.gems);
        game::NumberMap expected;
        if (*c.cell) expected[c.cell] = 1;
        EXPECT_EQ(global.dungeon_map, expected);
    }
}

TEST_F(SavedGames, BothRecordsDamagedFailsWithTheStateUnchanged) {
    global.monedas = 100;
    const std::string a = game::partida_g(0);
    // Without its opening brace the text no longer parses.
    put(0, "data", a.substr(1));
    // Parses, but carries no integrity code.
    put(0, "data_backup", "{\"gems\": 1}");
    // A map that is whole on its own must not be applied when neither record can be.
    put(0, "dm", dm(a, "A"));
    global.monedas = 55;
    global.dungeon_map = {{"mine", 1}};
    const auto before = game::globals_json();
    load(0);
    EXPECT_EQ(informes, std::vector<int>{0});
    EXPECT_EQ(game::globals_json(), before);
    EXPECT_EQ(global.dungeon_map, (game::NumberMap{{"mine", 1}}));
}

TEST_F(SavedGames, SlotsOutsideTheThreeAreRefused) {
    // Below the range, above it, and between two slots.
    for (double slot : {-1.0, 3.0, 0.5}) {
        global.memoria = slot;
        informes.clear();
        rt().create<SaverProbe>(0, 0);
        rt().create<LoaderProbe>(0, 0);
        frames(2);
        EXPECT_EQ(informes, (std::vector<int>{0, 0})) << slot;
        EXPECT_FALSE(game::borrar_partida(slot));
    }
    // The folders that slots 3 and -1 would get if the number were used unchecked.
    EXPECT_FALSE(files().dir_exists("saved/slot4"));
    EXPECT_FALSE(files().dir_exists("saved/slot0"));
}

TEST_F(SavedGames, ReportsWriteTheScreensNamedFieldsAndAlarm) {
    auto& screen = rt().create<ScreenProbe>(0, 0);
    game::informar_pantallas("ScreenProbe", {{"errsv", 1}, {"loado", 1}, {"other", 5}});
    EXPECT_EQ(screen.errsv, 1);
    EXPECT_EQ(screen.loado, 1);
    // A number offered to a text field leaves the text as it was.
    EXPECT_EQ(screen.other, "x");
    EXPECT_EQ(screen.alarm[game::kAlarmaInforme], 30);
    game::informar_pantallas("NoSuchScreen", {{"errsv", 0}});  // nobody to tell: no miss
}

TEST_F(SavedGames, DeletionRemovesEveryFileAndReportsAFailure) {
    save(0);
    ASSERT_TRUE(files().remove(file(0, "dm_backup")));  // a missing file is fine
    EXPECT_TRUE(game::borrar_partida(0));
    for (const char* name : kSix) EXPECT_FALSE(files().exists(file(0, name))) << name;

    save(1);
    ASSERT_TRUE(files().remove(file(1, "dm")));
    // A folder with something in it takes the file's place.
    ASSERT_TRUE(files().make_dir(file(1, "dm") + "/stuck"));  // cannot be removed as a file
    EXPECT_FALSE(game::borrar_partida(1));
    // The failure on dm is reported but doesn't keep data from being deleted.
    EXPECT_FALSE(files().exists(file(1, "data")));
    EXPECT_TRUE(files().exists(file(1, "header")));  // headers go last: the slot still shows
}

}  // namespace
