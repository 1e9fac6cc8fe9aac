// The slimes on the headless runtime: the fade-in, the step taken only as the animation loops,
// what the thinking tick sees and chooses, and the fairy slime's absence and its end.
#include "monsters/mocus.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "families/objeto.hpp"
#include "frame/effects.hpp"
#include "monsters/barreras.hpp"
#include "monsters/monster_fixture.hpp"
#include "platform/achievement_store.hpp"
#include "platform/achievements.hpp"
#include "platform/console_fake.hpp"
#include "state/resizer.hpp"
#include "story/esc_bugs.hpp"
#include "world/walls.hpp"

using game::global;
using game::HadaMocus;
using game::Mocus;

namespace {

bool siempre_aura(int) { return true; }

class MocusTest : public testing_support::MonsterTest {
  protected:
    MocusTest() {
        enter();
        for (const char* name : {"sp_mocus", "sp_hada_mocus"}) {
            engine::Sprite s;
            s.number = rt().sprites().next_free_number();
            s.name = name;
            s.width = 40;
            s.height = 36;
            s.xorigin = 20;
            s.yorigin = 18;
            s.mask = engine::Mask::box(7, 10, 32, 33);
            for (int i = 0; i < Mocus::kFotogramas; ++i)
                s.frames.emplace_back(40, 36, engine::rgba(60, 150, 255));
            rt().sprites().add(s);
        }
    }

    // A slime that has faded in and will not think again unless a test makes it.
    template <class T = Mocus>
    T& slime(double x, double y) {
        T& m = rt().create<T>(x, y);
        frames(20);
        m.alarm[Mocus::kDecide] = 100000;
        return m;
    }
    void think(Mocus& m) { rt().perform_alarm(m, Mocus::kDecide); }
    // The slime walks `dir` at 4 pixels a step from the start of its animation loop.
    void walk(Mocus& m, double dir, double cosi, double sini) {
        m.direction = dir;
        m.sp = 4;
        m.cosi = cosi;
        m.sini = sini;
        m.image_index = 0;
    }
    // A one-pixel-wide wall of the named kind from (x, y1) down to y2; "muro" a plain solid one.
    engine::Instance& line_wall(const std::string& kind, double x, double y1, double y2) {
        if (kind == "muro") return wall(x, y1, x + 1, y2);
        engine::Instance& w = *rt().create_kind(engine::kinds().find(kind), x, y1);
        w.mask_index = testing_support::kMuroSprite;
        w.image_xscale = 1;
        w.image_yscale = y2 - y1;
        return w;
    }
};

TEST_F(MocusTest, FadesInOverTwentyFramesThenWalksAndThinksWithinOneToSixSeconds) {
    Mocus& m = rt().create<Mocus>(400, 400);
    frames(19);
    EXPECT_EQ(m.ok, 0);
    EXPECT_EQ(m.imu, 1);
    EXPECT_LT(m.a, 1);
    frames(1);
    EXPECT_EQ(m.ok, 1);
    EXPECT_EQ(m.imu, 0);
    EXPECT_EQ(m.a, 1);
    EXPECT_EQ(m.sp, 4);
    EXPECT_EQ(std::hypot(m.cosi, m.sini), 4) << "one axis, 4 pixels";
    EXPECT_GE(m.alarm[Mocus::kDecide], 60);
    EXPECT_LE(m.alarm[Mocus::kDecide], 360);

    // Back from a hit: it thinks again on the next frame, at the wandering pace.
    m.ok = 0;
    m.image_speed = 0;
    rt().perform_alarm(m, Mocus::kRecover);
    EXPECT_EQ(m.ok, 1);
    EXPECT_EQ(m.alarm[Mocus::kDecide], 1);
    EXPECT_DOUBLE_EQ(m.image_speed, 0.05);
}

// She stands on its left (or not near at all); walls of each kind, one pixel wide, cross the
// gap. The sight line runs 12 pixels below both origins, so a wall that only crosses the line
// between the origins hides nothing, and a wall of another kind hides nothing.
TEST_F(MocusTest, SeesHerCloserThan144PixelsWithNoWallKindOnTheLineBelow) {
    struct Case {
        double distance;
        const char* wall;  // nullptr: none
        double wall_y1, wall_y2;
        bool sees;
    };
    const Case cases[] = {
        {143, nullptr, 0, 0, true},
        {144, nullptr, 0, 0, false},
        {100, "Colision", 408, 416, false},
        {100, "NoEnemigo", 408, 416, false},
        {100, "DestruibleViento", 408, 416, false},
        {100, "ColisionLigera", 408, 416, false},
        {100, "Colision", 396, 404, true},
        {100, "muro", 408, 416, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.distance) + " " + (c.wall ? c.wall : "no wall"));
        game::Chara0& her = player(400 - c.distance, 400);
        Mocus& m = slime(400, 400);
        engine::Instance* w = c.wall ? &line_wall(c.wall, 350, c.wall_y1, c.wall_y2) : nullptr;
        EXPECT_EQ(m.ve_jugador(), c.sees);
        think(m);
        if (c.sees) {
            EXPECT_EQ(m.alarm[Mocus::kDecide], 5);
            EXPECT_DOUBLE_EQ(m.image_speed, 0.2);
            EXPECT_EQ(m.cosi, -4);
            EXPECT_EQ(m.sini, 0);
        } else {
            EXPECT_GE(m.alarm[Mocus::kDecide], 60);
            EXPECT_DOUBLE_EQ(m.image_speed, 0.05);
        }
        rt().destroy(her);
        game::remove_monster_silently(m);
        if (w) rt().destroy(*w);
        frames(1);
    }
}

TEST_F(MocusTest, InSightItReaimsEveryFiveFramesTowardHerAndTheFairyAway) {
    game::Chara0& her = player(300, 400);
    Mocus& mocus = slime(400, 300);
    HadaMocus& hada = slime<HadaMocus>(400, 500);
    // Both in sight: the slime 100 above and right of her, the fairy 100 below and right.
    mocus.x = hada.x = 400;
    mocus.y = 300;
    hada.y = 500;
    think(mocus);
    think(hada);
    EXPECT_LT(mocus.cosi, 0) << "toward her, on her left";
    EXPECT_LT(mocus.sini, 0) << "down toward her";
    EXPECT_GT(hada.cosi, 0) << "away from her";
    EXPECT_LT(hada.sini, 0) << "down, away from her above";

    her.x = 500;
    frames(4);
    EXPECT_LT(mocus.cosi, 0) << "not yet";
    frames(1);
    EXPECT_GT(mocus.cosi, 0);
    EXPECT_LT(hada.cosi, 0);
    EXPECT_EQ(mocus.alarm[Mocus::kDecide], 5);

    // Out of sight it goes back to a pause of one to six seconds.
    her.x = 1200;
    frames(5);
    EXPECT_GE(mocus.alarm[Mocus::kDecide], 60);
    EXPECT_LE(mocus.alarm[Mocus::kDecide], 360);
    EXPECT_DOUBLE_EQ(mocus.image_speed, 0.05);
}

TEST_F(MocusTest, AnotherMonsterWithin48PixelsKeepsItFromEverStanding) {
    for (double gap : {47.0, 48.0}) {
        Mocus& m = slime(400, 400);
        auto& other = monster_at(400 + gap, 400);
        int stood = 0;
        for (int i = 0; i < 300; ++i) {
            think(m);
            if (m.sp == 0) ++stood;
            EXPECT_EQ(std::fmod(m.direction, 90), 0);
        }
        if (gap < 48)
            EXPECT_EQ(stood, 0);
        else
            EXPECT_GT(stood, 0) << "alone, it stands one time in five";
        game::remove_monster_silently(m);
        game::remove_monster_silently(other);
        frames(1);
    }
}

TEST_F(MocusTest, StepsOnlyAsItsAnimationLoopsAndOnlyOntoFreeGround) {
    Mocus& m = slime(400, 400);
    walk(m, 0, 4, 0);
    std::vector<int> stepped;
    for (int f = 1; f <= 130; ++f) {
        const double before = m.x;
        frames(1);
        if (m.x != before) {
            EXPECT_EQ(m.x - before, 4);
            stepped.push_back(f);
        }
        EXPECT_EQ(m.y, 400);
    }
    ASSERT_EQ(stepped.size(), 3u);
    EXPECT_EQ(stepped[1] - stepped[0], 40);
    EXPECT_EQ(stepped[2] - stepped[1], 40);
    EXPECT_DOUBLE_EQ(m.depth, -(m.y - 6));

    // A wall just right of it: the upward part is still taken.
    const double x0 = m.x;
    auto& tall = wall(x0 + 14, 370, x0 + 15, 420);
    walk(m, 45, 4, 4);
    frames(41);
    EXPECT_EQ(m.x, x0);
    EXPECT_EQ(m.y, 396);
    rt().destroy(tall);
}

TEST_F(MocusTest, ABarrierSendsItBackAndTurnsItAQuarter) {
    for (const char* barrier : {"NoEnemigo", "Agujero"}) {
        SCOPED_TRACE(barrier);
        Mocus& m = slime(400, 400);
        engine::Instance& b = line_wall(barrier, 414, 380, 420);
        b.x = 414;
        b.y = 380;
        walk(m, 0, 4, 0);
        frames(41);
        EXPECT_EQ(m.x, 400);
        EXPECT_TRUE(m.direction == 90 || m.direction == 270) << m.direction;
        EXPECT_EQ(m.cosi, 0);
        EXPECT_EQ(std::fabs(m.sini), 4);
        game::remove_monster_silently(m);
        rt().destroy(b);
        frames(1);
    }
}

TEST_F(MocusTest, TheFairySlimeIsGoneForGoodOnceTheBugSceneHasRun) {
    global.puzzle[game::ESC_Bugs::kFlag] = 1;
    rt().create<HadaMocus>(400, 400);
    frames(1);
    EXPECT_EQ(rt().count<HadaMocus>(), 0);
    EXPECT_EQ(global.monsterdeaths, 0);
    EXPECT_EQ(rt().count<game::FX_Boom>(), 0);
}

// Even with an aura always possible and a room-start monster: the count and the report, the
// puff, the scene's flag and the achievement; no pick-up, no aura, no memory.
TEST_F(MocusTest, AKilledFairySlimeStartsTheBugSceneAndLeavesNothing) {
    game::set_aura_posible(siempre_aura);
    auto kill = [&] {
        global.puzzle[game::ESC_Bugs::kFlag] = 0;
        HadaMocus& h = slime<HadaMocus>(400, 400);
        h.guardable = 1;
        const int puffs = rt().count<game::FX_Boom>();
        rt().destroy(h);
        EXPECT_EQ(rt().count<game::FX_Boom>(), puffs + 1);
        EXPECT_EQ(global.puzzle[game::ESC_Bugs::kFlag], 1);
        EXPECT_EQ(rt().count<game::ESC_Bugs>(), 0) << "the scene went by itself";
    };
    {
        // The console hears of the kills; it has no achievement store.
        testing_support::RecordingConsole console;
        console.sign_in(3, 0);
        global.active_user = 3;
        auto& resizer = rt().create<game::Resizer>(0, 0);
        for (int i = 0; i < 20; ++i) kill();
        EXPECT_EQ(resizer.monsters_defeat, 20);
    }
    EXPECT_EQ(global.monsterdeaths, 20);
    EXPECT_EQ(rt().count<game::Objeto>(), 0);
    const engine::KindId aura = engine::kinds().find_if_any("AuraMons");
    EXPECT_EQ(aura == engine::kUnknownKind ? 0 : rt().count(aura), 0);
    EXPECT_TRUE(global.monsterTree.empty());

    game::init_achievements();
    kill();
    EXPECT_TRUE(game::store_holds(global.steam_ach[51]));
    EXPECT_FALSE(game::store_holds(global.steam_ach[50]));
}

// The plain slime dies as the template says; only the fairy's end is its own.
TEST_F(MocusTest, AKilledSlimeIsRememberedUnlikeTheFairy) {
    Mocus& m = slime(400, 400);
    m.guardable = 1;
    rt().destroy(m);
    EXPECT_EQ(global.monsterdeaths, 1);
    EXPECT_EQ(global.monsterTree.size(), 1u);
}

}  // namespace
