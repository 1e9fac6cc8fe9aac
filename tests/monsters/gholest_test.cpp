// The hole ghost: the free hole it takes, its flight from a spell, her touch, a rock and a filled
// hole, its death when no hole is free, and the shot that a wall keeps in.
#include "monsters/gholest.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/mathx.hpp"
#include "engine/data/random.hpp"
#include "families/objeto.hpp"
#include "frame/effects.hpp"
#include "monsters/monster_fixture.hpp"
#include "player/ataque.hpp"
#include "player/ataque_enemigo.hpp"
#include "player/chara0.hpp"
#include "world/walls.hpp"

using game::Gholest;
using game::global;

namespace {

class GholestTest : public testing_support::MonsterTest {
  protected:
    GholestTest() { enter(); }

    // Holes in this order, each a one-pixel box at its centre, so that she never teeters on one.
    std::vector<game::Agujero*> holes(const std::vector<std::pair<double, double>>& at) {
        // The order of creation is kept because huecos_libres is compared with it element by
        // element. The runtime owns the holes: a pointer in this list is of no use once its hole
        // is destroyed.
        std::vector<game::Agujero*> out;
        for (auto [x, y] : at) out.push_back(&pixel_hole(x, y));
        return out;
    }
    Gholest& ghost(double x, double y) { return rt().create<Gholest>(x, y); }
    // The shot starts 20 pixels to the left of the ghost and heads right at 9 a frame. It is set
    // up by hand with the fields of a fire spell, so no player has to cast it.
    game::Ataque& fire_at(const Gholest& g) {
        game::Ataque& at = rt().create<game::Ataque>(g.x - 20, g.y);
        at.sprite_index = sprite("sp_at_fuego");
        at.poder = 2;
        at.tipo = "fuego";
        at.direction = 0;
        at.speed = 9;
        at.alarm[game::Ataque::kFullFlight] = 16;
        return at;
    }
    // Compares exactly, with no tolerance, since a jump must put the ghost on the hole's own
    // coordinates.
    bool at_hole(const Gholest& g, const game::Agujero& h) { return g.x == h.x && g.y == h.y; }
    // Lets one test run several rounds in the same room. Monsters go by the quiet removal, as
    // destroying them would count as kills and leave puffs; other instances are simply destroyed.
    void clear() {
        rt().with<engine::Instance>([&](engine::Instance& i) {
            if (auto* e = dynamic_cast<game::Enemigo*>(&i))
                game::remove_monster_silently(*e);
            else
                rt().destroy(i);
        });
        frames(1);
    }
};

// Five holes less the ghost's own and the other ghost's leave three. The index is the floor of a
// draw up to 2.9: a draw of 0.99 takes the first, 2.5 the third, and an index of 3 cannot come up.
TEST_F(GholestTest, ItTakesTheFreeHoleAtFloorOfRandomNMinusATenthInTheRoomsOrder) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        auto h = holes({{100, 100}, {200, 100}, {300, 100}, {400, 100}, {500, 100}});
        Gholest& g = ghost(100, 100);
        ghost(300, 100);  // its hole is taken
        const std::vector<game::Agujero*> libres = {h[1], h[3], h[4]};
        EXPECT_EQ(g.huecos_libres(), libres);
        // Seeded after both ghosts are made and just before the jump, so that the jump's draw is
        // the first from this seed. The twin generator below then gives the same number; one more
        // draw inside saltar before it would break the match.
        rt().random().seed(seed);
        engine::Random same(seed);
        const auto i = std::size_t(std::floor(same.real(3 - 0.1)));
        ASSERT_TRUE(g.saltar());
        EXPECT_TRUE(at_hole(g, *libres[i])) << g.x << "," << g.y;
        // The next seed puts holes at the same five places, so the old ones must be gone or the
        // free list would be longer than three.
        clear();
    }
}

// The ghost is made 24 pixels up and left of the hole and must stand on the hole's centre before a
// frame has run. As its own hole does not count as free, saltar returns false and leaves it where
// it is.
TEST_F(GholestTest, AGhostSetOnItsCellsCornerStandsInItsHoleWhichIsNeverFree) {
    auto h = holes({{120, 120}});
    Gholest& g = ghost(96, 96);
    EXPECT_TRUE(at_hole(g, *h[0]));
    EXPECT_TRUE(g.huecos_libres().empty());
    EXPECT_FALSE(g.saltar());
    EXPECT_TRUE(at_hole(g, *h[0]));
}

// The jump replaces the damage: HP stays at 1 although the spell has a power of 2. The ghost
// remembers the shot's id in lastatk, and the shot is not used up by the hit.
TEST_F(GholestTest, ASpellWithAFreeHoleMakesItJumpImmuneFor30AndTheShotFliesOn) {
    auto h = holes({{300, 300}, {600, 300}});
    Gholest& g = ghost(300, 300);
    // The hit needs a ghost that is not immune; after 31 frames that must be so, and the assertion
    // holds the test to it.
    frames(31);
    ASSERT_EQ(g.imu, 0);
    game::Ataque& at = fire_at(g);
    const engine::InstanceId shot = at.id();
    frames(1);
    EXPECT_TRUE(at_hole(g, *h[1]));
    EXPECT_EQ(g.HP, 1);
    EXPECT_EQ(g.imu, 1);
    EXPECT_EQ(g.lastatk, shot);
    EXPECT_TRUE(rt().exists(shot));
    // The hit fell in the frame before, so immunity still holds after 29 more frames and ends on
    // the 30th.
    frames(29);
    EXPECT_EQ(g.imu, 1);
    frames(1);
    EXPECT_EQ(g.imu, 0);
}

// The only hole is the one it stands in, so there is nowhere to jump and the spell kills it. It is
// a full kill, with count and puff, and only the drop is left out.
TEST_F(GholestTest, ASpellWithNoFreeHoleKillsItWithoutADrop) {
    holes({{300, 300}});
    Gholest& g = ghost(300, 300);
    const engine::InstanceId id = g.id();
    frames(31);
    fire_at(g);
    frames(1);
    EXPECT_FALSE(rt().exists(id));
    EXPECT_EQ(global.monsterdeaths, 1);
    EXPECT_EQ(rt().count<game::FX_Boom>(), 1);
    EXPECT_EQ(rt().count<game::Objeto>(), 0);
}

// A single kill without a drop could be luck, as an ordinary monster also leaves nothing one time
// in four. Forty in a row could not.
TEST_F(GholestTest, NeverADropInManyKills) {
    for (int i = 0; i < 40; ++i) rt().destroy(ghost(300, 300));
    EXPECT_EQ(rt().count<game::Objeto>(), 0);
    EXPECT_EQ(global.monsterdeaths, 40);
}

TEST_F(GholestTest, ARockOrAFilledHoleMakesItJumpOrWithNoHoleFreeKillsIt) {
    for (const char* kind : {"Roca", "AgujeroTapado"})
        for (bool free_hole : {true, false}) {
            SCOPED_TRACE(std::string(kind) + (free_hole ? " with a free hole" : " with none"));
            auto h = free_hole ? holes({{300, 300}, {600, 300}}) : holes({{300, 300}});
            Gholest& g = ghost(300, 300);
            const engine::InstanceId id = g.id();
            frames(1);
            // 276 is 300 - 24, so a 48-pixel square with its corner there has the ghost's hole at
            // its centre. The position is written again after creation to make sure of that
            // corner.
            engine::Instance& threat = cell_of(kind, 276, 276);
            threat.x = 276;
            threat.y = 276;
            // The rounds share one death count and clear() does not reset it, so each round
            // compares with the number it started from.
            const int deaths = int(global.monsterdeaths);
            frames(1);
            if (free_hole) {
                // Fatal, because at_hole reads the ghost and must not do so if the threat has
                // killed it.
                ASSERT_TRUE(rt().exists(id));
                EXPECT_TRUE(at_hole(g, *h[1]));
                EXPECT_EQ(global.monsterdeaths, deaths);
            } else {
                EXPECT_FALSE(rt().exists(id));
                EXPECT_EQ(global.monsterdeaths, deaths + 1) << "a kill";
            }
            EXPECT_EQ(rt().count<game::Objeto>(), 0);
            clear();
        }
}

// Her touch takes no health in either outcome. With a free hole the ghost jumps, first to 600 and
// then back to 300 when she follows; with none it stays in place and turns invisible instead of
// dying.
TEST_F(GholestTest, HerTouchMakesItJumpOrVanishUntilSheIsOutsideItsSquare) {
    auto h = holes({{300, 300}, {600, 300}});
    Gholest& g = ghost(300, 300);
    frames(1);
    game::Chara0& p = player(300, 290);
    const double hp = global.HP;
    frames(1);
    EXPECT_TRUE(at_hole(g, *h[1])) << "jumped";
    EXPECT_EQ(global.HP, hp) << "its touch deals nothing";

    p.x = 600;
    p.y = 290;
    frames(1);
    EXPECT_TRUE(at_hole(g, *h[0])) << "jumped back";
    // Takes away the only other hole, so the next touch finds none free. h[1] must not be read
    // after this.
    rt().destroy(*h[1]);
    p.x = 300;
    p.y = 290;
    frames(1);
    EXPECT_TRUE(at_hole(g, *h[0]));
    EXPECT_FALSE(g.visible) << "no hole free";
    EXPECT_EQ(global.HP, hp);
    // Inside the 48 x 48 square it stays hidden, checked each 10 frames.
    p.x = 320;
    frames(30);
    EXPECT_FALSE(g.visible);
    // Half of 48 is 24, so x 320 is inside the ghost's square around 300 and x 330 is outside. She
    // leaves just after a check, so the ghost stays hidden for 9 more frames and shows itself on
    // the 10th.
    p.x = 330;
    frames(9);
    EXPECT_FALSE(g.visible);
    frames(1);
    EXPECT_TRUE(g.visible);
}

// Aiming and shooting are two steps: kApuntar sets sub to 2 and starts kDisparar at 10, and ten
// frames later the shot is made and att returns to 0.
TEST_F(GholestTest, ItShootsAtHerFromWithin240AndAWallKeepsTheShotInAndStopsTheBlinking) {
    holes({{300, 300}});
    Gholest& g = ghost(300, 300);
    game::Chara0& p = player(500, 300);
    // Blinking writes sub as well, so its alarm is switched off while the aiming values of sub are
    // checked.
    g.alarm[Gholest::kParpadeo] = -1;
    g.alarm[Gholest::kApuntar] = 1;
    frames(1);
    EXPECT_EQ(g.sub, 2);
    EXPECT_EQ(g.att, 1);
    EXPECT_EQ(g.alarm[Gholest::kDisparar], 10);
    frames(10);
    EXPECT_EQ(g.att, 0);
    EXPECT_EQ(g.sub, 0);
    game::AtaqueEnemigo* shot = rt().find<game::AtaqueEnemigo>();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->sprite_index, Gholest::kDisparoSprite);
    EXPECT_EQ(shot->speed, 6);
    EXPECT_EQ(shot->poder, 5);
    EXPECT_EQ(shot->tipo, "n");
    // The shot aims at a point 13 added to her y, not at her origin, so here it heads for (500,
    // 313).
    EXPECT_NEAR(shot->direction, engine::point_direction(300, 300, p.x, p.y + 13), 1e-9);
    EXPECT_EQ(shot->alarm[game::AtaqueEnemigo::kFullFlight], 34);
    rt().destroy(*shot);

    // The wall stands halfway between the ghost at 300 and her at 500, stretched in y so that it
    // crosses the line to her.
    auto& w = rt().create<game::Colision>(400, 250);
    w.mask_index = testing_support::kMuroSprite;
    w.x = 400;
    w.y = 250;
    w.image_yscale = 100;
    g.alarm[Gholest::kApuntar] = 1;
    // One frame to aim and ten to shoot. The blocked shot leaves att at 1, and that is what keeps
    // the blink away in the loop below.
    frames(11);
    EXPECT_EQ(rt().count<game::AtaqueEnemigo>(), 0);
    EXPECT_EQ(g.att, 1) << "a blocked shot";
    EXPECT_EQ(g.sub, 0);
    g.alarm[Gholest::kParpadeo] = 5;
    for (int n = 0; n < 200; ++n) {
        frames(1);
        ASSERT_EQ(g.sub, 0) << "no blink while it waits to shoot";
        // Stops one frame before it aims again, since aiming would set sub to 2 and fail a check
        // that is only about blinking.
        if (g.alarm[Gholest::kApuntar] == 1) break;
    }

    // One pixel beyond 240. The wall is removed too, so distance is the only thing left that can
    // hold the shot back.
    p.x = 300 + 241;
    g.alarm[Gholest::kApuntar] = 1;
    rt().destroy(w);
    frames(1);
    EXPECT_EQ(g.att, 1);
    EXPECT_GE(g.alarm[Gholest::kApuntar], 120) << "too far: it looks again later";
}

// sub is 1 from the first frame to the fifth and 0 on the sixth, when the blink alarm already
// holds its next wait of at least 20. Aiming is switched off because it writes sub too.
TEST_F(GholestTest, ItBlinksForFiveFrames) {
    holes({{300, 300}});
    Gholest& g = ghost(300, 300);
    g.alarm[Gholest::kApuntar] = -1;
    g.alarm[Gholest::kParpadeo] = 1;
    frames(1);
    EXPECT_EQ(g.sub, 1);
    frames(4);
    EXPECT_EQ(g.sub, 1);
    frames(1);
    EXPECT_EQ(g.sub, 0);
    EXPECT_GE(g.alarm[Gholest::kParpadeo], 20);
}

}  // namespace
