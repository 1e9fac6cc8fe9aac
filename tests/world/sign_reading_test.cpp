// Reading the signs: each kind's text in both languages, the one-page bubble she speaks, the
// fountain sign's key name fixed when it is made, and the roadworks sign's tap on Android.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.hpp"
#include "frame/txt.hpp"
#include "state/system.hpp"
#include "world/examine_fixture.hpp"
#include "world/signs.hpp"

namespace {

using game::global;

// Signs are created one at a time at the same spot, and the tests compare the text they hold or
// the bubble that reading them opens. A sign takes its text when it is made, from the language and
// key settings of that moment, so a test must set those first. Reading goes through the examine
// key or, for the roadworks sign on Android, a tap. Either way a `TXT` bubble opens and control is
// held until it closes. The text below is what a plain sign says before its room gives it a line.
constexpr const char* kDefecto =
    "Cuidado con las criaturas salvajes. Si no sabes usar magia, no pases.";

class SignReading : public testing_support::ExamineTest {
  protected:
    // The pretended system is global state, so it would otherwise carry over into whichever test
    // runs next.
    ~SignReading() override { game::stop_pretending_system(); }

    static void speak(const char* lang) {
        global.st_lang = lang;
        // The language is held twice, as a code and as a number, and the two must agree: "es" is 0
        // and the other language 1.
        global.lang = std::string(lang) == "es" ? 0 : 1;
    }
    engine::Instance& sign(const std::string& kind) {
        engine::Instance* s = rt().create_kind(engine::kinds().find(kind), kFx, kFy);
        return *s;
    }
    // The cast to a reference throws if the kind is not a `Cartel`, so a wrong kind fails the test
    // instead of reading a stray string.
    const std::string& str(engine::Instance& s) { return dynamic_cast<game::Cartel&>(s).str; }
    game::TXT* bubble() { return rt().find<game::TXT>(); }
};

TEST_F(SignReading, EachKindShowsItsOwnTextInEachLanguage) {
    struct Case {
        const char* kind;
        const char* lang;
        const char* text;
    };
    // `Cartel` and `CartelRoca` keep their Spanish text when the language is English, and the
    // table expects exactly that. The other kinds choose their text by language.
    for (const Case& c : {
             Case{"Cartel", "es", kDefecto},
             Case{"Cartel", "en", kDefecto},
             Case{"CartelCS1", "es", kDefecto},
             Case{"CartelCS1", "en",
                  "Be careful with wild creatures. Don't continue if you aren't able to cast "
                  "spells."},
             Case{"CartelRoca", "en", "Puedes mover rocas si las empujas. Puede ser muy útil."},
             Case{"CartelObras", "es", "Camino en obras.#Disculpa las molestias."},
             Case{"CartelObras", "en", "Road works ahead.#Sorry for the inconvenience."},
             Case{"CartelAlmacenI2", "es",
                  "Ala oeste del almacén.#Aquí se guardaban las herramientas."},
             Case{"CartelAlmacenD2", "en",
                  "East wing of the storehouse.#Grain and flour were kept here."},
             Case{"CartelAlmacenS1", "en", "Upper floor of the storehouse.#Staff only."},
             Case{"CartelFuente", "es",
                  "Fuente amarilla.#Pulsa Z junto a ella y recuperarás#toda tu vida y toda tu "
                  "magia."},
             Case{"CartelFuente", "en",
                  "Yellow fountain.#Press Z beside it to get back#all your health and magic."},
         }) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.lang);
        speak(c.lang);
        engine::Instance& s = sign(c.kind);
        EXPECT_EQ(str(s), c.text);
        // The common parent matters because code that works on any `Cartel`, such as the cast in
        // `str`, relies on it.
        EXPECT_TRUE(engine::kinds().is_a(s.kind(), game::Cartel::static_kind()));
        rt().destroy(s);
    }
}

TEST_F(SignReading, SheReadsTheLineHerRoomGivesInABubbleSheSpeaksAndGetsControlBack) {
    speak("es");
    auto& s = dynamic_cast<game::Cartel&>(sign("Cartel"));
    // The room's line replaces the default text, so the bubble below must show the new line and
    // not `kDefecto`.
    game::set_cartel(s, 8, 17);
    stand_below(3);
    press_z();
    game::TXT* t = bubble();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->n, 1);
    EXPECT_EQ(t->txt[0], "Entrada de las Colinas.#Camino del Golfo y de la Ciudad Central.");
    EXPECT_EQ(t->per[0], game::kHablaChara);
    EXPECT_EQ(global.ok, 0);
    // She stands below the sign, so she is turned to her upward standing picture as she reads.
    EXPECT_EQ(hero().sprite_index, hero().spdo_arriba);

    // A press while the bubble is up does not open a second one.
    press_z();
    EXPECT_EQ(rt().count<game::TXT>(), 1);

    // The bubble closes on a press only once its own `ok` is 1. The earlier press came before this
    // wait, so this one is sent after it.
    ASSERT_TRUE(run_until([&] { return bubble() && bubble()->ok == 1; }));
    press_z();
    ASSERT_TRUE(run_until([&] { return bubble() == nullptr; }));
    EXPECT_TRUE(run_until([&] { return global.ok == 1; })) << "closing the bubble gives it back";
}

TEST_F(SignReading, TheFountainSignKeepsTheKeyNameOfWhenItWasMade) {
    speak("en");
    global._wasd = 1;
    engine::Instance& wasd = sign("CartelFuente");
    EXPECT_EQ(str(wasd),
              "Yellow fountain.#Press J beside it to get back#all your health and magic.");
    // The setting changes while the first sign stands. It must go on saying J, and only a sign
    // made from now on says Z.
    global._wasd = 0;
    EXPECT_NE(str(wasd).find("Press J"), std::string::npos) << "the device changed afterwards";
    EXPECT_NE(str(sign("CartelFuente")).find("Press Z"), std::string::npos)
        << "a sign made now names the arrow keys' Z";
}

TEST_F(SignReading, OnAndroidATapNearTheRoadworksSignReadsIt) {
    struct Case {
        game::OsKind os;
        double dx, dy;  // the tap from the middle of the sign's square
        bool reads;
    };
    for (const Case& c : {
             // The tap counts by straight distance from the sign's middle. 47 to the side still
             // reads it, while 30 across and 40 down is 50 away and does not, though neither part
             // alone exceeds 47. On Windows even a tap in the middle does nothing.
             Case{game::OsKind::Android, 0, 0, true},
             Case{game::OsKind::Android, 47, 0, true},
             Case{game::OsKind::Android, 30, 40, false},  // 50 px away
             Case{game::OsKind::Windows, 0, 0, false},
         }) {
        SCOPED_TRACE(testing::Message() << "tap at +" << c.dx << ",+" << c.dy);
        game::pretend_system_for_tests(c.os, c.os == game::OsKind::Android
                                                 ? game::DeviceKind::Phone
                                                 : game::DeviceKind::Desktop);
        global.ok = 1;
        engine::Instance& s = sign("CartelObras");
        stand_left(1);
        // Touches are given in view coordinates, so the view's origin is taken off the room
        // position. The 24 moves from the sign's corner to its middle.
        const double tx = kFx + 24 + c.dx - rt().view().x, ty = kFy + 24 + c.dy - rt().view().y;
        rt().input().touch(0, true, tx, ty);
        frames(1);
        // The finger is lifted and a frame run before the count, so the next case starts with a
        // fresh touch and not a held one.
        rt().input().touch(0, false, tx, ty);
        frames(1);
        EXPECT_EQ(rt().count<game::TXT>(), c.reads ? 1 : 0);
        // An open bubble would be counted in the next case, so it goes along with the sign.
        // Control is handed back at the top of the loop.
        rt().destroy_kind(game::TXT::static_kind());
        rt().destroy(s);
        frames(1);
    }
}

TEST_F(SignReading, ATapFromAfarNeedsTheExamineRuleToo) {
    game::pretend_system_for_tests(game::OsKind::Android, game::DeviceKind::Phone);
    sign("CartelObras");
    // The tap lands on the sign's middle, which is near enough by itself, but she stands 20 away
    // where the case above has 1. So nothing opens and she keeps control.
    stand_left(20);
    const double tx = kFx + 24 - rt().view().x, ty = kFy + 24 - rt().view().y;
    rt().input().touch(0, true, tx, ty);
    frames(1);
    EXPECT_EQ(rt().count<game::TXT>(), 0);
    EXPECT_EQ(global.ok, 1);
}

}  // namespace
