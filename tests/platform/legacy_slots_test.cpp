// Older slots through a reader of the protected format: here a stand-in that reads the fixture's
// older files as plain JSON maps. A slot becomes the current slot files and loads; a pair whose
// targets exist, whose code fails or whose files cannot be written keeps its older files.
#include <gtest/gtest.h>

#include "engine/data/base64.hpp"
#include "engine/data/files.hpp"
#include "engine/data/json.hpp"
#include "engine/data/sha1.hpp"
#include "platform/legacy.hpp"
#include "platform/saved_games.hpp"
#include "platform/saved_record.hpp"
#include "state/game_state.hpp"
#include "state/global.hpp"
#include "state/number_files.hpp"
#include "state/state_fixture.hpp"

namespace {

using game::global;
using nlohmann::json;

// A loader that only notes its outcome. The values are static so that a test can read them without
// holding on to the instance.
class MigratedLoader : public game::GameLoader {
    ENGINE_KIND(MigratedLoader, game::GameLoader)
  public:
    static inline double room = -1;
    // -1 means that nothing has been reported yet, 1 that the slot was loaded and 0 that it was
    // not.
    static inline int ok = -1;

  protected:
    void informar(bool loaded) override {
        ok = loaded;
        room = room_carga;
    }
};
ENGINE_REGISTER(MigratedLoader);

// Fixture that writes older slot files, has them converted and reads the results, either as files
// or through a real load.
class LegacySlots : public testing_support::StateTest {
  protected:
    LegacySlots() {
        engine::RoomDef r;
        r.number = 7;
        // The loading test finds its expected room by this name.
        r.name = "CasaDadad";
        r.width = 960;
        r.height = 480;
        rt().add_room(std::move(r));
        rt().start(7);
        // Must be set before anything is converted. Because this reader takes plain JSON, the
        // tests can write older files with dump(). The destructor removes it again, since it
        // outlives the fixture.
        game::usar_lector_protegido(
            [](std::string_view bytes) { return engine::parse_json(bytes); });
        game::carga();
    }
    ~LegacySlots() override { game::usar_lector_protegido(nullptr); }

    // Older files lie on disk under the SHA-1 of their logical name. The tests use the logical
    // names and come through here for each access.
    static std::string hashed(const std::string& logical) { return engine::sha1_hex(logical); }
    bool old_exists(const std::string& logical) { return files().exists(hashed(logical)); }
    void put_old(const std::string& logical, const std::string& bytes) {
        // A failing ASSERT leaves only this helper and not the calling test, which runs on with
        // the failure recorded.
        ASSERT_TRUE(files().write_file(hashed(logical), bytes));
    }
    std::string slot(int s, const char* name) {
        // Slots count from 0 in the code and from 1 on disk: slot 0 is "saved/slot1".
        return "saved/slot" + std::to_string(s + 1) + "/" + name;
    }
    std::optional<json> slot_json(int s, const char* name) {
        const auto bytes = files().read_file(slot(s, name));
        if (!bytes) return std::nullopt;
        // The JSON is base64 text up to the first NUL byte, and what follows is ignored here.
        // Without a NUL, find gives npos and the whole file is decoded.
        const auto text = engine::base64_decode(bytes->substr(0, bytes->find('\0')));
        return text ? engine::parse_json(*text) : std::nullopt;
    }

    // An older record of the game state below, in the older form with its older code, saved in
    // start zone 28; `extra` keys the current form does not know ride along outside the code.
    static json older_record(const json& extra = json::object()) {
        // Starts from a fresh game, so the record holds only the values set below.
        game::carga();
        global.monedas = 4321;
        global.HP = 9;
        global.maxHP = 21;
        global.MP = 4;
        global.maxMP = 30;
        global.brazalete = 2;
        global.oniricos = 3;
        global.tiempo_jugado = 3725;
        global.nmuertes = 6;
        global.cofre[12] = 1;
        global.list_human = {"ab12", "cd3"};
        // The record is made in the current form and then cut back to the older one by removing
        // the keys that form did not have.
        json rec = *engine::parse_json(game::partida_g(0));
        for (const char* key : {"suit_n", "suit", "last_suit", "patches", "reliacode"})
            rec.erase(key);
        for (int i = 0; i < 8; ++i) rec.erase("suit_" + std::to_string(i));
        rec["startzone"] = 28;
        // The code is the sum over each value in the record at this point, so the keys must be
        // removed and the start zone set before it. `extra` is added after it and stays outside
        // the sum, which lets unknown keys through without breaking the code.
        double total = 0;
        for (const auto& [key, value] : rec.items()) total += game::cuota_integridad_legacy(value);
        rec["reliabits"] = game::codigo_integridad(total);
        for (const auto& [key, value] : extra.items()) rec[key] = value;
        // Wipes the values again. A test that later finds 4321 coins got them from the files and
        // not from here.
        game::carga();
        return rec;
    }
    // `suffix` is empty for the main pair and "_bk" for the backup pair.
    void put_old_slot(int s, const std::string& suffix, const json& rec) {
        put_old("TARNOSaved" + std::to_string(s) + suffix, rec.dump());
        put_old("TARNOSavedDMap" + std::to_string(s) + suffix, R"({"L0-F1-R3": 1, "L2-F0-R1": 1})");
    }
    // The older header: number lines, the fifth the place.
    void put_old_header(int s, double place) {
        // The numbers match those of older_record: 21 and 9 for health, 30 and 4 for magic, then
        // the place, and 3 for `oniricos`.
        std::string text;
        for (double v : {21.0, 9.0, 30.0, 4.0, place, 3.0})
            text += engine::base64_encode(game::number_text(v)) + "\n";
        put_old("cabVEK" + std::to_string(s), text);
    }
    std::vector<double> header_lines(int s) {
        auto file = game::TextFileIn::open(files(), slot(s, "header"));
        std::vector<double> values;
        if (!file) return values;
        while (!file->eof()) values.push_back(game::fil_load(*file).value_or(-999));
        return values;
    }
    void load(int s) {
        global.memoria = s;
        // The static keeps its value between loads, so it is reset. Otherwise an earlier success
        // could pass for this one.
        MigratedLoader::ok = -1;
        rt().create<MigratedLoader>(0, 0);
        frames(3);
    }
};

TEST_F(LegacySlots, AnOlderSlotZeroBecomesSlotOneAndLoadsIntoItsRoom) {
    put_old_slot(0, "", older_record());
    put_old_header(0, 7);
    game::migrar_antiguos();

    for (const char* old : {"TARNOSaved0", "TARNOSavedDMap0", "cabVEK0"})
        EXPECT_FALSE(old_exists(old)) << old;
    EXPECT_EQ(files().list("saved/slot1"), (std::vector<std::string>{"data", "dm", "header"}));
    // The first six numbers are the older header's. The new lines come from the record: 2, 3725
    // and 6 are its `brazalete`, `tiempo_jugado` and `nmuertes`.
    EXPECT_EQ(header_lines(0), (std::vector<double>{21, 9, 30, 4, 7, 3, 2, 3725, 6, 0}));

    // Clears what the conversion left in the game state, so the checks below see only what the
    // load brings in.
    game::carga();
    load(0);
    ASSERT_EQ(MigratedLoader::ok, 1);
    EXPECT_EQ(MigratedLoader::room, rt().room_number("CasaDadad"));
    EXPECT_EQ(global.monedas, 4321);
    EXPECT_EQ(global.cofre[12], 1);
    EXPECT_EQ(global.list_human, (game::TextList{"ab12", "cd3"}));
    EXPECT_EQ(global.dungeon_map, (game::NumberMap{{"L0-F1-R3", 1}, {"L2-F0-R1", 1}}));
}

TEST_F(LegacySlots, TheConvertedRecordKeepsOlderKeysAndTheStartZoneAsStored) {
    const json rec = older_record({{"oldkey", "kept 12"}});
    put_old_slot(1, "", rec);
    // -1 is no stored start zone, so the 28 below shows that the call wrote it.
    double room_carga = -1;
    game::partida_c_legacy(1, false, room_carga);
    EXPECT_EQ(room_carga, 28);
    EXPECT_EQ(global.monedas, 4321) << "the converted values stay in the game state";

    const auto data = slot_json(1, "data");
    ASSERT_TRUE(data);
    EXPECT_EQ((*data)["oldkey"], "kept 12");
    // The old code is carried along unchanged next to the newer `reliacode`. Keys that the older
    // form lacked, such as `suit_n`, are not filled in.
    EXPECT_EQ((*data)["reliabits"], rec["reliabits"]);
    EXPECT_EQ((*data)["startzone"], 28);
    EXPECT_FALSE(data->contains("suit_n"));
    EXPECT_FALSE(data->contains("patches"));
    EXPECT_TRUE(data->contains("reliacode"));
    EXPECT_FALSE(slot_json(1, "dm")->contains("data_sha1"));
}

TEST_F(LegacySlots, AnOlderBackupPairBecomesTheBackupsAndLeavesTheHeader) {
    put_old_slot(2, "_bk", older_record());
    put_old_header(2, 7);
    game::migrar_antiguos();
    EXPECT_EQ(files().list("saved/slot3"), (std::vector<std::string>{"data_backup", "dm_backup"}));
    EXPECT_FALSE(old_exists("TARNOSaved2_bk"));
    EXPECT_FALSE(old_exists("TARNOSavedDMap2_bk"));
    // The header belongs to the main pair. Converting only the backup neither writes a new one nor
    // removes the older one.
    EXPECT_TRUE(old_exists("cabVEK2"));
    game::carga();
    load(2);  // "data" is missing: the backup loads
    EXPECT_EQ(MigratedLoader::ok, 1);
    EXPECT_EQ(global.monedas, 4321);
}

TEST_F(LegacySlots, WithoutAnOlderMapOrHeaderTheSlotGetsNoVisitedRoomsAndNoPlace) {
    put_old("TARNOSaved0", older_record().dump());
    // A map that the reader can't parse counts as an empty one and does not stop the conversion.
    // The missing header gives -1 as the place, the fifth line.
    put_old("TARNOSavedDMap0", "not a map");
    game::migrar_antiguos();
    EXPECT_EQ(slot_json(0, "dm"), json::object());
    EXPECT_EQ(header_lines(0).at(4), -1);
    game::carga();
    // A leftover entry shows that loading replaces the visited rooms and does not merge into them.
    global.dungeon_map = {{"stale", 1}};
    load(0);
    EXPECT_EQ(MigratedLoader::ok, 1);
    EXPECT_TRUE(global.dungeon_map.empty());
}

TEST_F(LegacySlots, ExistingTargetsAreKeptAndTheOlderFilesStay) {
    // One existing target is enough to refuse the whole pair, so each row creates a single file
    // and expects it to be the only one afterwards, contents unchanged.
    const struct {
        const char* target;
        bool backup;
    } cases[] = {{"data", false}, {"dm", false}, {"header", false}, {"data_backup", true}};
    for (const auto& c : cases) {
        // Removes the target of the row before, which would otherwise block this one too.
        files().remove_dir("saved");
        put_old_slot(0, c.backup ? "_bk" : "", older_record());
        ASSERT_TRUE(files().write_file(slot(0, c.target), "current"));
        double room_carga = -1;
        game::partida_c_legacy(0, c.backup, room_carga);
        EXPECT_EQ(files().list("saved/slot1"), std::vector<std::string>{c.target}) << c.target;
        EXPECT_EQ(files().read_file(slot(0, c.target)), "current") << c.target;
        EXPECT_TRUE(old_exists(c.backup ? "TARNOSaved0_bk" : "TARNOSaved0")) << c.target;
        EXPECT_EQ(room_carga, -1) << c.target;
    }
}

TEST_F(LegacySlots, AFailedWriteLeavesTheOlderFilesAndNoTargets) {
    put_old_slot(0, "", older_record());
    put_old_header(0, 7);
    int renames = 0;
    for (int fail_at : {1, 4, 5}) {  // a temporary file's write, the first and the second rename
        renames = 0;
        // The hook counts the renames and refuses the one numbered `fail_at`. At 5 one target is
        // already in place and has to be taken away again, which is why the slot's list must be
        // empty.
        files().set_before_rename([&] { return ++renames != fail_at; });
        testing::internal::CaptureStderr();
        game::migrar_antiguos();
        const std::string log = testing::internal::GetCapturedStderr();
        // The hook is taken out before the files are checked, and the final conversion runs
        // without it.
        files().set_before_rename(nullptr);
        EXPECT_NE(log.find("could not be written"), std::string::npos) << fail_at << log;
        for (const char* old : {"TARNOSaved0", "TARNOSavedDMap0", "cabVEK0"})
            EXPECT_TRUE(old_exists(old)) << fail_at << old;
        EXPECT_TRUE(files().list("saved/slot1").empty()) << fail_at;
    }
    game::migrar_antiguos();  // the next start converts it
    EXPECT_EQ(files().list("saved/slot1"), (std::vector<std::string>{"data", "dm", "header"}));
    EXPECT_FALSE(old_exists("TARNOSaved0"));
}

TEST_F(LegacySlots, AnOlderRecordFailingItsCodeIsNotConverted) {
    json rec = older_record();
    // The value changes after the code was computed, 4322 against the 4321 that was summed, so the
    // code no longer fits.
    rec["gems"] = 4322;
    put_old_slot(0, "", rec);
    json uncoded = older_record();
    // The second slot has no code at all, which is refused just like a wrong one.
    uncoded.erase("reliabits");
    put_old_slot(1, "", uncoded);
    testing::internal::CaptureStderr();
    game::migrar_antiguos();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("fails its code"), std::string::npos) << log;
    for (const char* old : {"TARNOSaved0", "TARNOSavedDMap0", "TARNOSaved1"})
        EXPECT_TRUE(old_exists(old)) << old;
    EXPECT_TRUE(files().list("saved/slot1").empty());
    EXPECT_TRUE(files().list("saved/slot2").empty());
    // 1200 is what carga() leaves in `monedas`. The refused record would have put 4322 there.
    EXPECT_EQ(global.monedas, 1200) << "the refused record left the game state alone";
}

}  // namespace
