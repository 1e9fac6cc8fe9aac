// The steps the camera-pass scenes share: the in-view wait that always ends, the barriers'
// burst, and the count of monsters left that a freeze must not empty.
#include "puzzles/scene_steps.hpp"

#include <gtest/gtest.h>

#include "families/enemigo.hpp"
#include "frame/effects.hpp"
#include "frame/freeze.hpp"
#include "world/barriers.hpp"
#include "world/placed_fixture.hpp"

namespace {

using game::EsperaEnVista;

// Runs the shared scene helpers in a small live room and checks what they leave behind. The
// constructor fixes a 480 by 270 view at the origin, and the in-view test reads its positions
// against it, so resizing the view changes which instances count as inside. The other tests place
// monsters or barriers and then freeze, burst, or take and return control, checking the counts and
// global.ok between the steps.
class SceneSteps : public testing_support::PlacedTest {
  protected:
    SceneSteps() {
        engine::View& v = rt().view();
        v.x = 0;
        v.y = 0;
        v.width = 480;
        v.height = 270;
    }
};

TEST_F(SceneSteps, TheInViewWaitPassesInsideGoneOrAfterItsLimit) {
    engine::Instance& inside = make("Cosa", 100, 100);
    engine::Instance& edge = make("Cosa", 0, 100);  // on the edge is not strictly inside
    engine::Instance& far = make("Cosa", 900, 400);
    EsperaEnVista wait;
    EXPECT_TRUE(wait.passed(inside.id(), "test"));
    EXPECT_FALSE(wait.passed(edge.id(), "test"));
    const engine::InstanceId gone = far.id();
    rt().destroy(far);
    frames(1);
    EXPECT_TRUE(wait.passed(gone, "test")) << "a target that has gone ends the wait";

    EsperaEnVista slow;
    // Starts at 1 because the call that finally passes ends the loop without adding to it: a pass
    // on call k leaves asked at 1 + (k - 1) = k.
    int asked = 1;
    while (!slow.passed(edge.id(), "test")) ++asked;
    EXPECT_EQ(asked, EsperaEnVista::kLimit);
    EXPECT_FALSE(slow.passed(edge.id(), "test")) << "the next wait counts from the start again";
}

TEST_F(SceneSteps, MonstersHeldByTheFreezeAreStillLeft) {
    engine::Instance& caller = make("Cosa", 0, 0);
    rt().create<game::Enemigo>(100, 100);
    rt().create<game::Enemigo>(200, 100);
    EXPECT_EQ(game::monsters_left(), 2);
    game::desactivar(caller);
    EXPECT_EQ(game::monsters_left(), 2);
    // A kind that is not known matches no instance, so the count is 0 although two monsters stand
    // in the room.
    EXPECT_EQ(game::monsters_left(engine::kUnknownKind), 0);
    game::activar(caller);
}

TEST_F(SceneSteps, EveryBarrierBurstsWithAPuffAtItsCentre) {
    rt().create<game::Bloqueo>(96, 48);
    rt().create<game::Bloqueo>(144, 48);
    game::reventar_bloqueos();
    EXPECT_EQ(count<game::Bloqueo>(), 0);
    std::vector<std::pair<double, double>> puffs;
    rt().with<game::FX_Boom>([&](game::FX_Boom& b) { puffs.emplace_back(b.x, b.y); });
    // The centre lies 24 to the right of and below the barrier's position: 96 + 24 = 120 and 48 +
    // 24 = 72. The vectors also compare in order, so the puffs must come in the order the barriers
    // were made.
    EXPECT_EQ(puffs, (std::vector<std::pair<double, double>>{{120, 72}, {168, 72}}));
}

TEST_F(SceneSteps, ControlComesBackAtOnceInTheArenasStyle) {
    engine::Instance& caller = make("Cosa", 0, 0);
    game::Enemigo& m = rt().create<game::Enemigo>(100, 100);
    game::global.ok = 1;
    game::tomar_control(caller);
    EXPECT_EQ(game::global.ok, 0);
    EXPECT_FALSE(m.active());
    game::devolver_control(caller);
    EXPECT_EQ(game::global.ok, 1);
    EXPECT_TRUE(m.active());
}

}  // namespace
