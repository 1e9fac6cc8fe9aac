// The message freeze: pictures in place of the moving kinds, the thaw from exactly where they
// were, the kept timers, and the caller that froze the world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "families/enemigo.hpp"
#include "families/npc.hpp"
#include "families/objeto.hpp"
#include "frame/ctrl.hpp"
#include "frame/freeze.hpp"
#include "freeze_fixture.hpp"

namespace {

using engine::Instance;
using game::Clon;
using testing_support::kind_named;

// A monster whose picture shows the pose it keeps in the template's fields.
class FreezeTestMonster : public game::Enemigo {
    ENGINE_KIND(FreezeTestMonster, game::Enemigo)
};

// A monster that draws itself from fields of its own and tells its pictures so.
class FreezeTestFlipper : public game::Enemigo {
    ENGINE_KIND(FreezeTestFlipper, game::Enemigo)
  public:
    double giro = 1;
    // Frame 4 and alpha 1 are fixed, and only the mirroring follows giro, so the result cannot be
    // mistaken for the template's pose.
    game::PictureFields picture_fields() const override { return {4, giro, 1}; }
};

// A talker that keeps its pose in a field of its own.
class FreezeTestTalker : public game::npc {
    ENGINE_KIND(FreezeTestTalker, game::npc)
  public:
    double sub = -1;
    void stand_still() override {
        // The template's part runs first and does the stopping; this class then adds its own pose.
        npc::stand_still();
        sub = 1;
    }
};

// Fixture for the message freeze, which puts a picture where each moving thing stood and hides the
// original until the thaw.
class WorldFreeze : public testing_support::FreezeTest {
  protected:
    // Made on first use and then reused, so that a freeze and its thaw name the same caller. Its
    // sprite is -1, so it has nothing to be pictured.
    Instance& caller() {
        if (!caller_) caller_ = &make("FreezeTestCaller", 0, 0, -1);
        return *caller_;
    }
    template <class T = FreezeTestMonster>
    T& monster(double x, double y) {
        T& m = rt().create<T>(x, y);
        m.sprite_index = 2;
        return m;
    }
    // Gives null when no picture stands exactly there, which is the expected result for kinds that
    // get none.
    Clon* picture_at(double x, double y) {
        for (Instance* c : rt().all_of(Clon::static_kind()))
            if (c->x == x && c->y == y) return static_cast<Clon*>(c);
        return nullptr;
    }
    Instance* caller_ = nullptr;
};

TEST_F(WorldFreeze, MonstersStandAsPicturesAndMoveOnFromWhereTheyWere) {
    FreezeTestMonster& m = monster(100, 200);
    m.hspeed = 2;
    m.depth = -200;
    frames(5);
    // Read after five frames of movement, so the checks compare with the place and frame reached
    // and not with the starting ones.
    const double at = m.x;
    const double frame_at = m.image_index;
    game::desactivar(caller());
    EXPECT_FALSE(m.active());
    Clon* pic = picture_at(at, 200);
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->sprite_index, 2);
    EXPECT_EQ(pic->image_index, frame_at);
    EXPECT_EQ(pic->depth, -200);
    // Long enough for a running monster to move 30 * 2 = 60 pixels, so standing still is a real
    // result.
    frames(30);
    EXPECT_EQ(pic->x, at);
    EXPECT_EQ(pic->image_index, frame_at);
    EXPECT_EQ(m.x, at);
    game::activar(caller());
    EXPECT_TRUE(m.active());
    EXPECT_EQ(count<Clon>(), 0);
    frames(1);
    // One step of 2 from the old place: the speed survived the freeze and no lost frames are made
    // up for.
    EXPECT_EQ(m.x, at + 2);
}

// Each instance is given fields that disagree with what its picture should show, which tells apart
// the pose fields, idx, the running frame and a fixed frame 0.
TEST_F(WorldFreeze, EachKindIsPicturedAsItsTableSays) {
    FreezeTestMonster& posed = monster(10, 10);
    posed.sub = 3;
    posed.xs = -1;
    FreezeTestMonster& running = monster(20, 10);
    // Its pose fields are untouched, so the running frame 2 is shown.
    running.image_index = 2;
    Instance& deact = make("Desactivables", 30, 10, 2);
    deact.image_index = 1;
    game::Objeto& pickup = rt().create<game::Objeto>(40, 10);
    pickup.sprite_index = 2;
    pickup.idx = 2;
    pickup.image_index = 1;  // its running frame is not what it shows
    Instance& bush = make("FlorGholest", 50, 10, 2);
    // Pictured at frame 0 whatever it was showing, as are the bullet and the candle below.
    bush.image_index = 3;
    Instance& bullet = make("Bullet", 60, 10, 2);
    // Alpha is carried over for a bullet, while its frame is not: the picture has frame 0 and
    // alpha 0.4.
    bullet.image_alpha = 0.4;
    bullet.image_index = 2;
    Instance& candle = make("CandelaFoghost", 70, 10, 2);
    candle.image_index = 2;
    // These two attacks are stopped with the rest but leave no picture, so nothing may stand at 80
    // or 90.
    make("Ataque", 80, 10, 2);
    make("AtaqueEnemigo", 90, 10, 2);

    game::desactivar(caller());

    struct Want {
        double x, frame, xscale, alpha;
    };
    // One row per picture, keyed by x. The row for 40 reads: idx 2 wins over image_index 1,
    // unmirrored and opaque.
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
    rt().create<game::Objeto>(200, 100).sprite_index = 2;
    game::desactivar(caller());
    game::desactivar(caller());
    // One picture for the monster and one for the pick-up; a second pass would have added more.
    EXPECT_EQ(count<Clon>(), 2);
    game::activar(caller());
    // A single thaw undoes both calls, so freezes are not counted.
    EXPECT_EQ(count<Clon>(), 0);
    EXPECT_EQ(count<game::Objeto>(), 1);
}

// Nothing has been kept at this point, so a thaw that wrote its records back regardless would
// overwrite the timers 33 and 77.
TEST_F(WorldFreeze, ThawingWithoutAFreezeChangesNothing) {
    FreezeTestMonster& m = monster(100, 100);
    m.alarm[1] = 33;
    Instance& candle = make("CandelaFoghost", 50, 50);
    candle.alarm[0] = 77;
    game::activar(caller());
    EXPECT_TRUE(m.active());
    EXPECT_EQ(m.alarm[1], 33);
    EXPECT_EQ(candle.alarm[0], 77);
    EXPECT_EQ(m.x, 100);
}

// The caller is left out of the freeze even when its kind would normally be stopped. It must not
// get a picture either, or a still copy would show beneath the moving one.
TEST_F(WorldFreeze, AMonsterThatFreezesTheWorldKeepsRunningWithNoPictureUnderIt) {
    FreezeTestMonster& boss = monster(300, 100);
    boss.hspeed = 1;
    FreezeTestMonster& other = monster(100, 100);
    game::desactivar(boss);
    EXPECT_TRUE(boss.active());
    EXPECT_EQ(picture_at(300, 100), nullptr);
    EXPECT_NE(picture_at(100, 100), nullptr);
    EXPECT_FALSE(other.active());
    frames(3);
    // Three frames at speed 1 from 300, so the boss really ran while the other monster stood.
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
    // Without this change the test could not tell a value written back from one that was merely
    // left alone.
    candle.alarm[0] = 3;  // anything that touched it meanwhile is undone
    frames(40);
    game::activar(caller());
    EXPECT_EQ(candle.alarm[0], kept);
    // 120 less the ten frames run before the freeze; the 40 frames during it cost nothing.
    EXPECT_EQ(kept, 110);
}

TEST_F(WorldFreeze, AMonsterThatTellsItsOwnPoseIsPicturedByIt) {
    auto& flipper = monster<FreezeTestFlipper>(10, 10);
    flipper.giro = -1;
    // Set to a believable but wrong frame: a freeze that read the template would show 2 unmirrored
    // instead of 4 mirrored.
    flipper.sub = 2;  // the template's field, which this monster does not draw with
    flipper.xs = 1;
    game::desactivar(caller());
    Clon* pic = picture_at(10, 10);
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->image_index, 4);
    EXPECT_EQ(pic->image_xscale, -1);
}

// Talkers are the exception among the families: they are halted in place, so they need no picture
// and their own code goes on running.
TEST_F(WorldFreeze, TalkersStandStillButStayActive) {
    Instance& talker = make("npc", 100, 100, 2);
    talker.speed = 3;
    talker.image_index = 2;
    auto& posed = rt().create<FreezeTestTalker>(200, 100);
    posed.speed = 3;
    posed.image_index = 2;
    posed.image_speed = 0.5;
    game::desactivar(caller());
    for (Instance* t : {&talker, static_cast<Instance*>(&posed)}) {
        EXPECT_TRUE(t->active());
        EXPECT_EQ(t->speed, 0);
        EXPECT_EQ(t->image_index, 0);
        // The second talker had 0.5 here, so its animation was stopped and not just idle from the
        // start.
        EXPECT_EQ(t->image_speed, 0);
    }
    EXPECT_EQ(posed.sub, 1) << "its own standing still, on top of the template's";
    EXPECT_EQ(count<Clon>(), 0);
}

TEST_F(WorldFreeze, TheTouchPadGoesUnlessARoomChangeIsUnderWay) {
    make("objScreenPad", 0, 0, -1);
    game::desactivar(caller());
    EXPECT_EQ(rt().count(kind_named("objScreenPad")), 0);
    // The world has to be thawed first, because a second freeze on top of the first would do
    // nothing and prove nothing about the Roomer.
    game::activar(caller());
    make("objScreenPad", 0, 0, -1);
    // Its mere presence marks the room change; with it there, the pad made just above must stay.
    make("Roomer", 0, 0, -1);
    game::desactivar(caller());
    EXPECT_EQ(rt().count(kind_named("objScreenPad")), 1);
}

// The hint is not shown by the thaw itself: it sets the controller's alarm to 2, and the
// controller acts when that runs out.
TEST_F(WorldFreeze, TheThawAsksTheRoomControllerForThePuzzleHint) {
    Instance& ctrl = make("CTRL", 0, 0, -1);
    game::desactivar(caller());
    game::activar(caller());
    EXPECT_EQ(ctrl.alarm[game::CTRL::kPuzzleHint], 2);
}

}  // namespace
