// The saved-game record: the integrity total of a known state, round trips through the rooms of
// the start-zone table, and records that are refused without touching the game state.
#include "platform/saved_record.hpp"

#include <gtest/gtest.h>

#include <locale>

#include "engine/data/json.hpp"
#include "engine/data/sha1.hpp"
#include "state/game_state.hpp"
#include "state/global.hpp"
#include "state/globals_json.hpp"
#include "state/state_fixture.hpp"

namespace {

using game::global;
using nlohmann::json;

// Takes the record text that partida_g writes, alters it as JSON and gives it to partida_c, which
// answers 1 and fills in the room, or answers 0 and leaves room and state alone. The fixture
// starts from a new game with four named rooms, and enter has to come before a record is taken,
// since the room decides its start zone. The integrity code is made from a total over the members'
// shares, so a test that changes a member and wants it past that check must renew the code with
// reseal.
class SavedRecord : public testing_support::StateTest {
  protected:
    SavedRecord() {
        // Rooms get 10, 11, 12 and 13 in the order listed. None equals a start zone used here, so
        // a zone returned in place of a room number would show.
        int n = 10;
        for (const char* name : {"EntradaColina", "CasaDadad", "Odio1", "Cuartito"}) {
            engine::RoomDef r;
            r.number = n;
            r.name = name;
            r.width = 960;
            r.height = 480;
            rt().add_room(std::move(r));
            rooms_[name] = n++;
        }
        game::carga();
    }
    void enter(const std::string& room) { rt().start(rooms_.at(room)); }
    json record() { return *engine::parse_json(game::partida_g(0)); }
    // A fresh code over the members as they stand now.
    static void reseal(json& map) {
        // The old code must go first, or its own digits would be added to the total.
        map.erase("reliacode");
        double total = 0;
        for (const auto& [k, v] : map.items()) total += game::cuota_integridad(v);
        map["reliacode"] = game::codigo_integridad(total);
    }
    std::map<std::string, int> rooms_;
};

TEST_F(SavedRecord, NewGameInEntradaColinaSumsTo2627) {
    enter("EntradaColina");
    const json map = record();
    EXPECT_EQ(map["reliacode"], game::codigo_integridad(2627));
    EXPECT_EQ(map["reliacode"].get<std::string>().size(), 40u);
    EXPECT_NE(game::codigo_integridad(2627), game::codigo_integridad(2628));
    // One gem more than a new game has, which moves the total from 2627 to 2628.
    global.monedas = 1201;
    EXPECT_EQ(record()["reliacode"], game::codigo_integridad(2628));
}

TEST_F(SavedRecord, TextsCountTheirDigits) {
    // Digits of a text are added one by one: 1 + 5 = 6, where the number 15 counts in full.
    EXPECT_EQ(game::cuota_integridad(json("15")), 6);
    EXPECT_EQ(game::cuota_integridad(json(15)), 15);
    // Letters count nothing: 3 + 9 = 12.
    EXPECT_EQ(game::cuota_integridad(json("a3f9")), 12);
    // The older rule joins the digits into one number, 39.
    EXPECT_EQ(game::cuota_integridad_legacy(json("a3f9")), 39);
    // A number stored as text reads as the number and counts by its digits.
    enter("EntradaColina");
    json map = record();
    map["HP"] = "15";
    // HP gave 15 as a number and gives 6 as text, so the total drops to 2618.
    map["reliacode"] = game::codigo_integridad(2627 - 15 + 6);
    // Set apart from 15, so the value checked below must come from the record.
    global.HP = 3;
    double room = -1;
    EXPECT_EQ(game::partida_c(engine::dump_json(map), room), 1);
    EXPECT_EQ(global.HP, 15);
}

TEST_F(SavedRecord, StatesComeBackWholeInTheirRoom) {
    struct Case {
        const char* name;
        const char* room;
        void (*set)();
    };
    const Case cases[] = {
        {"new game", "EntradaColina", [] {}},
        {"mid game", "CasaDadad",
         [] {
             auto& g = global;
             g.X = 312.5;
             g.Y = 96.25;
             g.HP = 12.5;
             // 0.1 has no exact binary form, so it compares equal afterwards only if enough digits
             // are written.
             g.MP = 0.1;
             g.cofre[619] = 1;
             g.puzzle[3] = 2;
             g.objeto[5] = 4;
             g.trajeDadad[7] = 1;
             g.currentSuit = 7;
             g.lastSuit = 3;
             g.parches = 2;
             g.mus_monster_intentos[27] = 5;
             g.ataque_s[1] = 9;
             g.tiempo_jugado = 3723.75;
             g.list_varaz = {std::string(40, 'f'), engine::sha1_hex("b"), engine::sha1_hex("a")};
             g.list_human = {engine::sha1_hex("x"), engine::sha1_hex("y"), engine::sha1_hex("z")};
             g.hacer = 17;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game::carga();
        c.set();
        enter(c.room);
        // Taken after the room is entered, so anything the start of the room changes is part of
        // the expected state.
        const json saved = game::globals_json();
        const std::string text = game::partida_g(0);
        // Back to a new game, so values that the load fails to restore would differ from the
        // snapshot.
        game::carga();
        double room = -1;
        ASSERT_EQ(game::partida_c(text, room), 1);
        EXPECT_EQ(room, rooms_.at(c.room));
        EXPECT_EQ(game::globals_json(), saved);
    }
}

TEST_F(SavedRecord, StartZonesMapToTheirRooms) {
    enter("CasaDadad");
    EXPECT_EQ(record()["startzone"], 28);
    enter("Cuartito");  // not in the table: resumes at the hill's entrance
    EXPECT_EQ(record()["startzone"], 0);
    // A null zone stands for a record without the member, which resumes in EntradaColina, as zone
    // 0 does.
    for (const auto& [zone, room] : {std::pair{json(36), "Odio1"}, {json(), "EntradaColina"}}) {
        json map = record();
        if (zone.is_null())
            map.erase("startzone");
        else
            map["startzone"] = zone;
        // The start zone counts in the total, so the code no longer fits after the change.
        reseal(map);
        double loaded = -1;
        ASSERT_EQ(game::partida_c(engine::dump_json(map), loaded), 1) << room;
        EXPECT_EQ(loaded, rooms_.at(room));
    }
}

TEST_F(SavedRecord, NumbersKeepTheirPointUnderACommaLocale) {
    struct CommaDecimal : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale owns the facet and deletes it, so the bare new needs no delete here.
    const std::locale before =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    enter("EntradaColina");
    global.HP = 12.5;
    const std::string text = game::partida_g(0);
    // The global locale holds for the whole process, so it is put back as soon as the text is
    // made.
    std::locale::global(before);
    EXPECT_NE(text.find("\"HP\":12.5"), std::string::npos);
    EXPECT_NE(text.find(", "), std::string::npos);
}

TEST_F(SavedRecord, RefusedRecordsLeaveTheStateAsItWas) {
    enter("EntradaColina");
    const json good = record();
    struct Case {
        const char* name;
        // False leaves the old code, or none, in place. True renews it, so the refusal has to come
        // from the check on the value itself.
        bool reseal;
        void (*change)(json&);
    };
    const Case cases[] = {
        {"gems one more", false, [](json& m) { m["gems"] = 1201; }},
        {"no code", false, [](json& m) { m.erase("reliacode"); }},
        {"not an object", false, [](json& m) { m = json::array(); }},
        {"count over its table", true, [](json& m) { m["chest_n"] = 621; }},
        {"negative count", true, [](json& m) { m["chest_n"] = -1; }},
        {"fractional count", true, [](json& m) { m["chest_n"] = 2.5; }},
        {"start zone past the table", true, [](json& m) { m["startzone"] = 41; }},
        {"fractional start zone", true, [](json& m) { m["startzone"] = 3.5; }},
        {"long list", true, [](json& m) { m["listderry_n"] = 100000; }},
        {"text for a number", true, [](json& m) { m["HP"] = "abc"; }},
        {"object for a number", true, [](json& m) { m["gems"] = json::object(); }},
    };
    // Values a new game doesn't have, so both a partial load and a reset to the start would show.
    global.monedas = 777;
    global.list_varaz = {"keep"};
    const json before = game::globals_json();
    for (const auto& c : cases) {
        // Each case changes its own copy, so the changes don't add up.
        json map = good;
        c.change(map);
        if (c.reseal) reseal(map);
        // No room has this number; it must still be there after a refusal.
        double room = -7;
        EXPECT_EQ(game::partida_c(engine::dump_json(map), room), 0) << c.name;
        EXPECT_EQ(room, -7) << c.name;
        EXPECT_EQ(game::globals_json(), before) << c.name;
    }
    double room = -7;
    EXPECT_EQ(game::partida_c("{\"gems\": 5", room), 0);
    EXPECT_EQ(game::globals_json(), before);
}

TEST_F(SavedRecord, OlderFormWithReliabitsIsAccepted) {
    enter("EntradaColina");
    // A text on which the two digit rules disagree: 39 under the older one, 12 under the newer.
    global.list_varaz = {"a3f9"};
    json map = record();
    // The older form has no suit members, so they are dropped before the total is taken.
    for (const char* key : {"suit_n", "suit", "last_suit", "patches"}) map.erase(key);
    for (int i = 0; i < 8; ++i) map.erase("suit_" + std::to_string(i));
    map.erase("reliacode");
    double total = 0;
    for (const auto& [k, v] : map.items()) total += game::cuota_integridad_legacy(v);
    // The older form keeps its code under another name and sums by the older rule.
    map["reliabits"] = game::codigo_integridad(total);

    game::carga();
    // Set after the reset to see what a load does with values the record lacks: the current suit
    // and patches become 0, the suit table is kept.
    global.trajeDadad[5] = 1;
    global.currentSuit = 4;
    global.parches = 9;
    double room = -1;
    ASSERT_EQ(game::partida_c(engine::dump_json(map), room), 1);
    EXPECT_EQ(global.list_varaz, std::vector<std::string>{"a3f9"});
    EXPECT_EQ(global.currentSuit, 0);
    EXPECT_EQ(global.parches, 0);
    EXPECT_EQ(global.trajeDadad[5], 1);  // no suit table in the older form: kept
    // The same record under the newer digit rule does not verify.
    map["reliabits"] = game::codigo_integridad(total - 39 + 12);
    EXPECT_EQ(game::partida_c(engine::dump_json(map), room), 0);
}

}  // namespace
