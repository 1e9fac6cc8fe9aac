// The pick-ups' shared life: gone the next frame over a hole or in a wall, a dropped one pale at
// 10 seconds and faded out 5 seconds later, a placed one for good, no hearts in glory mode.
#include <gtest/gtest.h>

#include "families/objeto.hpp"
#include "monsters/monster_fixture.hpp"
#include "monsters/pickups.hpp"

using game::global;

namespace {

class PickupLifeTest : public testing_support::MonsterTest {
  protected:
    PickupLifeTest() { enter(); }
    game::Gema& gem(double x, double y) {
        game::Gema& g = rt().create<game::Gema>(x, y);
        g.mask_index = testing_support::kMuroSprite;
        return g;
    }
};

TEST_F(PickupLifeTest, APickUpOverAHoleOrInAWallIsGoneTheNextFrame) {
    pixel_hole(100, 100);
    pixel_wall(200, 100);
    const engine::InstanceId over_hole = gem(100, 100).id(), in_wall = gem(200, 100).id(),
                             heart = rt().create<game::Heart>(100, 100).id();
    game::Gema& free = gem(300, 100);
    EXPECT_EQ(free.image_alpha, 0) << "unseen as it is made";
    frames(1);
    EXPECT_FALSE(rt().exists(over_hole));
    EXPECT_FALSE(rt().exists(in_wall));
    EXPECT_FALSE(rt().exists(heart)) << "the hole test is the point under it";
    ASSERT_TRUE(free.alive());
    EXPECT_EQ(free.image_alpha, 1);
}

TEST_F(PickupLifeTest, ADroppedPickUpPalesAt600FramesAndFadesOutByAbout912) {
    game::Gema& g = gem(300, 300);
    frames(599);
    EXPECT_EQ(g.image_alpha, 1);
    frames(1);
    EXPECT_DOUBLE_EQ(g.image_alpha, 0.6);
    frames(300);
    EXPECT_DOUBLE_EQ(g.image_alpha, 0.55) << "the fade's first frame, 900";
    frames(10);
    EXPECT_TRUE(g.alive());
    const engine::InstanceId id = g.id();
    frames(2);
    EXPECT_FALSE(rt().exists(id)) << "gone by frame 912";
}

TEST_F(PickupLifeTest, APickUpPresentAtTheRoomStartNeverFades) {
    engine::RoomDef r;
    r.number = 1;
    r.name = "sala1";
    r.placements.push_back(testing_support::placed_at("Gema50", 300, 300));
    r.creation_code = [this] { rt().create<game::CuraMag1>(400, 300); };
    rt().add_room(std::move(r));
    rt().goto_room(1);
    frames(1000);
    int kept = 0;
    rt().with<game::Objeto>([&](game::Objeto& p) {
        ++kept;
        EXPECT_EQ(p.delete_, 0);
        EXPECT_EQ(p.image_alpha, 1);
    });
    EXPECT_EQ(kept, 2);
}

TEST_F(PickupLifeTest, NoHeartExistsInGloryMode) {
    global.modopain = 1;
    EXPECT_FALSE(rt().create<game::Heart>(300, 300).alive());
    EXPECT_TRUE(rt().create<game::Gema>(300, 300).alive());
    global.modopain = 0;
    EXPECT_TRUE(rt().create<game::Heart>(300, 300).alive());
}

TEST_F(PickupLifeTest, EachPickUpDrawsInFrontByItsOwnLift) {
    struct Case {
        engine::KindId kind;
        double depth;
    };
    for (const Case& c :
         {Case{game::Gema::static_kind(), -185}, Case{game::Gema200::static_kind(), -185},
          Case{game::Objeto::static_kind(), -185}, Case{game::CuraMag1::static_kind(), -188},
          Case{game::Heart::static_kind(), -183}})
        EXPECT_EQ(rt().create_kind(c.kind, 50, 200)->depth, c.depth)
            << engine::kinds().info(c.kind).name;
}

}  // namespace
