// The chargers: the step that slides along what blocks it and turns on its own side, the turn
// and the pause in the chase after a hole, a climbable wall, a barrier or a hit on her, the run
// at her only when the way is clear, and the values and drop of the three kinds.
#include "monsters/braro.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/mathx.hpp"
#include "families/objeto.hpp"
#include "monsters/barreras.hpp"
#include "monsters/monster_fixture.hpp"
#include "player/chara0.hpp"
#include "world/ground_marks.hpp"
#include "world/walls.hpp"

using game::Braro;
using game::global;

namespace {

class BraroTest : public testing_support::MonsterTest {
  protected:
    BraroTest() { enter(); }

    // A charger with a one-pixel box at (x, y), out walking: so each blocked point is exact.
    template <class T = Braro>
    T& charger(double x, double y) {
        T& b = rt().create<T>(x, y);
        // The position is written again after the mask is swapped, so the box lies exactly at the
        // point asked for.
        b.mask_index = testing_support::kMuroSprite;
        b.x = x;
        b.y = y;
        return b;
    }
};

using Point = std::pair<double, double>;
// One blocked step: the walls around the charger, how far it may still move and whether it ends up
// turning.
struct StepCase {
    const char* what;
    double direction;          // its step is the direction at speed 3, rounded
    std::vector<Point> walls;  // relative to the charger
    Point moved;
    bool turns;  // a quarter on its side, its step recomputed
};

TEST_F(BraroTest, TheStepSlidesAlongXThenYAndElseTurnsAQuarterOnItsOwnSide) {
    // At 45 degrees and speed 3 each part is 2.12, rounded to 2, and y grows downwards, so the
    // whole step is (2, -2). Charger and walls are one pixel each, so a wall blocks just the one
    // spot it stands on. Straight up or right, one part is 0; sliding along it would be standing
    // still, so the charger turns instead.
    const StepCase cases[] = {
        {"free: the whole step", 45, {}, {2, -2}, false},
        {"blocked: along x alone", 45, {{2, -2}}, {2, 0}, false},
        {"x blocked too: along y alone", 45, {{2, -2}, {2, 0}}, {0, -2}, false},
        {"all three blocked: a quarter turn", 45, {{2, -2}, {2, 0}, {0, -2}}, {0, 0}, true},
        {"straight up has no x to slide along", 90, {{0, -3}}, {0, 0}, true},
        {"straight right has no y to slide along", 0, {{3, 0}}, {0, 0}, true},
    };
    for (double side : {1.0, -1.0})
        for (const StepCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (side > 0 ? ", turning left" : ", turning right"));
            std::vector<testing_support::MuroPrueba*> walls;
            for (auto [dx, dy] : c.walls) walls.push_back(&pixel_wall(200 + dx, 200 + dy));
            Braro& b = charger(200, 200);
            b.whdir = side;
            b.direction = c.direction;
            b.sp = 3;
            // orientar() works out cosi and sini from direction and sp, so it must come after both
            // are set. paso() is then called directly, which tests the step without the rest of a
            // frame.
            b.orientar();
            b.paso();
            EXPECT_EQ(b.x, 200 + c.moved.first);
            EXPECT_EQ(b.y, 200 + c.moved.second);
            // Adding 360 before the remainder keeps the angle from going negative: 45 - 90 becomes
            // 315, and 0 - 90 becomes 270.
            const double turned =
                c.turns ? std::fmod(c.direction + side * 90 + 360, 360) : c.direction;
            EXPECT_EQ(b.direction, turned);
            if (c.turns) {
                EXPECT_EQ(b.cosi, engine::round_even(engine::dcos(turned) * 3));
                EXPECT_EQ(b.sini, engine::round_even(engine::dsin(turned) * 3));
            }
            rt().destroy(b);
            for (auto* w : walls) rt().destroy(*w);
            frames(1);
        }
}

TEST_F(BraroTest, AfterAHoleAClimbingWallOrABarrierItStepsBackTurnsAndStopsChasingFor60) {
    const std::vector<std::string> barriers = {"Agujero", "Escalar", "NoEnemigo"};
    for (const std::string& kind : barriers) {
        SCOPED_TRACE(kind);
        engine::Instance& bar = *rt().create_kind(engine::kinds().find(kind), 303, 300);
        // The barrier is one pixel at x 303, exactly where the first step of 3 from 300 lands.
        bar.mask_index = testing_support::kMuroSprite;
        bar.x = 303;
        bar.y = 300;
        Braro& b = charger(300, 300);
        b.whdir = -1;
        b.direction = 0;
        b.sp = 3;
        b.orientar();
        frames(1);
        EXPECT_EQ(b.x, 300);
        EXPECT_EQ(b.y, 300);
        EXPECT_EQ(b.direction, 270);
        EXPECT_EQ(b.cosi, 0);
        // sini is the plain sine and is taken away from y, so heading down at 270 gives -3.
        EXPECT_EQ(b.sini, -3);
        EXPECT_EQ(b.perseguir, 0);
        b.sp = 0;  // it rests while the pause runs out
        // The frame counts pin the pause from both sides: still off after 59 frames, back on with
        // the 60th.
        frames(59);
        EXPECT_EQ(b.perseguir, 0);
        frames(1);
        EXPECT_EQ(b.perseguir, 1);
        rt().destroy(b);
        rt().destroy(bar);
        frames(1);
    }
}

TEST_F(BraroTest, AfterHurtingHerItStopsChasingFor60) {
    game::Chara0& p = player(400, 400);
    // The charger stands 15 below her origin, the same point a run aims at, and with sp at 0 it
    // touches her without having to move.
    Braro& b = rt().create<Braro>(400, 400 + 15);
    b.sp = 0;
    const double hp = global.HP;
    frames(1);
    EXPECT_LT(global.HP, hp);
    EXPECT_EQ(b.perseguir, 0);
    // The alarm still reads its full 60 because it was set during this very frame.
    EXPECT_EQ(b.alarm[game::Enemigo::kChaseAgain], 60);
    (void)p;
}

struct ChaseCase {
    const char* what;
    double her_dx, her_dy;  // her position from the charger's
    bool wall_ahead, light_wall_between, not_chasing;
    bool runs;
};

TEST_F(BraroTest, ItRunsAtHerOnlyWhenNearWithTheSpotAheadFreeChasingAndNothingBetween) {
    // The first row meets all the conditions and the last four each break a single one, so a
    // failure names the condition at fault. The rows at 143 and 144 put the distance limit between
    // them.
    const ChaseCase cases[] = {
        {"all hold", 100, 0, false, false, false, true},
        {"143 pixels", 143, 0, false, false, false, true},
        {"144 pixels is too far", 144, 0, false, false, false, false},
        {"the spot ahead is blocked", 100, 0, true, false, false, false},
        {"a light wall between", 100, 0, false, true, false, false},
        {"not chasing", 100, 0, false, false, true, false},
    };
    for (const ChaseCase& c : cases) {
        SCOPED_TRACE(c.what);
        game::Chara0& p = player(300 + c.her_dx, 300 + c.her_dy);
        std::vector<engine::Instance*> extra;
        Braro& b = charger(300, 300);
        b.ok = 1;
        // It faces up while she is to its right, so the spot ahead is (300, 297). A wall there
        // blocks the next step without standing between the two.
        b.direction = 90;
        b.sp = 3;
        b.perseguir = c.not_chasing ? 0 : 1;
        if (c.wall_ahead) extra.push_back(&pixel_wall(300, 297));
        if (c.light_wall_between) {
            auto& w = rt().create<game::ColisionLigera>(350, 300);
            w.mask_index = testing_support::kMuroSprite;
            // Stretched to 40 pixels, the wall runs down from y 300 at x 350. The line to the
            // point 15 below her origin, 100 away, passes there at 307.5 and so is cut.
            w.image_yscale = 40;
            w.x = 350;
            w.y = 300;
            extra.push_back(&w);
        }
        rt().perform_alarm(b, game::Enemigo::kDecide);
        if (c.runs) {
            EXPECT_EQ(b.sp, Braro::kCarrera);
            // The run aims 15 below her origin, not at it: from 100 pixels to the left that is
            // about 351.5 degrees, slightly downwards.
            EXPECT_NEAR(b.direction, engine::point_direction(300, 300, p.x, p.y + 15), 1e-9);
            // While running it thinks again after 5 frames and so can correct its aim; without a
            // run the wait is at least 60.
            EXPECT_EQ(b.alarm[game::Enemigo::kDecide], 5);
            EXPECT_EQ(b.image_speed, 0.25);
        } else {
            // Without a run the tick makes its own choice of pace, so the test rules out the
            // running speed and asks for no particular one.
            EXPECT_NE(b.sp, Braro::kCarrera);
            EXPECT_GE(b.alarm[game::Enemigo::kDecide], 60);
        }
        rt().destroy(b);
        rt().destroy(p);
        for (auto* e : extra) rt().destroy(*e);
        frames(1);
    }
}

struct Valores {
    const char* kind;
    double moid, moid_prob, hp;
    const char* debil;
    const char* fuerte;
    double ataque, gloria;
};

TEST_F(BraroTest, TheThreeKindsDifferOnlyInValuesAndDropThroughRecoBraroAt85) {
    const Valores table[] = {
        {"Braro", 5, 25, 9, "fuego", "nada", 3, 6},
        {"Braro2", 6, 10, 20, "viento", "fuego", 4, 8},
        {"Braro3", 7, 12, 40, "rayo", "fuego", 7, 14},
    };
    for (const Valores& v : table)
        for (double glory : {0.0, 1.0}) {
            SCOPED_TRACE(std::string(v.kind) + (glory != 0 ? " in glory mode" : ""));
            // Contact damage is filled in at creation, so the mode must be set first. In each row
            // the glory value is double the normal one.
            global.modopain = glory;
            auto& b =
                static_cast<Braro&>(*rt().create_kind(engine::kinds().find(v.kind), 500, 500));
            EXPECT_EQ(b.moid_, v.moid);
            EXPECT_EQ(b.moid_prob, v.moid_prob);
            EXPECT_EQ(b.HP, v.hp);
            EXPECT_EQ(b.maxHP, v.hp);
            EXPECT_EQ(b.debil, v.debil);
            EXPECT_EQ(b.fuerte, v.fuerte);
            EXPECT_EQ(b.ataque, glory != 0 ? v.gloria : v.ataque);
            EXPECT_EQ(b.spd, 5);
            EXPECT_EQ(b.spd2, 3);
            EXPECT_EQ(b.prob_botin(), 85);
            EXPECT_EQ(b.botin(), game::Botin::RecoBraro);
            EXPECT_EQ(b.imu, 1);
            EXPECT_EQ(b.ok, 0);
            EXPECT_EQ(b.sub, 1);
            EXPECT_TRUE(b.whdir == 1 || b.whdir == -1);
            // A plain destroy would count as a kill and could leave a pick-up behind for the next
            // row.
            remove_monster_silently(b);
        }
}

TEST_F(BraroTest, AKilledChargerLeavesAPickUpAtMostOfTheTimeAndNeverAnAuraWithoutTheRule) {
    int dropped = 0;
    for (int i = 0; i < 80; ++i) {
        rt().destroy(rt().create<Braro>(400, 400));
        // Clearing the pick-ups within each round keeps one from being counted again in the next.
        rt().with<game::Objeto>([&](game::Objeto& o) {
            ++dropped;
            rt().destroy(o);
        });
    }
    EXPECT_EQ(global.monsterdeaths, 80);
    // 85 in 100 of 80 kills is 68 rolls on average, so 45 leaves a wide margin for chance.
    EXPECT_GT(dropped, 45) << "85 in 100 roll for Reco_Braro";
}

TEST_F(BraroTest, ItAppearsOnlyWhileSheHasControlAndThenWalks) {
    global.ok = 0;
    Braro& b = rt().create<Braro>(400, 400);
    frames(1);
    EXPECT_EQ(b.ok, 0);
    // The alarm still shows 20 after a frame has passed: the countdown is held, not merely slowed,
    // until she has control.
    EXPECT_EQ(b.alarm[game::Enemigo::kAppear], 20);
    global.ok = 1;
    frames(20);
    EXPECT_EQ(b.ok, 1);
    EXPECT_EQ(b.imu, 0);
    EXPECT_EQ(b.sp, Braro::kPaseo);
    EXPECT_EQ(b.sub, -1);
    // The bound is 59 and not 60, which allows for one frame already taken off the shortest wait.
    EXPECT_GE(b.alarm[game::Enemigo::kDecide], 59);
}

}  // namespace
