// The slot headers: both forms the game has written, the fall-back to the backup, a used slot
// with no readable header, the display forms, and the cache the save screen reads.
#include "platform/slot_headers.hpp"

#include <gtest/gtest.h>

#include "engine/data/base64.hpp"
#include "state/global.hpp"
#include "state/state_fixture.hpp"

namespace {

using game::global;

// Names just two places, 4 and -5; a number such as 99 falls to the last branch, and DisplayForms
// expects it to be shown as a dash.
std::string test_place(double n) { return n == 4 ? "Prado" : n == -5 ? "Cripta" : ""; }

class SlotHeaders : public testing_support::StateTest {
  protected:
    // The place lookup is a function pointer shared by the whole program, so the old one is kept
    // here and put back by the destructor; otherwise later tests in the same run would go on using
    // test_place.
    SlotHeaders() : saved_(game::nombre_lugar) { game::nombre_lugar = &test_place; }
    ~SlotHeaders() override { game::nombre_lugar = saved_; }
    // A failed ASSERT in here leaves only this helper, not the test that called it, so the test
    // then runs on without the file.
    void put_json(const std::string& rel, const std::string& json) {
        std::string b = engine::base64_encode(json);
        // The JSON form is stored as base64 text closed by one zero byte, which counts in the
        // string's length and so is written too.
        b.push_back('\0');
        ASSERT_TRUE(files().write_file(rel, b));
    }
    game::NombreLugar saved_;
};

TEST_F(SlotHeaders, DisplayForms) {
    // Whole minutes only, and hours run past two digits: 362100 s is 360000 s (100 h) plus 2100 s
    // (35 min). Negative time counts as none.
    const std::pair<double, const char*> times[] = {
        {0, "00:00"}, {59, "00:00"}, {3600, "01:00"}, {362100, "100:35"}, {-5, "00:00"}};
    for (const auto& [s, text] : times) EXPECT_EQ(game::cabe_tiempo_texto(s), text) << s;
    // Padded to three digits; above 999 the text stays at "999+".
    const std::pair<double, const char*> deaths[] = {{0, "000"},     {9, "009"},   {10, "010"},
                                                     {99, "099"},    {100, "100"}, {999, "999"},
                                                     {1000, "999+"}, {-1, "000"}};
    for (const auto& [d, text] : deaths) EXPECT_EQ(game::cabe_muertes_texto(d), text) << d;
    // The fraction is cut off, not rounded.
    EXPECT_EQ(game::cabe_progreso_texto(57.9), "57%");
    EXPECT_EQ(game::cabe_progreso_texto(-3), "0%");
    EXPECT_EQ(game::cabe_lugar_texto(4), "Prado");
    EXPECT_EQ(game::cabe_lugar_texto(99), "-");
}

TEST_F(SlotHeaders, JsonHeaderFillsTheCardAndTheCache) {
    // Paths number the slots from 1 and the card's arrays from 0, so slot2 is checked at index 1.
    put_json("saved/slot2/header",
             R"({"maxHP": 20, "HP": "12", "maxMP": 8, "MP": -4, "place": -5, "oneiric": 3,)"
             R"( "bracelet": 2, "time": 362100, "deaths": 9, "glory": 1, "progress": 57.9})");
    game::CamposCabecera c;
    game::carga_cabeceras(c);
    EXPECT_EQ(c.cabe[1], 1);
    EXPECT_EQ(c.cabe_nosummary[1], 0);
    EXPECT_EQ(c.cabe_mhp[1], 20);
    // HP is a JSON string in this header and must still be read as a number.
    EXPECT_EQ(c.cabe_hp[1], 12);
    EXPECT_EQ(c.cabe_mp[1], 0);  // negative: the empty value
    EXPECT_EQ(c.cabe_lugar[1], "Cripta");
    EXPECT_EQ(c.cabe_oniricos[1], 3);
    EXPECT_EQ(c.cabe_tiempo[1], "100:35");
    EXPECT_EQ(c.cabe_muertes[1], "009");
    EXPECT_EQ(c.cabe_pain[1], 1);
    EXPECT_EQ(c.cabe_gameprogress[1], "57%");
    EXPECT_EQ(c.cabe[0], 0);
    EXPECT_EQ(c.cabe[2], 0);
    // A fresh card can get these values only from the cache, so equality shows that the file read
    // filled it.
    game::CamposCabecera cached;
    game::carga_cabeceras_cached(cached);
    EXPECT_EQ(cached.cabe_lugar, c.cabe_lugar);
    EXPECT_EQ(cached.cabe_tiempo, c.cabe_tiempo);
    EXPECT_EQ(cached.cabe_hp, c.cabe_hp);
}

TEST_F(SlotHeaders, LineFormWithTenLinesShowsUnknownCompletion) {
    std::vector<std::string> lines = {"15", "15", "0", "0", "4", "1", "0", "3600", "1000", "0"};
    write_number_lines("saved/slot1/header", lines);
    // Slot 1 was written before this line is added, so only slot 3 has the eleventh line, the
    // completion.
    lines.push_back("33.5");
    write_number_lines("saved/slot3/header", lines);
    game::CamposCabecera c;
    game::carga_cabeceras(c);
    EXPECT_EQ(c.cabe[0], 1);
    EXPECT_EQ(c.cabe_lugar[0], "Prado");
    EXPECT_EQ(c.cabe_tiempo[0], "01:00");
    EXPECT_EQ(c.cabe_muertes[0], "999+");
    EXPECT_EQ(c.cabe_gameprogress[0], "?%");
    EXPECT_EQ(c.cabe_gameprogress[2], "33%");
}

TEST_F(SlotHeaders, MissingOrUnreadableHeaderFallsBackThenSaysNoSummary) {
    // Slot 1 has no main header at all, only the backup.
    put_json("saved/slot1/header_backup", R"({"HP": 7, "progress": 1})");
    ASSERT_TRUE(files().write_file("saved/slot2/header", "not base64 at all\n"));
    ASSERT_TRUE(files().write_file("saved/slot2/data", "x"));
    ASSERT_TRUE(files().write_file("saved/slot3/data_backup", "x"));
    game::CamposCabecera c;
    game::carga_cabeceras(c);
    EXPECT_EQ(c.cabe_hp[0], 7);
    EXPECT_EQ(c.cabe_nosummary[0], 0);
    // A data file, or just its backup, marks the slot as used, while the card keeps the empty
    // values.
    for (int j : {1, 2}) {
        EXPECT_EQ(c.cabe[j], 1) << j;
        EXPECT_EQ(c.cabe_nosummary[j], 1) << j;
        EXPECT_EQ(c.cabe_hp[j], 0) << j;
        EXPECT_EQ(c.cabe_lugar[j], "-") << j;
    }
    game::CamposCabecera cached;
    game::carga_cabeceras_cached(cached);
    EXPECT_EQ(cached.cabe_nosummary, c.cabe_nosummary);
}

TEST_F(SlotHeaders, SavedCardShowsTheLiveStateInDisplayForms) {
    game::carga_cabeceras();
    global.maxHP = 30;
    global.HP = 21;
    global.lugar = 4;
    global.tiempo_jugado = 59;
    global.nmuertes = 42;
    game::CamposCabecera c;
    // The last argument is an index from 0. One call fills both the card and the cached entry.
    game::cabecera_guardada(c, 2);
    EXPECT_EQ(c.cabe[2], 1);
    EXPECT_EQ(c.cabe_hp[2], 21);
    EXPECT_EQ(c.cabe_lugar[2], "Prado");
    EXPECT_EQ(c.cabe_tiempo[2], "00:00");
    EXPECT_EQ(c.cabe_muertes[2], "042");
    EXPECT_EQ(global.cached_cabe_muertes[2], "042");
    EXPECT_EQ(global.cached_cabe[2], 1);
}

TEST_F(SlotHeaders, CachedReadGivesTheCacheAndEmptyValuesForEmptySlots) {
    // Must come before the entries set by hand, because a header read writes the cache itself.
    game::carga_cabeceras();
    global.cached_cabe[1] = 1;
    global.cached_cabe_hp[1] = 12;
    global.cached_cabe_lugar[1] = "Prado";
    global.cached_cabe_hp[2] = 99;  // a stale value under an empty mark is not shown
    game::CamposCabecera campos;
    game::carga_cabeceras_cached(campos);
    EXPECT_EQ(campos.cabe[1], 1);
    EXPECT_EQ(campos.cabe_hp[1], 12);
    EXPECT_EQ(campos.cabe_lugar[1], "Prado");
    EXPECT_EQ(campos.cabe_hp[2], 0);
    EXPECT_EQ(campos.cabe_lugar[0], "-");
}

TEST_F(SlotHeaders, CachedReadBeforeAnyHeaderReadShowsEmptySlots) {
    game::CamposCabecera campos;
    game::carga_cabeceras_cached(campos);
    // Compared with the empty card rather than with literals, so the two cannot drift apart.
    const auto empty = game::cabeceras_vacias();
    EXPECT_EQ(campos.cabe_tiempo, empty.cabe_tiempo);
    EXPECT_EQ(campos.cabe, empty.cabe);
}

}  // namespace
