// The chests: a chest's set-up shows it open exactly when it was opened; the opening rule, one
// chest per press, the opening with its rising icon and the notice 30 frames later, the chest
// that closes again when its prize found no room, and the numbered chest kinds.
#include "items/chests.hpp"

#include <gtest/gtest.h>

#include <string>

#include "frame/aviso.hpp"
#include "frame/effects.hpp"
#include "player/suits.hpp"
#include "state/sounds.hpp"
#include "world/examine_fixture.hpp"
#include "world/placed_fixture.hpp"
#include "world/walls.hpp"

namespace {

using game::Cofre;
using game::global;

class Chests : public testing_support::PlacedTest {};

TEST_F(Chests, AChestShowsOpenOnlyWhenItsOwnFlagIsSet) {
    struct Case {
        int n;
        int opened;  // chest set in global.cofre, -1 none
        double frame;
    };
    for (const Case& c :
         {Case{3, -1, 0}, Case{3, 3, 1}, Case{3, 4, 0}, Case{0, 0, 1}, Case{619, 619, 1}}) {
        // A new game clears the flag the previous case set; without it chest 3 would still be open
        // when only 4 is meant to be.
        game::carga();
        if (c.opened >= 0) global.cofre[c.opened] = 1;
        game::Cofre& chest = rt().create<game::Cofre>(0, 0);
        chest.image_index = 1 - c.frame;  // a stale frame must not survive
        game::check_cofre(chest, c.n);
        EXPECT_EQ(chest.mid, c.n);
        EXPECT_EQ(chest.image_index, c.frame) << "chest " << c.n << ", opened " << c.opened;
        EXPECT_EQ(chest.image_speed, 0);
    }
}

TEST_F(Chests, ANumberedChestTakesItsNumberFromItsNameAndItsFrameFromItsFlag) {
    struct Case {
        const char* kind;
        int mid;
        bool opened;
    };
    for (const Case& c :
         {Case{"Cofre0", 0, false}, Case{"Cofre3", 3, true}, Case{"Cofre17", 17, false},
          Case{"Cofre17", 17, true}, Case{"Cofre557", 557, true}}) {
        game::carga();
        // The flag is written before the chest is placed, because the chest picks its frame while
        // it is being set up.
        global.cofre[c.mid] = c.opened ? 1 : 0;
        global.cofre[c.mid + 1] = 1;  // a neighbour's flag is not its own
        auto& chest = dynamic_cast<Cofre&>(place(c.kind));
        EXPECT_EQ(chest.mid, c.mid) << c.kind;
        EXPECT_EQ(chest.image_index, c.opened ? 1 : 0) << c.kind;
    }
}

TEST_F(Chests, EveryNumberedChestIsAKindOfItsOwn) {
    for (int n : game::cofres_numerados()) {
        const std::string name = "Cofre" + std::to_string(n);
        const engine::KindId k = engine::kinds().find(name);
        ASSERT_NE(k, engine::kUnknownKind) << name;
        EXPECT_TRUE(engine::kinds().is_a(k, Cofre::static_kind())) << name;
    }
    EXPECT_EQ(game::cofre_number_of("Cofre392"), 392);
    // With no digits behind the name the answer is -1; 0 would not do, being a real chest.
    EXPECT_EQ(game::cofre_number_of("Cofre"), -1);
}

// A room with the room controller, her in control and chests on the fixtures' square.
class ChestOpening : public testing_support::ExamineTest {
  protected:
    static constexpr int kMid = 40;

    // A plain Cofre has no number in its name, so check_cofre gives it one and sets its frame from
    // that number's flag. The flag must be clear beforehand, or the chest starts open.
    Cofre& chest(double x = kFx, double y = kFy, int n = kMid) {
        Cofre& c = rt().create<Cofre>(x, y);
        game::check_cofre(c, n);
        return c;
    }
    // A numbered kind takes its number from its name, so no check_cofre call is needed here.
    Cofre& numbered(const std::string& kind, double x = kFx, double y = kFy) {
        return dynamic_cast<Cofre&>(*rt().create_kind(engine::kinds().find(kind), x, y));
    }
    // A wall three pixels high right below the square, where a line to her feet crosses it.
    void wall_below() {
        game::Colision& w = rt().create<game::Colision>(kFx, kFy + 49);
        w.sprite_index = testing_support::kMuroSprite;
        w.mask_index = testing_support::kMuroSprite;
        w.image_xscale = 48;
        w.image_yscale = 3;
    }
    game::Aviso* notice() { return rt().find<game::Aviso>(); }
    // Waits for ok to reach 1 before pressing, then for the notice to go. A failed ASSERT leaves
    // only this helper, so the calling test carries on after it.
    void close_notice() {
        ASSERT_TRUE(run_until([&] { return notice() && notice()->ok == 1; }, 400));
        press_z();
        ASSERT_TRUE(run_until([&] { return notice() == nullptr; }));
    }
    // Counts over the whole sound log, which these tests do not clear between steps: 1 after an
    // opening, 2 once the same chest has closed again.
    int cofre_sounds() const {
        int n = 0;
        for (int s : sounds_played()) n += s == game::S_Cofre;
        return n;
    }
};

// Each limit is tested at its last good pixel and the one after it: below the chest an offset of
// 43 opens and 44 does not, to the left -17 opens and -18 does not. The Wall and Hole set-ups
// appear twice, since a plain Cofre refuses both while Cofre1 opens; lack of control stops either.
TEST_F(ChestOpening, OnlyAPlayerInLineAndWithinReachOpensItAndTheNumberedChestsSkipTwoTests) {
    enum Setup { Plain, Wall, Hole, NoControl };
    struct Case {
        const char* what;
        const char* kind;
        double x, y;
        Setup setup;
        bool opens;
    };
    const double fx = kFx, fy = kFy;
    for (const Case& c : {
             Case{"in her column, 7 px below", "Cofre", fx + 24, fy + 43, Plain, true},
             Case{"in her column, 8 px below", "Cofre", fx + 24, fy + 44, Plain, false},
             Case{"in her row, 7 px left", "Cofre", fx - 17, fy + 14, Plain, true},
             Case{"in her row, 8 px left", "Cofre", fx - 18, fy + 14, Plain, false},
             Case{"diagonal, off the corner", "Cofre", fx - 12, fy - 11, Plain, false},
             Case{"a wall on the line", "Cofre", fx + 24, fy + 43, Wall, false},
             Case{"a wall on the line, numbered", "Cofre1", fx + 24, fy + 43, Wall, true},
             Case{"on a hole's edge", "Cofre", fx + 24, fy + 43, Hole, false},
             Case{"on a hole's edge, numbered", "Cofre1", fx + 24, fy + 43, Hole, true},
             Case{"without control", "Cofre", fx + 24, fy + 43, NoControl, false},
             Case{"without control, numbered", "Cofre1", fx + 24, fy + 43, NoControl, false},
         }) {
        SCOPED_TRACE(c.what);
        // An opening takes control away by setting ok to 0, so it is given back for each case.
        global.ok = 1;
        Cofre& box = std::string(c.kind) == "Cofre" ? chest() : numbered(c.kind);
        if (c.setup == Wall) wall_below();
        hero().agujero = c.setup == Hole ? 1 : 0;
        if (c.setup == NoControl) global.ok = 0;
        at(c.x, c.y);
        press_z();
        EXPECT_EQ(box.image_index, c.opens ? 1 : 0);
        EXPECT_EQ(global.cofre[box.mid], c.opens ? 1 : 0);
        hero().agujero = 0;
        // The same chest numbers return in later cases, so the flag is cleared; otherwise the next
        // chest would be created open.
        global.cofre[box.mid] = 0;
        rt().destroy_kind(Cofre::static_kind());
        rt().destroy_kind(game::Colision::static_kind());
        rt().destroy_kind(game::FX_Cofre::static_kind());
        frames(1);
    }
}

// The chests share an edge and she stands on it, so both pass the opening rule. Level, they are
// equally near and the one made first opens. With the right one 4 px lower, its distance is 3 px
// instead of 7, and it opens although it was made second.
TEST_F(ChestOpening, OnePressOpensOnlyTheNearestOfTwoChestsThatWouldOpen) {
    struct Case {
        const char* what;
        double second_lower;  // how much lower the right chest stands
        bool right_opens;
    };
    for (const Case& c : {Case{"level, both as near", 0, false},
                          Case{"the right one nearer, though made second", 4, true}}) {
        SCOPED_TRACE(c.what);
        global.ok = 1;
        Cofre& left = chest(kFx, kFy, 41);
        Cofre& right = chest(kFx + 48, kFy + c.second_lower, 42);
        at(kFx + 48, kFy + 43);  // on the shared edge, 7 px below the left one
        press_z();
        // A lid's frame is 0 or 1, so the sum counts the open chests: one press opens one, not
        // both.
        EXPECT_EQ(left.image_index + right.image_index, 1);
        EXPECT_EQ(right.image_index, c.right_opens ? 1 : 0);
        EXPECT_EQ(global.cofre[41] + global.cofre[42], 1);
        global.cofre[41] = global.cofre[42] = 0;
        rt().destroy_kind(Cofre::static_kind());
        rt().destroy_kind(game::FX_Cofre::static_kind());
        frames(1);
    }
}

TEST_F(ChestOpening, SheStopsTurnsToItAndTheIconRisesThirtyFramesBeforeTheNotice) {
    Cofre& c = chest();
    stand_left(3);
    // She is walking when the chest is opened, and the arrow is let go only after the press, so
    // her standing still is the opening's doing and not the key's.
    rt().input().key_down(engine::key::right);
    frames(1);
    press_z();
    rt().input().key_up(engine::key::right);
    ASSERT_EQ(c.image_index, 1);
    EXPECT_EQ(cofre_sounds(), 1);
    EXPECT_EQ(global.cofre[kMid], 1);
    EXPECT_EQ(global.ok, 0);
    EXPECT_EQ(hero().sprite_index, hero().spdo_lado);
    EXPECT_EQ(hero().xs, 1) << "facing right, toward the chest";
    EXPECT_EQ(hero().sub, 1) << "standing, not on a walking frame";
    EXPECT_EQ(hero().hor, 0);
    EXPECT_GE(ctrl().alarm[game::CTRL::kDisplayOut], 0) << "the display hides";

    game::FX_Cofre* icon = rt().find<game::FX_Cofre>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->x, kFx + 24);
    EXPECT_EQ(icon->y, kFy + 12);
    EXPECT_EQ(icon->sprite_index, int(c._spr_));
    EXPECT_EQ(icon->sub, c._sub_);
    frames(10);
    EXPECT_LT(icon->y, kFy + 12) << "it rises";
    EXPECT_EQ(notice(), nullptr);

    int after = 10;  // frames since the press's
    // Steps one frame at a time to find the exact frame of the notice. The limit of 60 ends the
    // loop when none comes, and the ASSERT reports it.
    while (!notice() && after < 60) {
        frames(1);
        ++after;
    }
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(after, 30) << "the notice comes 30 frames after the opening";
    EXPECT_EQ(notice()->fanfare, 1);
    EXPECT_EQ(notice()->mmusic, 0);
    EXPECT_EQ(notice()->str, c._str);
    close_notice();
    EXPECT_TRUE(run_until([&] { return global.ok == 1; }));
    EXPECT_EQ(c.image_index, 1) << "a chest that gave its prize stays open";
    EXPECT_EQ(global.cofre[kMid], 1);
}

TEST_F(ChestOpening, APrizeWithoutRoomClosesTheChestAgainOnceTheNoticeIsGone) {
    Cofre& c = chest();
    stand_below(2);
    press_z();
    ASSERT_EQ(c.image_index, 1);
    // What the contents leave for an item at its stack limit.
    c._res = 0;
    // The result and the text are replaced after the opening, during the 30 frames before the
    // notice is made, so the notice shows the new text and the chest acts on the new result.
    c._str = "Sin sitio";
    ASSERT_TRUE(run_until([&] { return notice() != nullptr; }));
    EXPECT_EQ(notice()->str, "Sin sitio");
    frames(30);
    EXPECT_EQ(c.image_index, 1) << "open while the notice is up";
    EXPECT_EQ(global.cofre[kMid], 1);
    close_notice();
    // The lid falls only after the notice has gone, and the flag is cleared with it, which is what
    // lets the second press further down open the same chest.
    EXPECT_TRUE(run_until([&] { return c.image_index == 0; }, 10));
    EXPECT_EQ(global.cofre[kMid], 0);
    EXPECT_EQ(cofre_sounds(), 2) << "the lid opened and closed";
    ASSERT_TRUE(run_until([&] { return global.ok == 1; }));

    press_z();
    EXPECT_EQ(c.image_index, 1) << "she may come back for it";
    EXPECT_EQ(global.cofre[kMid], 1);
}

// The three chests stand on one square, so each is destroyed before the next is placed. Suit 2 is
// worn throughout: chest 17 shows its back pose, while chest 3 ends with suit 0's.
TEST_F(ChestOpening, ChestSeventeenPlaysTheJingleAndChestThreePosesHerInHerOwnDress) {
    global.currentSuit = 2;
    hero().myCurrentSuit = 2;
    game::traje_refresh_poses(hero(), 2);
    Cofre& jingle = numbered("Cofre17");
    stand_below(4);
    press_z();
    ASSERT_EQ(jingle.image_index, 1);
    EXPECT_EQ(hero().sprite_index, hero().spdo_arriba) << "the worn suit's back pose";
    ASSERT_TRUE(run_until([&] { return notice() != nullptr; }));
    EXPECT_EQ(notice()->mmusic, 1);
    close_notice();
    ASSERT_TRUE(run_until([&] { return global.ok == 1; }));
    rt().destroy(jingle);

    Cofre& plain = numbered("Cofre9");
    stand_below(4);
    press_z();
    ASSERT_EQ(plain.image_index, 1);
    ASSERT_TRUE(run_until([&] { return notice() != nullptr; }));
    EXPECT_EQ(notice()->mmusic, 0) << "the plain fanfare";
    close_notice();
    ASSERT_TRUE(run_until([&] { return global.ok == 1; }));
    rt().destroy(plain);

    numbered("Cofre3");
    stand_below(4);
    press_z();
    // Suit 0 is asked for by number, since spdo_arriba held the pose of the worn suit above.
    EXPECT_EQ(hero().sprite_index, game::traje_get_sprite(0, "arriba"));
}

}  // namespace
