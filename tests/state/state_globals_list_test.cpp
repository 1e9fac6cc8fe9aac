// The globals-list machinery on small lists of the test's own: a line added to a list reaches
// the fields, the resets and the dump with no other edit; each line is given at its moment and
// in its section; tables get their size global first; values read the system answers and the
// globals given before them. Then the game's own list: a fresh state's declared values.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "state/global.hpp"
#include "state/globals_game.hpp"
#include "state/globals_walk.hpp"

namespace {

using game::Table;
using game::TextList;
using game::TextMap;
using game::globals::Section;
using game::globals::When;

// clang-format off
#define BASE_GLOBALS(SECTION, V, T, S, O)                          \
    SECTION(StartUp)                                               \
    V(START,    double,        brillo,    c.wide ? 2 : 1)          \
    V(BOTH,     std::string,   saludo,    "hola")                  \
    SECTION(Hero)                                                  \
    V(NEW_GAME, double,        vidas_max, 3)                       \
    V(NEW_GAME, double,        vidas,     g.vidas_max)             \
    S(NEW_GAME, double,        gema,      gemas,   4, i == 2 ? 7 : 1) \
    T(NEW_GAME, double,        hueco,     g.gemas, -1)             \
    SECTION(Story)                                                 \
    V(NEW_GAME, TextList,      nombres,   {"a", "b"})              \
    V(OWN,      double,        pista,     -1)                      \
    O(DUMPED,   TextMap,       textos)                             \
    O(UNDUMPED, Table<double>, cache)

// The base list with one line more at its end, so the states and lists built from the two macros
// differ by nuevo alone.
#define ADDED_GLOBALS(SECTION, V, T, S, O)                         \
    BASE_GLOBALS(SECTION, V, T, S, O)                              \
    V(NEW_GAME, double,        nuevo,     42)
// clang-format on

struct Narrow {
    // Read as c.wide by the brillo line, which gives 2 when it is true and 1 when it is false.
    bool wide = false;
};
struct Wide {
    bool wide = true;
};

// The fields come from the same macro that BaseList visits, so a field and its line in the list
// cannot drift apart.
struct BaseState {
    ORVANE_GLOBAL_FIELDS(BASE_GLOBALS)
};
struct BaseList {
    using Declared = Narrow;
    // The value expressions in the macros name g and c directly, as in g.vidas_max and c.wide, so
    // these parameters must keep their names. G is a template parameter so that a const state can
    // be visited as well as one being filled.
    template <class G, class C, class F>
    static void visit(G& g, const C& c, F&& f) {
        ORVANE_GLOBAL_VISIT(BASE_GLOBALS)
    }
};

struct AddedState {
    ORVANE_GLOBAL_FIELDS(ADDED_GLOBALS)
};
struct AddedList {
    using Declared = Narrow;
    template <class G, class C, class F>
    static void visit(G& g, const C& c, F&& f) {
        ORVANE_GLOBAL_VISIT(ADDED_GLOBALS)
    }
};

// Every field at a value no line gives.
BaseState dirty() {
    BaseState s;
    s.brillo = s.vidas_max = s.vidas = s.gemas = s.pista = 9;
    s.saludo = "x";
    s.nombres = {"x"};
    // One cell of 9 differs from what a new game gives in both size and content, so a table that
    // was not reset shows up as {9} in the dump.
    s.gema.assign(1, 9);
    s.hueco.assign(1, 9);
    s.textos = {{"k", "v"}};
    s.cache.assign(1, 9);
    return s;
}

nlohmann::json dump(const BaseState& s) { return game::globals::dump<BaseList>(s); }

const nlohmann::json kDirty = dump(dirty());

// The dirty dump with `changes` laid over it.
nlohmann::json dirty_with(const nlohmann::json& changes) {
    auto j = kDirty;
    // update() replaces whole values under their names: a change for gema puts {1, 1, 7, 1} in
    // place of {9} and does not merge the cells.
    j.update(changes);
    return j;
}

TEST(StateGlobalsList, AnAddedLineReachesTheResetTheDumpAndTheDeclaredState) {
    BaseState base;
    AddedState added;
    game::globals::give<BaseList>(base, Narrow{}, When::NEW_GAME);
    game::globals::give<AddedList>(added, Narrow{}, When::NEW_GAME);
    EXPECT_EQ(added.nuevo, 42);
    const auto before = game::globals::dump<BaseList>(base);
    auto after = game::globals::dump<AddedList>(added);
    EXPECT_FALSE(before.contains("nuevo"));
    EXPECT_EQ(after.at("nuevo"), 42);
    // With the added line taken out the two dumps must be equal, so the line has not disturbed its
    // neighbours.
    after.erase("nuevo");
    EXPECT_EQ(after, before);

    // A state that is only declared, without give(), must pick up the new line too.
    AddedState fresh;
    game::globals::declare<AddedList>(fresh);
    EXPECT_EQ(fresh.nuevo, 42);
}

TEST(StateGlobalsList, GivesEachLineAtItsMomentAndInItsSection) {
    // saludo is a BOTH line, so it is expected here and again in the new game; brillo is 1 because
    // the cases run with Narrow.
    const nlohmann::json start = {{"brillo", 1}, {"saludo", "hola"}};
    // vidas is 3 because it reads vidas_max after that line was given, not the 9 of the dirty
    // state. In the same way gemas becomes 4 before the tables are sized: gema gets four cells
    // with 7 at i == 2, and hueco four cells of -1.
    const nlohmann::json hero = {{"vidas_max", 3},
                                 {"vidas", 3},
                                 {"gemas", 4},
                                 {"gema", {1, 1, 7, 1}},
                                 {"hueco", {-1, -1, -1, -1}}};
    // Adds the lines outside the Hero section. pista is an OWN line and textos has no value in the
    // list, so neither is expected to change and both stay dirty.
    nlohmann::json new_game = hero;
    new_game.update({{"saludo", "hola"}, {"nombres", {"a", "b"}}});
    const struct {
        const char* what;
        When moment;
        // std::nullopt asks for the lines of every section at that moment.
        std::optional<Section> section;
        nlohmann::json given;
    } cases[] = {
        {"start-up", When::START, std::nullopt, start},
        {"new game", When::NEW_GAME, std::nullopt, new_game},
        {"new game, hero section", When::NEW_GAME, Section::Hero, hero},
        {"new game, a section without lines", When::NEW_GAME, Section::Position,
         nlohmann::json::object()},
    };
    for (const auto& c : cases) {
        // Each case starts from its own dirty state and compares the whole dump, so a line given
        // at the wrong moment fails as surely as one left out.
        auto s = dirty();
        game::globals::give<BaseList>(s, Narrow{}, c.moment, c.section);
        EXPECT_EQ(dump(s), dirty_with(c.given)) << c.what;
    }
}

TEST(StateGlobalsList, ValuesAskTheSystemAnswersTheyAreGivenWith) {
    auto s = dirty();
    game::globals::give<BaseList>(s, Wide{}, When::START);
    EXPECT_EQ(s.brillo, 2);
    // The same state is given again with other answers: brillo goes from 2 back to 1, so the value
    // is worked out at each call.
    game::globals::give<BaseList>(s, Narrow{}, When::START);
    EXPECT_EQ(s.brillo, 1);
}

// pista is -1 here although no give() in these tests sets it: declaring covers OWN lines too.
// gemas is already 4, yet gema and hueco stay empty until a give() sizes them, and cache is absent
// because it is UNDUMPED.
TEST(StateGlobalsList, ADeclaredStateHasEveryValueButNoTableCells) {
    BaseState s;
    game::globals::declare<BaseList>(s);
    EXPECT_EQ(dump(s), nlohmann::json({{"brillo", 1},
                                       {"saludo", "hola"},
                                       {"vidas_max", 3},
                                       {"vidas", 3},
                                       {"gemas", 4},
                                       {"gema", nlohmann::json::array()},
                                       {"hueco", nlohmann::json::array()},
                                       {"nombres", {"a", "b"}},
                                       {"pista", -1},
                                       {"textos", nlohmann::json::object()}}));
}

TEST(StateGlobalsList, ValuesJsonIsWhatTheResetGives) {
    for (When moment : {When::START, When::NEW_GAME}) {
        auto s = dirty();
        game::globals::give<BaseList>(s, Narrow{}, moment);
        // Asked after the reset, so that expressions such as g.vidas_max read the 3 just given and
        // not the dirty 9.
        const auto want = game::globals::values_json<BaseList>(s, Narrow{}, moment);
        const auto got = dump(s);
        // An empty answer would let the loop below pass without comparing a value.
        ASSERT_FALSE(want.empty());
        for (const auto& [name, value] : want.items()) EXPECT_EQ(got.at(name), value) << name;
    }
}

TEST(StateGlobalsList, GivesOneLineByNameOnlyAtItsMoment) {
    auto s = dirty();
    // 5 is neither the dirty 9 nor the list's 3, so vidas becoming 5 shows that its expression was
    // worked out on the current state and that vidas_max was not reset along with it.
    s.vidas_max = 5;
    EXPECT_TRUE(game::globals::give_named<BaseList>(s, Narrow{}, When::NEW_GAME, "vidas"));
    EXPECT_EQ(s.vidas, 5);
    // Four ways to be refused: a line of another moment, an OWN line, a line without a value, and
    // a name that is not in the list. The checks after the loop show that a refusal leaves the
    // field as it was.
    for (const char* name : {"brillo", "pista", "textos", "nada"})
        EXPECT_FALSE(game::globals::give_named<BaseList>(s, Narrow{}, When::NEW_GAME, name))
            << name;
    EXPECT_EQ(s.brillo, 9);
    EXPECT_EQ(s.pista, 9);
}

TEST(StateGlobalsList, TablesAreNamedForTheirFaultLogAndStayChecked) {
    BaseState s;
    game::globals::give<BaseList>(s, Narrow{}, When::NEW_GAME);
    testing::internal::CaptureStderr();
    // The new game gave hueco four cells, so index 4 is the first one outside. cache has no size
    // in the list and stays empty, so even index 0 is outside.
    s.hueco[4] = 3;
    s.cache[0] = 1;
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("outside hueco"), std::string::npos) << log;
    EXPECT_NE(log.find("outside cache"), std::string::npos) << log;
    EXPECT_EQ(s.hueco[4], 0);
    // A write outside must not make the table grow.
    EXPECT_EQ(s.hueco.size(), 4);
    EXPECT_EQ(s.cache.size(), 0);
}

// The game's own list: `Global{}` holds the declared values, the system asked as a plain
// desktop, and no table has cells before a new game.
TEST(StateGlobalsList, AFreshGameStateHoldsTheDeclaredValues) {
    const game::Global fresh;
    const auto want =
        game::globals::values_json<game::GlobalsList>(fresh, game::PlainDesktop{}, std::nullopt);
    const auto got = game::globals::dump<game::GlobalsList>(fresh);
    ASSERT_FALSE(want.empty());
    for (const auto& [name, value] : want.items()) EXPECT_EQ(got.at(name), value) << name;
    game::GlobalsList::visit(fresh, game::PlainDesktop{}, [](const auto& e, const auto& field) {
        // The field arrives as a const reference, which has to be stripped before is_table can
        // recognise the table type.
        if constexpr (game::is_table<std::remove_cvref_t<decltype(field)>>) {
            EXPECT_EQ(field.size(), 0) << e.name;
        }
    });
}

}  // namespace
