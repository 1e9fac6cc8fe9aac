// The place table: pieces, points and name keys by place number, the piece a caller keeps for a
// place off the overworld, the soft answer for a number with no row, and the names of every
// place in both shipped languages.
#include "world/places.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/miss_guard.hpp"
#include "state/global.hpp"
#include "state/texts.hpp"

namespace {

using game::global;
using game::LugarFields;

class GetLugar : public testing_support::MissGuardTest {
  protected:
    GetLugar() { use("es", 0); }
    ~GetLugar() override { global = saved_; }

    static void use(const char* code, double lang) {
        global.lang = lang;
        global.st_lang = code;
        game::systext_load(ORVANE_SOURCE_DIR "/Lang");
    }
    static LugarFields asked(double n) {
        LugarFields f;
        game::get_lugar(f, n);
        return f;
    }

    game::Global saved_ = global;
};

TEST_F(GetLugar, PlacesGiveTheirPieceTheirPointAndTheirNameKey) {
    struct Case {
        int n;
        double l_x, l_y, l_sp;  // -9 where the place has no piece of its own
        double p_px, p_py;
        const char* key;
    };
    // clang-format off
    const Case cases[] = {
        { 13,   0,   0, 321,  36,  50, "lug13"},
        {  0, 111, 168, 308, 159, 219, "lug0"},
        {  6, 333, 150, 314, 379, 212, "lug6"},
        { -2,  -9,  -9,  -9, 159, 219, "lugex0"},
        { -8,  -9,  -9,  -9, 269,  60, "lugex6"},  // no marker sets it, but it has a row
        {-18,  -9,  -9,  -9,  -1,  -1, "lugex16"}, // the dream world is on no map
        {-27,  -9,  -9,  -9,  36,  50, "lugex25"},
        {-33,  -9,  -9,  -9,  57, 229, "lugex31"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        LugarFields f;
        f.l_x = f.l_y = f.l_sp = -9;
        game::get_lugar(f, c.n);
        EXPECT_EQ(f.l_x, c.l_x);
        EXPECT_EQ(f.l_y, c.l_y);
        EXPECT_EQ(f.l_sp, c.l_sp);
        EXPECT_EQ(f.p_px, c.p_px);
        EXPECT_EQ(f.p_py, c.p_py);
        EXPECT_EQ(game::lugar_key(c.n), c.key);
        EXPECT_EQ(f.l_nombre, game::systext_get(c.key));
        EXPECT_NE(f.l_nombre, c.key) << "the name is in the language file";
    }
}

TEST_F(GetLugar, APlaceOffTheOverworldKeepsThePieceTheCallerHeld) {
    LugarFields f;
    game::get_lugar(f, 5);
    game::get_lugar(f, -6);
    EXPECT_EQ(f.l_x, 333);
    EXPECT_EQ(f.l_y, 69);
    EXPECT_EQ(f.l_sp, 313);
    EXPECT_EQ(f.p_px, 57) << "the point is the library basement's, in the city";
    EXPECT_EQ(f.p_py, 149);
    EXPECT_EQ(f.l_nombre, game::systext_get("lugex4"));
}

// After a new game or a death the place is -1 until a marker runs; the callers draw nothing.
TEST_F(GetLugar, ANumberWithoutARowGivesNoPointAndNoNameAndKeepsThePiece) {
    const double numbers[] = {
        -1, 14, -34, 2.5, -0.5, 1e9, std::numeric_limits<double>::quiet_NaN()};
    for (double n : numbers) {
        SCOPED_TRACE(n);
        LugarFields f;
        game::get_lugar(f, 4);
        f.l_nombre = "before";
        game::get_lugar(f, n);
        EXPECT_EQ(f.p_px, -1);
        EXPECT_EQ(f.p_py, -1);
        EXPECT_EQ(f.l_nombre, "");
        EXPECT_EQ(f.l_x, 204);
        EXPECT_EQ(f.l_y, 0);
        EXPECT_EQ(f.l_sp, 312);
        EXPECT_EQ(game::lugar_key(n), "");
    }
}

TEST_F(GetLugar, EveryPlaceIsNamedInBothLanguagesAndTheNameFollowsTheLanguage) {
    std::vector<double> places;
    for (int n = 0; n <= 13; ++n) places.push_back(n);
    for (int n = -2; n >= -33; --n) places.push_back(n);
    std::vector<std::string> spanish;
    for (double n : places) {
        const LugarFields f = asked(n);
        EXPECT_FALSE(f.l_nombre.empty()) << n;
        EXPECT_NE(f.l_nombre, game::lugar_key(n)) << n;
        spanish.push_back(f.l_nombre);
    }
    use("en", 1);
    constexpr double kOtedo = 6;  // a town's name reads the same in both
    for (std::size_t i = 0; i < places.size(); ++i) {
        const LugarFields f = asked(places[i]);
        EXPECT_NE(f.l_nombre, game::lugar_key(places[i])) << places[i];
        if (places[i] != kOtedo) {
            EXPECT_NE(f.l_nombre, spanish[i]) << places[i];
        }
    }
    EXPECT_EQ(asked(7).l_nombre, "Snowfields");
}

TEST_F(GetLugar, TheTargetIsSetAndCleared) {
    game::set_objetivo(9);
    EXPECT_EQ(global.mapa_objetivo, 9);
    game::set_objetivo(-1);
    EXPECT_EQ(global.mapa_objetivo, -1);
}

}  // namespace
