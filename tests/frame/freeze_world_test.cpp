// The message freeze: pictures in place of the moving kinds, the thaw from exactly where they
// were, the kept timers, and the caller that froze the world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/freeze.hpp"
#include "freeze_fixture.hpp"

namespace {

using engine::Instance;
using game::Clon;
using testing_support::kind_named;

// A monster kind with game fields of its own, told to the freezes through hooks.
struct HookedMonster : engine::Instance {
    double sub = -1, xs = 1;
};

engine::KindId hooked_monster_kind() {
    static const engine::KindId k = [] {
        const engine::KindId id = engine::register_kind<HookedMonster>(
            "FreezeTestMonster", kind_named("Enemigo"), -1);
        game::FreezeHooks h;
        h.fields = [](const Instance& i) {
            const auto& m = static_cast<const HookedMonster&>(i);
            game::PictureFields f;
            f.sub = m.sub;
            f.xs = m.xs;
            return f;
        };
        game::set_freeze_hooks(id, h);
        return id;
    }();
    return k;
}

class WorldFreeze : public testing_support::FreezeTest {
protected:
    Instance& caller() {
        if (!caller_) caller_ = &make("FreezeTestCaller", 0, 0, -1);
        return *caller_;
    }
    HookedMonster& monster(double x, double y) {
        auto* m = static_cast<HookedMonster*>(rt().create_kind(hooked_monster_kind(), x, y));
        m->sprite_index = 2;
        return *m;
    }
    Clon* picture_at(double x, double y) {
        for (Instance* c : rt().all_of(Clon::static_kind()))
            if (c->x == x && c->y == y) return static_cast<Clon*>(c);
        return nullptr;
    }
    Instance* caller_ = nullptr;
};

TEST_F(WorldFreeze, MonstersStandAsPicturesAndMoveOnFromWhereTheyWere) {
    HookedMonster& m = monster(100, 200);
    m.hspeed = 2;
    m.depth = -200;
    frames(5);
    const double at = m.x;
    const double frame_at = m.image_index;
    game::desactivar(caller());
    EXPECT_FALSE(m.active());
    Clon* pic = picture_at(at, 200);
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->sprite_index, 2);
    EXPECT_EQ(pic->image_index, frame_at);
    EXPECT_EQ(pic->depth, -200);
    frames(30);
    EXPECT_EQ(pic->x, at);
    EXPECT_EQ(pic->image_index, frame_at);
    EXPECT_EQ(m.x, at);
    game::activar(caller());
    EXPECT_TRUE(m.active());
    EXPECT_EQ(count<Clon>(), 0);
    frames(1);
    EXPECT_EQ(m.x, at + 2);
}

TEST_F(WorldFreeze, EachKindIsPicturedAsItsTableSays) {
    HookedMonster& posed = monster(10, 10);
    posed.sub = 3;
    posed.xs = -1;
    HookedMonster& running = monster(20, 10);
    running.image_index = 2;
    Instance& deact = make("Desactivables", 30, 10, 2);
    deact.image_index = 1;
    Instance& pickup = make("Objeto", 40, 10, 2);
    pickup.image_index = 2;  // stands for idx without hooks
    Instance& bush = make("FlorGholest", 50, 10, 2);
    bush.image_index = 3;
    Instance& bullet = make("Bullet", 60, 10, 2);
    bullet.image_alpha = 0.4;
    bullet.image_index = 2;
    Instance& candle = make("CandelaFoghost", 70, 10, 2);
    candle.image_index = 2;
    make("Ataque", 80, 10, 2);
    make("AtaqueEnemigo", 90, 10, 2);

    game::desactivar(caller());

    struct Want {
        double x, frame, xscale, alpha;
    };
    for (const Want& w : std::vector<Want>{{10, 3, -1, 1},
                                           {20, 2, 1, 1},
                                           {30, 1, 1, 1},
                                           {40, 2, 1, 1},
                                           {50, 0, 1, 1},
                                           {60, 0, 1, 0.4},
                                           {70, 0, 1, 1}}) {
        SCOPED_TRACE("picture at x " + std::to_string(w.x));
        Clon* pic = picture_at(w.x, 10);
        ASSERT_NE(pic, nullptr);
        EXPECT_EQ(pic->image_index, w.frame);
        EXPECT_EQ(pic->image_xscale, w.xscale);
        EXPECT_DOUBLE_EQ(pic->image_alpha, w.alpha);
    }
    EXPECT_EQ(picture_at(80, 10), nullptr);
    EXPECT_EQ(picture_at(90, 10), nullptr);
    EXPECT_EQ(rt().count(engine::kNoKind), count<Clon>() + 1);  // all frozen but the caller
}

TEST_F(WorldFreeze, FreezingTwiceMakesOneSetOfPictures) {
    monster(100, 100);
    make("Objeto", 200, 100);
    game::desactivar(caller());
    game::desactivar(caller());
    EXPECT_EQ(count<Clon>(), 2);
    game::activar(caller());
    EXPECT_EQ(count<Clon>(), 0);
    EXPECT_EQ(rt().count(kind_named("Objeto")), 1);
}

TEST_F(WorldFreeze, ThawingWithoutAFreezeChangesNothing) {
    HookedMonster& m = monster(100, 100);
    m.alarm[1] = 33;
    Instance& candle = make("CandelaFoghost", 50, 50);
    candle.alarm[0] = 77;
    game::activar(caller());
    EXPECT_TRUE(m.active());
    EXPECT_EQ(m.alarm[1], 33);
    EXPECT_EQ(candle.alarm[0], 77);
    EXPECT_EQ(m.x, 100);
}

TEST_F(WorldFreeze, AMonsterThatFreezesTheWorldKeepsRunningWithNoPictureUnderIt) {
    HookedMonster& boss = monster(300, 100);
    boss.hspeed = 1;
    HookedMonster& other = monster(100, 100);
    game::desactivar(boss);
    EXPECT_TRUE(boss.active());
    EXPECT_EQ(picture_at(300, 100), nullptr);
    EXPECT_NE(picture_at(100, 100), nullptr);
    EXPECT_FALSE(other.active());
    frames(3);
    EXPECT_EQ(boss.x, 303);
    game::activar(boss);
    EXPECT_EQ(count<Clon>(), 0);
}

TEST_F(WorldFreeze, AGhostCandleGetsBackItsFlameTimeOfTheFreeze) {
    Instance& candle = make("CandelaFoghost", 50, 50);
    candle.alarm[0] = 120;
    frames(10);
    game::desactivar(caller());
    const int kept = candle.alarm[0];
    candle.alarm[0] = 3;  // anything that touched it meanwhile is undone
    frames(40);
    game::activar(caller());
    EXPECT_EQ(candle.alarm[0], kept);
    EXPECT_EQ(kept, 110);
}

TEST_F(WorldFreeze, TalkersStandStillButStayActive) {
    Instance& talker = make("npc", 100, 100, 2);
    talker.speed = 3;
    talker.image_index = 2;
    game::desactivar(caller());
    EXPECT_TRUE(talker.active());
    EXPECT_EQ(talker.speed, 0);
    EXPECT_EQ(talker.image_index, 0);
    EXPECT_EQ(talker.image_speed, 0);
    EXPECT_EQ(count<Clon>(), 0);
}

TEST_F(WorldFreeze, TheTouchPadGoesUnlessARoomChangeIsUnderWay) {
    make("objScreenPad", 0, 0, -1);
    game::desactivar(caller());
    EXPECT_EQ(rt().count(kind_named("objScreenPad")), 0);
    game::activar(caller());
    make("objScreenPad", 0, 0, -1);
    make("Roomer", 0, 0, -1);
    game::desactivar(caller());
    EXPECT_EQ(rt().count(kind_named("objScreenPad")), 1);
}

TEST_F(WorldFreeze, TheThawAsksTheRoomControllerForThePuzzleHint) {
    Instance& ctrl = make("CTRL", 0, 0, -1);
    game::desactivar(caller());
    game::activar(caller());
    EXPECT_EQ(ctrl.alarm[9], 2);
}

}  // namespace
