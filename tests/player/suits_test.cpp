// The suits: the suit × pose sprite table and its fallback, the suit and patch grants with what
// they hand back, and the mannequins' frames.
#include "player/suits.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "state/global.hpp"

namespace {

using game::global;

// One call of the statistics hook. The defaulted comparison lets whole lists of calls be compared
// at once, order included.
struct Stat {
    int kind;
    double a, b, c, d;
    bool operator==(const Stat&) const = default;
};
// At namespace scope because the hook lambda captures nothing. It outlives a single test, so SetUp
// empties it.
std::vector<Stat> g_stats;

class SuitsTest : public ::testing::Test {
  protected:
    // The suits live in process-wide globals, so the previous values are kept here and put back in
    // TearDown; otherwise one test's suits and patches would leak into the next.
    void SetUp() override {
        saved_sys_ = global.text_sys;
        saved_items_ = global.text_items;
        saved_owned_ = global.trajeDadad.cells();
        saved_parches_ = global.parches;
        global.text_sys = {{"itemfind", "You found %0%!"},
                           {"patchget", "A patch!"},
                           {"patchgetall", "Every patch!"}};
        // Just suits 3 and 5 have a name, which leaves the others to show what happens without
        // one.
        global.text_items = {{"suit3", "the Forest Suit"}, {"suit5", "the Ember Suit"}};
        global.trajeDadad.assign(8, 0);
        // The starting state: she owns suit 0 and none of the other seven.
        global.trajeDadad[0] = 1;
        global.parches = 0;
        game::init_trajes();
        g_stats.clear();
        game::traje_stat_hook = [](int kind, double a, double b, double c, double d) {
            g_stats.push_back({kind, a, b, c, d});
        };
    }
    void TearDown() override {
        // The hook is left empty rather than restored, so no later test reports into this file's
        // list.
        game::traje_stat_hook = nullptr;
        global.text_sys = saved_sys_;
        global.text_items = saved_items_;
        global.trajeDadad.cells() = saved_owned_;
        global.parches = saved_parches_;
    }

  private:
    std::map<std::string, std::string> saved_sys_, saved_items_;
    std::vector<double> saved_owned_;
    double saved_parches_ = 0;
};

// 8 suits times 18 poses make 144. The size together with a hit for each key, such as c3_lado,
// also rules out stray entries. Building the table a second time must leave it at the same size.
TEST_F(SuitsTest, TableHoldsEverySuitInEveryPose) {
    EXPECT_EQ(global.suites_tree.size(), 144u);
    for (int s = 0; s < 8; ++s)
        for (auto pose : game::kTrajePoses)
            EXPECT_EQ(global.suites_tree.count("c" + std::to_string(s) + "_" + std::string(pose)),
                      1u)
                << s << " " << pose;
    game::init_trajes();
    EXPECT_EQ(global.suites_tree.size(), 144u);
}

TEST_F(SuitsTest, SpriteOfASuitsPoseComesFromTheTable) {
    struct Case {
        double suit;
        const char* pose;
        int sprite;
    };
    // A sample across suits and poses, with sprite numbers written out so that a shifted table row
    // is noticed. Suit 0 shows 4 for both arriba and odio_arriba, while suit 5 has 646 and 761.
    const Case cases[] = {
        {0, "arriba", 4},         {0, "abajo", 0},          {0, "fanfare", 529},
        {0, "llora", 549},        {0, "odio_arriba", 4},    {1, "lado", 635},
        {1, "muerto", 659},       {1, "recibe", 663},       {1, "odio_abajo", 667},
        {2, "pillado", 692},      {2, "escalando", 746},    {3, "lado", 641},
        {3, "magia_arriba", 681}, {4, "magia_abajo", 670},  {4, "igual", 712},
        {5, "odio_arriba", 761},  {5, "arriba", 646},       {5, "ein", 707},
        {6, "tirando", 702},      {6, "odio_sentado", 738}, {7, "magia_lado", 679},
        {7, "odio_arriba", 652},  {7, "llora", 727},        {7, "muerto", 733},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::traje_get_sprite(c.suit, c.pose), c.sprite) << c.suit << " " << c.pose;
}

TEST_F(SuitsTest, OnlySuitFiveHasItsOwnWalkUpInTheOdioScene) {
    for (int s = 0; s < 8; ++s) {
        if (s == 5) continue;
        EXPECT_EQ(game::traje_get_sprite(s, "odio_arriba"), game::traje_get_sprite(s, "arriba"));
    }
}

// Neither a number past the end, a negative one nor a fraction is an error. Each falls back to
// suit 0 for the pose asked: 6 for lado, 0 for abajo, 529 for fanfare.
TEST_F(SuitsTest, SuitTheTableLacksShowsSuitZerosPose) {
    EXPECT_EQ(game::traje_get_sprite(9, "lado"), 6);
    EXPECT_EQ(game::traje_get_sprite(-1, "abajo"), 0);
    EXPECT_EQ(game::traje_get_sprite(2.5, "fanfare"), 529);
}

TEST_F(SuitsTest, PoseTheTableLacksGivesNoSprite) {
    // A pose that no suit has gives her own down pose.
    EXPECT_EQ(game::traje_get_sprite(3, "bailando"), 0);
    // Suit and pose both unknown still end at 0. That is also the sprite of suit 0's abajo, so a
    // caller can't tell a missing pose from that one.
    EXPECT_EQ(game::traje_get_sprite(9, ""), 0);
}

// The grant marks the suit as owned and writes what the caller is to show into its fields; _sub_
// carries the suit's number. The name replaces %0% in the itemfind text.
TEST_F(SuitsTest, GrantingASuitOwnsItAndReportsItsName) {
    game::GrantFields caller;
    game::traje_anadir(3, caller);
    EXPECT_EQ(global.trajeDadad[3], 1);
    EXPECT_EQ(caller._str, "You found the Forest Suit!");
    EXPECT_EQ(caller._spr_, 760);
    EXPECT_EQ(caller._sub_, 3);
    EXPECT_EQ(caller._res, 1);
}

// With no entry for suit7 the key itself fills the %0%, so the message stays readable and the
// grant goes through.
TEST_F(SuitsTest, SuitWithoutANameTextShowsItsKey) {
    game::GrantFields caller;
    game::traje_anadir(7, caller);
    EXPECT_EQ(caller._str, "You found suit7!");
}

TEST_F(SuitsTest, SuitGrantReportsTheCountOfFoundSuitsThenProgress) {
    game::GrantFields caller;
    game::traje_anadir(5, caller);
    game::traje_anadir(2, caller);
    // Suit 0 is her own dress and does not count.
    const std::vector<Stat> expected = {
        {0, 3, 5, 1, 1}, {2, 0, 0, 0, 0}, {0, 3, 2, 2, 2}, {2, 0, 0, 0, 0}};
    EXPECT_EQ(g_stats, expected);
}

// An empty hook is allowed: the suit is still owned, and just the report is left out.
TEST_F(SuitsTest, SuitGrantWithoutAConsoleServiceSendsNothing) {
    game::traje_stat_hook = nullptr;
    game::GrantFields caller;
    game::traje_anadir(4, caller);
    EXPECT_EQ(global.trajeDadad[4], 1);
    EXPECT_TRUE(g_stats.empty());
}

TEST_F(SuitsTest, FifthPatchSaysEveryPatchIsFound) {
    const char* expected[] = {"A patch!", "A patch!",     "A patch!",
                              "A patch!", "Every patch!", "Every patch!"};
    // The sixth round shows that the text changes from the fifth patch on, not at exactly five,
    // and that the counter isn't capped. Fresh fields in each round make sure the values come from
    // that call.
    for (int i = 0; i < 6; ++i) {
        game::GrantFields caller;
        game::patch_anadir(caller);
        EXPECT_EQ(global.parches, i + 1);
        EXPECT_EQ(caller._str, expected[i]) << "patch " << i + 1;
        EXPECT_EQ(caller._spr_, 251);
        EXPECT_EQ(caller._sub_, 0);
        EXPECT_EQ(caller._res, 1);
    }
}

// Has just the two fields that check_maniqui fills, so no real mannequin instance is needed.
struct Mannequin {
    double id_maniqui = -1;
    double image_index = 0;
};

TEST_F(SuitsTest, MannequinShowsItsSuitOnlyOnceFound) {
    global.trajeDadad[2] = 1;
    global.trajeDadad[3] = 1;
    // suit, frame: found suits their own number, missing 1 and 3 frame 9, other missing 8.
    const std::tuple<double, int> cases[] = {{0, 0}, {1, 9}, {2, 2}, {3, 3},
                                             {4, 8}, {5, 8}, {6, 8}, {7, 8}};
    for (auto [suit, frame] : cases) {
        Mannequin m;
        game::check_maniqui(m, suit);
        EXPECT_EQ(m.id_maniqui, suit);
        EXPECT_EQ(m.image_index, frame) << "suit " << suit;
    }
    // Taking suit 3 away turns its frame from 3 back to 9: the frame is worked out from what she
    // owns at the time of the call.
    global.trajeDadad[3] = 0;
    EXPECT_EQ(game::maniqui_frame(3), 9);
}

// All fields start at -2, a value no expected sprite has, so a field the refresh forgets shows up.
struct PoseFields {
    int spdo_arriba = -2, spdo_abajo = -2, spdo_lado = -2, spdo_e_arriba = -2, spdo_e_abajo = -2,
        spdo_e_lado = -2, spdo_fanfare = -2, spdo_escalando = -2, spdo_muerto = -2,
        spdo_pillado = -2, spdo_tirando = -2, spdo_recibe = -2, spdo_igual = -2, spdo_ein = -2,
        spdo_odio_sentado = -2, spdo_odio_abajo = -2, spdo_odio_arriba = -2, spdo_odio_llora = -2;
};

TEST_F(SuitsTest, ChangingSuitRefreshesEveryPoseField) {
    PoseFields p;
    game::traje_refresh_poses(p, 5);
    // Listed in the order of kTrajePoses, like the expected numbers, because the failure message
    // names the pose by index. A new pose must be put at the same position in both lists.
    const int got[] = {p.spdo_arriba,      p.spdo_abajo,     p.spdo_lado,         p.spdo_muerto,
                       p.spdo_pillado,     p.spdo_escalando, p.spdo_e_arriba,     p.spdo_e_abajo,
                       p.spdo_e_lado,      p.spdo_fanfare,   p.spdo_tirando,      p.spdo_recibe,
                       p.spdo_igual,       p.spdo_ein,       p.spdo_odio_sentado, p.spdo_odio_abajo,
                       p.spdo_odio_arriba, p.spdo_odio_llora};
    const int expected[] = {646, 645, 647, 731, 695, 749, 683, 671, 677,
                            689, 701, 719, 713, 707, 737, 743, 761, 725};
    for (int i = 0; i < 18; ++i) EXPECT_EQ(got[i], expected[i]) << game::kTrajePoses[i];
}

}  // namespace
