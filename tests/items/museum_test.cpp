// The museum: exhibit n shows frame n once recorded, else the empty frame 0, a boss exhibit by
// the flag its boss sets; the counts and the whole collection; the people met that make two
// races; the plaques' addresses; and what reading an exhibit, a sign or the Derry's medallion
// says and does.
#include "items/museum.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/data/sha1.hpp"
#include "frame/aviso.hpp"
#include "frame/txt.hpp"
#include "platform/achievement_store.hpp"
#include "platform/achievements.hpp"
#include "state/texts.hpp"
#include "world/examine_fixture.hpp"
#include "world/placed_fixture.hpp"

namespace {

using game::global;

// Adds no members: these tests set the globals by hand, call a check function on a freshly created
// stand and read back the frame it chose.
class Museum : public testing_support::PlacedTest {};

TEST_F(Museum, MonsterAndRaceStandsReadTheCellBeforeTheirNumber) {
    // Cells 0 and 27 are the two ends of the monster table. Exhibit 1 reads cell 0 and exhibit 28
    // reads cell 27, while exhibit 2 reads cell 1, which is still 0, and so falls back to frame 0.
    global.mus_monster[0] = 1;
    global.mus_monster[27] = 1;
    global.mus_raza[2] = 1;
    struct Case {
        void (*check)(engine::Instance&, int);
        int n;
        double frame;
    };
    for (const Case& c :
         {Case{game::check_museo_minimons, 1, 1}, Case{game::check_museo_minimons, 2, 0},
          Case{game::check_museo_minimons, 28, 28}, Case{game::check_museo_raza, 3, 3},
          Case{game::check_museo_raza, 4, 0},
          Case{game::check_museo_raza, 5, 5}}) {  // race 4 is known from the start
        engine::Instance& stand = rt().create<game::MuseoMons>(0, 0);
        // Frame 7 is no row's answer, so a check that left the stand untouched would fail, even in
        // the rows that expect 0.
        stand.image_index = 7;
        c.check(stand, c.n);
        EXPECT_EQ(stand.image_index, c.frame) << "stand " << c.n;
    }
}

TEST_F(Museum, EachBossStandReadsItsOwnBossFlag) {
    // Position i holds the flag of boss i + 1. The numbers are written out here instead of read
    // from game::kMuseoBossFlag, so a change to that table has to be matched by hand.
    constexpr std::array<int, 10> kFlag{15, 33, 42, 61, 73, 83, 92, 157, 249, 251};
    for (int n = 1; n <= 10; ++n) {
        // The inner loop expects nine empty stands, so the flag of the previous round must be
        // gone. The call has to come before the new flag is set.
        game::carga();
        global.puzzle[kFlag[std::size_t(n - 1)]] = 1;
        for (int stand = 1; stand <= 10; ++stand) {
            engine::Instance& s = rt().create<game::MuseoBosses>(0, 0);
            game::check_museo_bosses(s, stand);
            // With n = 3 only flag 42 is up: stand 3 shows frame 3 and the other nine show 0.
            EXPECT_EQ(s.image_index, stand == n ? n : 0) << "boss " << n << ", stand " << stand;
        }
    }
}

TEST_F(Museum, ABossStandPastTheTableShowsEmpty) {
    // With all ten boss flags up, and 252 as well, a number outside 1 to 10 that was clamped to a
    // neighbouring boss would show a frame other than 0.
    for (int flag : {15, 33, 42, 61, 73, 83, 92, 157, 249, 251, 252}) global.puzzle[flag] = 1;
    for (int n : {0, 11, -1}) {
        engine::Instance& s = rt().create<game::MuseoBosses>(0, 0);
        // Starting from frame 3 proves that 0 is written for a bad number, not merely left over
        // from creation.
        s.image_index = 3;
        game::check_museo_bosses(s, n);
        EXPECT_EQ(s.image_index, 0) << n;
    }
}

// --- the counts, the people met and the plaques ------------------------------------------

class MuseumCollection : public testing_support::ExamineTest {
  protected:
    // Done before each test body, because the race tests ask the store which achievements are
    // held.
    MuseumCollection() { game::init_achievements(); }
    // A talker of kind `name` in the room now.
    engine::Instance& talker(const char* name) {
        return *rt().create_kind(testing_support::kind_named(name), kFx, kFy);
    }
    // Only the name changes and no room is loaded, so one talker can be met in as many rooms as a
    // test needs.
    void in_room(const char* name) { rt().room_info().name = name; }
    // It only sets cells and never clears them, so calling it again repairs whatever single gap a
    // test has made.
    void collect_all() {
        for (double& k : global.mus_monster.cells()) k = 1;
        for (double& r : global.mus_raza.cells()) r = 1;
        for (int flag : game::kMuseoBossFlag) global.puzzle[flag] = 1;
    }
};

TEST_F(MuseumCollection, APersonCountsOncePerRoomAndTalkerKind) {
    in_room("CasaPrado2");
    engine::Instance& a = talker("NPC5");
    game::human_talk(a);
    game::human_talk(a);
    ASSERT_EQ(global.list_human.size(), 1u) << "the same talker twice in one room";
    // A person's identity is the SHA-1 of room name, dash, kind name. Changing either part makes a
    // new person; a second instance of the same kind in the same room would not.
    EXPECT_EQ(global.list_human[0], engine::sha1_hex("CasaPrado2-NPC5"));
    in_room("CasaCC3");
    game::human_talk(a);
    EXPECT_EQ(global.list_human.size(), 2u) << "the same talker in another room";
    // The room and the kind are the ones human_talk has just recorded, so the key is the same. It
    // still counts, because each list looks for duplicates only among its own entries.
    game::varaz_talk(a);
    EXPECT_EQ(global.list_varaz.size(), 1u) << "the Derrys keep their own list";
    EXPECT_EQ(global.list_human.size(), 2u);
}

TEST_F(MuseumCollection, TheTwelfthHumanAndTheSixthDerryRecordTheirRaces) {
    struct Case {
        void (*talk)(const engine::Instance&);
        int needed, raza;
        const char* logro;
    };
    for (const Case& c :
         {Case{game::human_talk, 12, 6, "ACH_HUMAN"}, Case{game::varaz_talk, 6, 8, "ACH_VARAZ"}}) {
        // One kind serves both rows: the room names alone make the persons differ. The Derry row
        // can reuse Sala1 to Sala5 since its list is separate from the human one.
        engine::Instance& who = talker("Varaz3");
        // Stops one short of the threshold: eleven rooms for the humans, five for the Derrys.
        for (int i = 1; i < c.needed; ++i) {
            in_room(("Sala" + std::to_string(i)).c_str());
            c.talk(who);
        }
        EXPECT_EQ(global.mus_raza[c.raza], 0) << "one person short of race " << c.raza;
        EXPECT_FALSE(game::store_holds(c.logro));
        // The room is still the last one of the loop, so the key repeats. A counter of talks
        // instead of distinct persons would reach the threshold here.
        c.talk(who);  // the same person again
        EXPECT_EQ(global.mus_raza[c.raza], 0);
        in_room("SalaUltima");
        c.talk(who);
        EXPECT_EQ(global.mus_raza[c.raza], 1) << "race " << c.raza;
        EXPECT_TRUE(game::store_holds(c.logro));
    }
}

TEST_F(MuseumCollection, TheMuseumIsCompleteOnlyWithEveryKindRaceAndBoss) {
    EXPECT_FALSE(game::museo_check()) << "a new game holds only race 4";
    collect_all();
    EXPECT_TRUE(game::museo_check());
    EXPECT_EQ(game::get_n_mus_monsters(), 28);
    EXPECT_EQ(game::get_n_mus_razas(), 10);
    EXPECT_EQ(game::get_n_mus_bosses(), 10);
    struct Gap {
        const char* what;
        double* cell;
    };
    // The gaps take the first and last kind, the race known from the start, the last race, and the
    // first and tenth boss flags, so a count that starts late or stops early is caught.
    for (const Gap& g :
         {Gap{"kind 0", &global.mus_monster[0]}, Gap{"kind 27", &global.mus_monster[27]},
          Gap{"race 4", &global.mus_raza[4]}, Gap{"race 9", &global.mus_raza[9]},
          Gap{"boss 1's flag 15", &global.puzzle[15]},
          Gap{"the souls trap's flag 251", &global.puzzle[251]}}) {
        // Fills the gap of the previous row first, so that exactly one cell is missing in each
        // round.
        collect_all();
        *g.cell = 0;
        EXPECT_FALSE(game::museo_check()) << "without " << g.what;
    }
    collect_all();
    // Flag 252 is not among the ten boss flags, so clearing it must not make the collection
    // incomplete.
    global.puzzle[252] = 0;
    // A stale total: museo_check has to count the races again and store 10 over this 3, not trust
    // what it finds.
    global.mus_razas = 3;
    EXPECT_TRUE(game::museo_check());
    EXPECT_EQ(global.mus_razas, 10);
}

TEST_F(MuseumCollection, EachExhibitsPlaqueHasItsAddress) {
    struct Case {
        void (*get)(game::PlacaFields&, int);
        int n, page, line;
    };
    // Plaques mostly lie three lines apart. Monster 22 is at 63 + 21 * 3 = 126, history 10 at 7 +
    // 9 * 3 = 34 and boss 10 at 37 + 9 * 3 = 64. Monsters 23 to 28 break the pattern: 23 sits
    // alone on page 24, and on page 25 the step from 25 to 26 is five lines, so each of them has
    // its own row.
    for (const Case& c :
         {Case{game::mus_get_monsterid, 1, 23, 63}, Case{game::mus_get_monsterid, 2, 23, 66},
          Case{game::mus_get_monsterid, 22, 23, 126}, Case{game::mus_get_monsterid, 23, 24, 43},
          Case{game::mus_get_monsterid, 24, 25, 87}, Case{game::mus_get_monsterid, 25, 25, 90},
          Case{game::mus_get_monsterid, 26, 25, 95}, Case{game::mus_get_monsterid, 27, 25, 98},
          Case{game::mus_get_monsterid, 28, 25, 101}, Case{game::mus_get_historyid, 1, 25, 7},
          Case{game::mus_get_historyid, 10, 25, 34}, Case{game::mus_get_bossid, 1, 25, 37},
          Case{game::mus_get_bossid, 10, 25, 64}}) {
        game::PlacaFields f;
        c.get(f, c.n);
        EXPECT_EQ(f.mu_page_, c.page) << "exhibit " << c.n;
        EXPECT_EQ(f.mu_index_, c.line) << "exhibit " << c.n;
        // Every plaque the collection can show is written, in both lines.
        for (int i = 0; i < 2; ++i) {
            game::DialogCursor cur;
            game::dialog_init(cur, c.page, c.line + i);
            EXPECT_FALSE(game::dialog_get(cur).empty()) << c.page << ":" << c.line + i;
        }
    }
    // One number below and one above each range: 29 for the monsters becomes 11 for the histories
    // and bosses, which end at 10.
    for (int n : {0, 29}) {
        // The sevens show that a number out of range leaves both fields as the caller had them,
        // with no reset to zero.
        game::PlacaFields f{7, 7};
        game::mus_get_monsterid(f, n);
        game::mus_get_historyid(f, n == 29 ? 11 : 0);
        game::mus_get_bossid(f, n == 29 ? 11 : 0);
        EXPECT_EQ(f.mu_page_, 7) << n;
        EXPECT_EQ(f.mu_index_, 7) << n;
    }
}

// --- reading the exhibits and the signs -------------------------------------------------------

class MuseumReading : public MuseumCollection {
  public:
    // Null when no bubble is up, which the tests use to tell that nothing was read.
    game::TXT* bubble() { return rt().find<game::TXT>(); }
    static std::string line(int file, int n) {
        game::DialogCursor cur;
        game::dialog_init(cur, file, n);
        return game::dialog_get(cur);
    }
    template <class K>
    K& exhibit(void (*check)(engine::Instance&, int), int n) {
        // The exhibit stands at the fixture's fixed point, which the standing positions are
        // measured from, and its check runs at once so that its frame is set before it is read.
        K& e = rt().create<K>(kFx, kFy);
        check(e, n);
        return e;
    }
    static std::string title(const std::string& name) {
        std::string t = game::systext_get("plaquetext");
        // The mark is three characters long, hence the 3. The text must contain it, since replace
        // throws when find has returned npos.
        t.replace(t.find("%0%"), 3, name);
        return t;
    }
};

TEST_F(MuseumReading, ACollectedExhibitReadsItsNameAndPlaqueInDadadsVoice) {
    global.mus_monster[23] = 1;  // kind 23, the Girofa, on exhibit 24
    global.mus_raza[8] = 1;
    global.puzzle[251] = 1;
    struct Case {
        engine::Instance* (*make)(MuseumReading&);
        std::string name;
        int page, line;
        double span;
    };
    // Text keys count from 0 and exhibits from 1: exhibit 24 reads mons23, race exhibit 9 history8
    // and boss exhibit 10 boss9. The last number is the exhibit's height in pixels, doubled for a
    // boss.
    const Case cases[] = {
        {[](MuseumReading& t) -> engine::Instance* {
             return &t.exhibit<game::MuseoMons>(game::check_museo_minimons, 24);
         },
         game::systext_get("mons23"), 25, 87, 48},
        {[](MuseumReading& t) -> engine::Instance* {
             return &t.exhibit<game::MuseoKinds>(game::check_museo_raza, 9);
         },
         game::systext_get("history8"), 25, 31, 48},
        {[](MuseumReading& t) -> engine::Instance* {
             return &t.exhibit<game::MuseoBosses>(game::check_museo_bosses, 10);
         },
         game::systext_get("boss9"), 25, 64, 96},
    };
    for (const Case& c : cases) {
        engine::Instance* e = c.make(*this);
        at(kFx + 24, kFy + c.span - 8);  // her box 4 px below the exhibit
        press_z();
        ASSERT_NE(bubble(), nullptr) << c.name;
        EXPECT_EQ(bubble()->n, 3);
        EXPECT_EQ(bubble()->txt[0], title(c.name));
        EXPECT_EQ(bubble()->txt[1], line(c.page, c.line));
        EXPECT_EQ(bubble()->txt[2], line(c.page, c.line + 1));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(bubble()->per[std::size_t(i)], game::kHablaChara);
        EXPECT_EQ(bubble()->dok, 1);
        // She stands below the exhibit, so reading it must leave her facing up.
        EXPECT_EQ(hero().sprite_index, hero().spdo_arriba);
        // The bubble is removed directly instead of being closed with Z, so control has to be
        // given back by hand. The frame that follows lets the world settle before the next exhibit
        // takes the same place.
        rt().destroy(*bubble());
        rt().destroy(*e);
        global.ok = 1;
        frames(1);
    }
}

TEST_F(MuseumReading, AnExhibitNotCollectedSaysItsStandWaits) {
    // No monster cell is set in this test, so exhibit 2 finds cell 1 at 0 and shows the empty
    // frame.
    game::MuseoMons& e = exhibit<game::MuseoMons>(game::check_museo_minimons, 2);
    ASSERT_EQ(e.image_index, 0);
    stand_above(3);
    press_z();
    ASSERT_NE(bubble(), nullptr);
    EXPECT_EQ(bubble()->n, 1);
    EXPECT_EQ(bubble()->txt[0], line(23, 129));
    EXPECT_EQ(bubble()->per[0], game::kHablaChara);
    EXPECT_EQ(hero().sprite_index, hero().spdo_abajo);
    // Control stays taken for as long as the bubble is up.
    EXPECT_EQ(global.ok, 0);
}

TEST_F(MuseumReading, ABossExhibitIsReadAlongItsDoubleWidth) {
    struct Case {
        bool boss;
        double x;
        bool reads;
    };
    // An offset of 90 lies beyond a 48 pixel exhibit but within a 96 pixel one, so it must
    // separate the two kinds. The offsets 40 and 100 confirm that the narrow one can be read at
    // all and that the wide one ends.
    for (const Case& c : {Case{true, kFx + 90, true}, Case{false, kFx + 90, false},
                          Case{false, kFx + 40, true}, Case{true, kFx + 100, false}}) {
        // The two arms have different types, so one is cast to the common base to give the
        // conditional a single reference type.
        engine::Instance& e = c.boss ? static_cast<engine::Instance&>(
                                           exhibit<game::MuseoBosses>(game::check_museo_bosses, 1))
                                     : exhibit<game::MuseoMons>(game::check_museo_minimons, 1);
        // Comes to 40 below the origin for a kind and 88 for a boss, the same standing heights as
        // in the plaque test, so only x decides here.
        at(c.x, kFy + (c.boss ? 96 : 48) - 12 + 4);
        press_z();
        EXPECT_EQ(bubble() != nullptr, c.reads) << (c.boss ? "boss" : "kind") << " at " << c.x;
        if (bubble()) rt().destroy(*bubble());
        rt().destroy(e);
        global.ok = 1;
        frames(1);
    }
}

TEST_F(MuseumReading, TheCountsSignNamesKindsAndBossesAndTheHistorySignItsLine) {
    // Three kinds and, through flags 42 and 249, two bosses. The two counts differ so that swapped
    // numbers on the sign would show.
    global.mus_monster[0] = global.mus_monster[5] = global.mus_monster[9] = 1;
    global.puzzle[42] = global.puzzle[249] = 1;
    rt().create<game::MuseoMonsIn>(kFx, kFy);
    stand_below(6);
    press_z();
    ASSERT_NE(bubble(), nullptr);
    ASSERT_EQ(bubble()->n, 3);
    EXPECT_EQ(bubble()->txt[0], line(25, 1));
    std::string kinds = line(25, 2), bosses = line(25, 3);
    kinds.replace(kinds.find("%0%"), 3, "3");
    bosses.replace(bosses.find("%0%"), 3, "2");
    EXPECT_EQ(bubble()->txt[1], kinds);
    EXPECT_EQ(bubble()->txt[2], bosses);
    EXPECT_EQ(hero().sprite_index, hero().spdo_arriba);
    rt().destroy(*bubble());
    global.ok = 1;
    // The history sign goes to the very same spot, so the counts sign must be gone or it could be
    // the one that answers Z.
    for (engine::Instance* s : rt().all_of(game::MuseoMonsIn::static_kind())) rt().destroy(*s);
    frames(1);

    rt().create<game::MuseoHistory>(kFx, kFy);
    stand_left(2);
    press_z();
    EXPECT_EQ(bubble(), nullptr) << "a sign is read from its front only";
    stand_below(9);
    press_z();
    ASSERT_NE(bubble(), nullptr);
    EXPECT_EQ(bubble()->n, 1);
    EXPECT_EQ(bubble()->txt[0], line(25, 5));
}

TEST_F(MuseumReading, TheDerrysMedallionStartsACountNeverStartedAtOne) {
    // A count of -1 means never started. Adding one to it would give 0, so the medallion has to
    // lift it to 0 first; from 4 a plain step to 5 is right.
    for (const auto& [before, after] : {std::pair{-1.0, 1.0}, std::pair{4.0, 5.0}}) {
        global.extra = before;
        engine::Instance& giver = talker("Varaz3");
        game::museo_medallon(giver);
        EXPECT_EQ(global.extra, after);
        ASSERT_EQ(rt().count<game::Aviso2>(), 1);
        const game::Aviso2& notice = *rt().find<game::Aviso2>();
        std::string text = game::systext_get("itemgot");
        text.replace(text.find("%0%"), 3, game::itemtext_get("medallion"));
        EXPECT_EQ(notice.str, text);
        EXPECT_EQ(notice.sp, 250);
        // Removed by hand so that the next round again finds exactly one notice.
        rt().destroy(*rt().find<game::Aviso2>());
        frames(1);
    }
}

}  // namespace
