// Dadad on the floor's marks and pick-ups: climbing zones, the safe-spot marker and an item.
#include <gtest/gtest.h>

#include "families/objeto.hpp"
#include "player/contacts_fixture.hpp"
#include "world/floor_change.hpp"

using game::Chara0;
using game::global;
namespace key = engine::key;

namespace {

class FloorTest : public testing_support::ContactsTest {
  protected:
    FloorTest() { enter(); }
};

// The zone's column runs from x 456 to 503, so its centre is 480 and she is moved 10 pixels from
// 470. Climbing halves her speed from 4 to 2: 11 frames up take her from 480 to 458.
TEST_F(FloorTest, AClimbingZoneCentresHerOnItsColumnAndTheEndLetsHerWalk) {
    cell_of("Escalar", 456, 456);
    cell_of("NoEscalar", 456, 360);
    Chara0& p = player(470, 480);
    frames(1);
    EXPECT_EQ(p.escalar, 1);
    EXPECT_EQ(p.x, 480);
    EXPECT_EQ(p.spd, 2);
    EXPECT_EQ(int(p.sprite_index), p.spdo_escalando);
    hold(key::right);
    frames(3);
    EXPECT_EQ(p.x, 480) << "no sideways steps while climbing";
    let_go(key::right);
    hold(key::up);
    frames(11);
    EXPECT_EQ(p.y, 458) << "two pixels a step";
    EXPECT_EQ(int(p.sprite_index), p.spdo_escalando);
    // At two pixels a frame her feet box reaches the end cell, whose last row is 407, after about
    // 32 frames, so 40 are enough.
    frames(40);
    EXPECT_EQ(p.escalar, 0);
    EXPECT_EQ(p.spd, 4);
}

TEST_F(FloorTest, TheSafeSpotMarkerMovesHerSafeSpotOnlyWhileSheHasControl) {
    for (const double ok : {1.0, 0.0}) {
        global.ok = ok;
        engine::Instance& mark = cell_of("PuntoSeguro", 456, 456);
        Chara0& p = player(470, 480);
        // Arriving already put her safe spot at (470, 480), the very values the marker would give,
        // so it is cleared to make the marker's effect visible.
        p.wx = p.wy = 0;
        frames(1);
        EXPECT_EQ(p.wx, ok == 1 ? 470 : 0) << "ok " << ok;
        EXPECT_EQ(p.wy, ok == 1 ? 480 : 0) << "ok " << ok;
        rt().destroy(p);
        rt().destroy(mark);
        frames(1);
    }
}

TEST_F(FloorTest, ADugUpItemIsCollectedWithoutControlAndEmptiesItsSpot) {
    global.ok = 0;
    auto& glint = rt().create<game::BrilloTrufa>(500, 500);
    auto& far_glint = rt().create<game::BrilloTrufa>(900, 900);
    auto& item = rt().create<game::Objeto>(456, 456);
    item.mask_index = sprite("sp_roca");
    item.idx = 5;
    item.entid = 3;
    // The id is kept because the item is destroyed on contact, after which the reference must not
    // be used.
    const engine::InstanceId item_id = item.id();
    player(470, 480);
    ASSERT_EQ(global.objeto[16], -1);
    frames(1);
    EXPECT_FALSE(rt().exists(item_id));
    EXPECT_EQ(global.objeto[16], 1) << "never owned becomes one";
    EXPECT_EQ(global.enterrado[3], 1);
    EXPECT_EQ(glint.alarm[0], 1) << "the nearest glint starts fading";
    EXPECT_EQ(far_glint.alarm[0], -1);
    EXPECT_EQ(plays(game::S_Objeto), 1);

    // A second item of the same idx adds one to the count, 1 to 2, whereas the first went from -1
    // straight to 1.
    auto& drop = rt().create<game::Objeto>(456, 456);
    drop.mask_index = sprite("sp_roca");
    drop.idx = 5;
    frames(1);
    EXPECT_EQ(global.objeto[16], 2);
}

}  // namespace
