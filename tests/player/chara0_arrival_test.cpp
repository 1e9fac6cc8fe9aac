// Dadad's arrival in a room (position, facing, respawn point, opening-room poses) and her
// magic regeneration waits.
#include <gtest/gtest.h>

#include "player/chara0_fixture.hpp"

using game::Chara0;
using game::global;

namespace {

// The fixture resets the globals before each test. She reads them as she is created, so the tests
// set X, Y, chara_dir or currentSuit before calling player().
class ArrivalTest : public testing_support::CharaTest {};

// A room whose arrival point lies in a wall must not hold her there: she stands on the nearest
// cell around it where she fits, and the fault is told.
TEST_F(ArrivalTest, AnArrivalInsideAWallMovesHerToTheNearestFreeCell) {
    enter();
    // Her feet box spans 9 pixels to each side of her and 12 to 27 below her. From (600, 500),
    // with this wall ending at y 600, she first fits 88 pixels down, at y 588. Right needs 109
    // pixels, left 110 and up 128, so within the 96 allowed below only downward works.
    wall(500, 400, 700, 600);  // the arrival and the cells left, right and above it are wall
    global.X = 600;
    global.Y = 500;
    testing::internal::CaptureStderr();
    Chara0& p = player(200, 300);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(rt().place_free(p, p.x, p.y));
    EXPECT_LE(std::abs(p.x - 600), 96);
    EXPECT_LE(std::abs(p.y - 500), 96);
    EXPECT_NE(said.find("the arrival (600, 500) is inside a wall"), std::string::npos) << said;
}

// A coordinate of -1 stands for "not set". The wanted position is either the one passed to
// player() or the one in the globals.
struct PlaceCase {
    const char* name;
    double gx, gy;
    double want_x, want_y;
};
class ArrivalPlaceTest : public ArrivalTest, public testing::WithParamInterface<PlaceCase> {};

// One arrival fixes three things together: her position, her safe spot (wx, wy) and her depth,
// which is minus y. Arriving at y 500 gives depth -500.
TEST_P(ArrivalPlaceTest, ArrivalPointNeedsBothCoordinates) {
    const PlaceCase& c = GetParam();
    enter();
    global.X = c.gx;
    global.Y = c.gy;
    Chara0& p = player(200, 300);
    EXPECT_EQ(p.x, c.want_x);
    EXPECT_EQ(p.y, c.want_y);
    EXPECT_EQ(p.wx, c.want_x) << "the safe spot is where she arrives";
    EXPECT_EQ(p.wy, c.want_y);
    EXPECT_EQ(p.depth, -c.want_y);
}

INSTANTIATE_TEST_SUITE_P(Places, ArrivalPlaceTest,
                         testing::Values(PlaceCase{"NeitherSetKeepsPlaced", -1, -1, 200, 300},
                                         PlaceCase{"OnlyYSetKeepsPlaced", -1, 500, 200, 300},
                                         PlaceCase{"OnlyXSetKeepsPlaced", 600, -1, 200, 300},
                                         PlaceCase{"BothSetMoveHer", 600, 500, 600, 500}),
                         [](const testing::TestParamInfo<PlaceCase>& i) {
                             // The name becomes part of the test's name, where gtest accepts only
                             // letters, digits and underscores.
                             return std::string(i.param.name);
                         });

// The pose is kept as a word because the sprite numbers are fields of the player, who does not
// exist yet when the cases are built.
struct FacingCase {
    double dir;
    const char* pose;
    double xs;
};
class ArrivalFacingTest : public ArrivalTest, public testing::WithParamInterface<FacingCase> {};

// Left and right share the side pose and differ only in the sign of xs: 0 gives 1 and 180 gives
// -1. An angle that is none of the four directions, such as 45, falls back to facing down.
TEST_P(ArrivalFacingTest, FacingFollowsCharaDir) {
    const FacingCase& c = GetParam();
    enter();
    global.chara_dir = c.dir;
    Chara0& p = player();
    const std::string pose = c.pose;
    const int want = pose == "lado" ? p.spdo_lado : pose == "arriba" ? p.spdo_arriba : p.spdo_abajo;
    EXPECT_EQ(int(p.sprite_index), want);
    EXPECT_EQ(p.xs, c.xs);
    EXPECT_EQ(p.sub, 1);
}

INSTANTIATE_TEST_SUITE_P(Facings, ArrivalFacingTest,
                         testing::Values(FacingCase{0, "lado", 1}, FacingCase{90, "arriba", 1},
                                         FacingCase{180, "lado", -1}, FacingCase{270, "abajo", 1},
                                         FacingCase{45, "abajo", 1}));

TEST_F(ArrivalTest, FirstRoomBecomesTheRespawnPoint) {
    enter();
    Chara0& p = player(200, 300);
    EXPECT_EQ(global.savedroom, 0);
    EXPECT_EQ(global.savedX, p.x);
    EXPECT_EQ(global.savedY, p.y);
}

// Room 51 differs from the fixture's room 0, so an arrival that overwrote the saved point would
// show.
TEST_F(ArrivalTest, KnownRespawnPointIsKept) {
    enter();
    global.savedroom = 51;
    global.savedX = 10;
    global.savedY = 20;
    player(200, 300);
    EXPECT_EQ(global.savedroom, 51);
    EXPECT_EQ(global.savedX, 10);
}

// The pose numbers are looked up once per arrival and kept in her fields. The field and the pose
// word need not match: spdo_odio_llora comes from "llora".
TEST_F(ArrivalTest, ArrivalClearsDeathAndTakesTheWornSuit) {
    enter();
    global.muerto = 1;
    global.currentSuit = 3;
    Chara0& p = player();
    EXPECT_EQ(global.muerto, 0);
    EXPECT_EQ(p.myCurrentSuit, 3);
    EXPECT_EQ(p.spdo_lado, game::traje_get_sprite(3, "lado"));
    EXPECT_EQ(p.spdo_odio_llora, game::traje_get_sprite(3, "llora"));
    EXPECT_EQ(p.imu, 0);
    EXPECT_EQ(p.magia, 1);
}

// The room's number is still 0 here, so it is the name that selects the opening poses. Only these
// four fields are replaced.
TEST_F(ArrivalTest, OpeningRoomsUseTheOpeningPoses) {
    enter("R_Intro1");
    Chara0& p = player();
    EXPECT_EQ(p.spdo_lado, 14);
    EXPECT_EQ(p.spdo_arriba, 12);
    EXPECT_EQ(p.spdo_abajo, 11);
    EXPECT_EQ(p.spdo_e_arriba, 13);
    EXPECT_EQ(p.spdo_e_lado, game::traje_get_sprite(0, "magia_lado")) << "the rest stay the suit's";
    EXPECT_EQ(int(p.sprite_index), 11);
}

// The fixture registers sprites for suits 0 to 7, so 12 lies outside the table and must still
// leave her with a sprite to draw.
TEST_F(ArrivalTest, UnknownSuitWearsSuitZero) {
    enter();
    global.currentSuit = 12;
    Chara0& p = player();
    EXPECT_EQ(p.spdo_abajo, game::traje_get_sprite(0, "abajo"));
    EXPECT_GE(int(p.sprite_index), 0);
}

// (MP, bracelet) -> frames until the next point.
struct WaitCase {
    double mp, bracelet;
    int frames;
};
// The wait depends on its two arguments alone, so this suite needs neither a room nor a player.
class RegenWaitTest : public testing::TestWithParam<WaitCase> {};

TEST_P(RegenWaitTest, WaitDependsOnMagicAndBracelet) {
    const WaitCase& c = GetParam();
    EXPECT_EQ(game::regen_wait(c.mp, c.bracelet), c.frames);
}

// Several pairs sit on both sides of a step: with bracelet 6, 13 points wait 30 frames and 14 wait
// 45; with bracelet 2, 5 wait 30 and 6 wait 153. Without a bracelet, 75 and 80 both give 1200.
INSTANTIATE_TEST_SUITE_P(
    Waits, RegenWaitTest,
    testing::Values(WaitCase{0, 0, 30}, WaitCase{1, 0, 30}, WaitCase{2, 0, 120},
                    WaitCase{3, 0, 120}, WaitCase{5, 0, 180}, WaitCase{12, 0, 240},
                    WaitCase{25, 0, 480}, WaitCase{50, 0, 840}, WaitCase{75, 0, 1200},
                    WaitCase{80, 0, 1200}, WaitCase{20, 1, 332}, WaitCase{20, 4, 234},
                    WaitCase{20, 5, 144}, WaitCase{14, 6, 45}, WaitCase{13, 6, 30},
                    WaitCase{5, 2, 30}, WaitCase{6, 2, 153}));

// Without an override the first wait is 120 * (MP + 1): 30 points give 120 * 31 = 3720, and 80
// give 9720 where the ordinary wait is 1200. One point, or bracelet 6 with 20 points, takes the
// short wait instead.
TEST_F(ArrivalTest, FirstWaitIsUnboundedAndTakesTheOverrides) {
    EXPECT_EQ(game::regen_first_wait(30, 0), 3720);
    EXPECT_EQ(game::regen_first_wait(80, 0), 120 * 81);
    EXPECT_EQ(game::regen_first_wait(1, 0), 30);
    EXPECT_EQ(game::regen_first_wait(20, 6), 45);
    enter();
    global.MP = 30;
    EXPECT_EQ(player().alarm[Chara0::kRegenerate], 3720);
}

TEST_F(ArrivalTest, RegenerationGainsAPointWithControlUpToTheMaximum) {
    enter();
    global.MP = 3;
    global.maxMP = 4;
    Chara0& p = player();
    rt().perform_alarm(p, Chara0::kRegenerate);
    EXPECT_EQ(global.MP, 4);
    EXPECT_EQ(p.alarm[Chara0::kRegenerate], 120)
        << "the wait is worked out from the points before the gain";
    // She is at the maximum of 4 now, so this run must add nothing.
    rt().perform_alarm(p, Chara0::kRegenerate);
    EXPECT_EQ(global.MP, 4);
    global.ok = 0;
    global.MP = 2;
    rt().perform_alarm(p, Chara0::kRegenerate);
    EXPECT_EQ(global.MP, 2) << "no gain without control, but the wait runs on";
    EXPECT_EQ(p.alarm[Chara0::kRegenerate], 120);
}

// Here the alarm counts down in real frames. From 0 points the first wait is 30 frames, and the
// next one, worked out from 0 as well, is 30 again.
TEST_F(ArrivalTest, RegenerationRunsByItself) {
    enter();
    global.MP = 0;
    global.maxMP = 10;
    player();
    frames(30);
    EXPECT_EQ(global.MP, 1);
    frames(30);
    EXPECT_EQ(global.MP, 2);
}

}  // namespace
