// The stationary monsters: spells pass the poison flower and the dig kills it (remembered, no
// drop); Bobus and Rocky die to any damaging spell, Rocky solid until then; the quick fade-in,
// the sway that starts out of step, the push-out the flower alone skips, recovery and death.
#include "monsters/still_monsters.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "frame/effects.hpp"
#include "monsters/kill_memory.hpp"
#include "monsters/monster_fixture.hpp"
#include "monsters/pickups.hpp"
#include "player/ataque.hpp"
#include "player/spell_effects.hpp"
#include "state/global.hpp"

using game::global;
using game::MonstruoQuieto;

namespace {

// Gives the aura a mid field that visit_fields makes reachable by name.
struct AuraDeQuieto : engine::Instance {
    double mid = -1;
    void visit_fields(engine::FieldVisitor& v) override { v.field("mid", mid); }
};
// Reuses a kind already registered as AuraMons and registers this one only when the lookup gives a
// negative id.
engine::KindId aura_kind() {
    const engine::KindId k = engine::kinds().find_if_any("AuraMons");
    return k >= 0 ? k : engine::register_kind<AuraDeQuieto>("AuraMons", engine::kNoKind, -1);
}
bool siempre_aura(int) { return true; }

class StillTest : public testing_support::MonsterTest {
  protected:
    StillTest() { enter(); }

    // The cast is unchecked, so the name must be that of a kind derived from MonstruoQuieto.
    MonstruoQuieto& make(const std::string& kind, double x = 300, double y = 300) {
        return static_cast<MonstruoQuieto&>(*rt().create_kind(engine::kinds().find(kind), x, y));
    }
    // A spell shot of the element, standing on (x, y).
    game::Ataque& spell(const std::string& tipo, double power, double x, double y) {
        game::Ataque& at = rt().create<game::Ataque>(x, y);
        // An element other than fuego and rayo gets the wind's sprite, which includes the "nada"
        // of the damageless test.
        at.sprite_index = sprite(tipo == "fuego"  ? "sp_at_fuego"
                                 : tipo == "rayo" ? "sp_at_rayo"
                                                  : "sp_at_viento");
        at.poder = power;
        at.tipo = tipo;
        // Thirty frames outlast the two that the tests run before they look at the result.
        at.alarm[game::Ataque::kFullFlight] = 30;
        return at;
    }
};

struct Hechizo {
    const char* tipo;
    double power;
    int hits;  // damaging hits that kill Bobus or Rocky: the lightning's 0.66 leaves 0.34
};
const std::vector<Hechizo> kHechizos{{"fuego", 2, 1}, {"viento", 1, 1}, {"rayo", 0.33, 2}};

TEST_F(StillTest, SpellsPassThePoisonFlowerAndKillBobusAndRocky) {
    for (const Hechizo& h : kHechizos)
        for (const char* kind : {"FlorVeneno", "Bobus", "Rocky"}) {
            MonstruoQuieto& m = make(kind);
            // The id outlives the monster: after a killing hit m may no longer be read, so the
            // checks on m below run only when it survives.
            const engine::InstanceId id = m.id();
            frames(11);
            ASSERT_EQ(m.imu, 0) << kind << " faded in";
            const bool flower = std::string(kind) == "FlorVeneno";
            for (int hit = 1; hit <= h.hits; ++hit) {
                spell(h.tipo, h.power, 300, 300);
                frames(2);
                const bool last = hit == h.hits;
                EXPECT_EQ(rt().exists(id), flower || !last) << kind << ", " << h.tipo << " " << hit;
                if (!last && !flower) {
                    EXPECT_EQ(m.a, 0.6) << "hurt";
                    // Lets the first lightning wear off so that the second can land.
                    frames(40);
                }
                // The next monster is made on the same spot, so no shot may be left to hit it.
                rt().with<game::Ataque>([&](game::Ataque& a) { rt().destroy(a); });
            }
            if (flower) {
                EXPECT_EQ(m.HP, 1);
                EXPECT_EQ(m.a, 1) << "not even touched";
                EXPECT_EQ(m.lastatk, engine::kNoone);
                // Removed without counting as a death, which keeps the total below at 3 spells x 2
                // mortal kinds = 6.
                game::remove_monster_silently(m);
            }
        }
    EXPECT_EQ(global.monsterdeaths, 6);
    EXPECT_EQ(rt().count<game::Objeto>(), 0) << "they never drop";
}

TEST_F(StillTest, ADamagelessSpellOnlyMakesBobusImmune) {
    MonstruoQuieto& m = make("Bobus");
    frames(11);
    spell("nada", 0, 300, 300);
    frames(2);
    ASSERT_TRUE(m.alive());
    // A spell without damage still brings the immunity, but not the drop in opacity to 0.6 that
    // goes with a real hurt.
    EXPECT_EQ(m.imu, 1);
    EXPECT_EQ(m.a, 1);
}

TEST_F(StillTest, RockyIsSolidUntilItIsDestroyed) {
    // The one-pixel probe stays at (0, 0) and is only asked about other spots, so the answer
    // depends on what stands at the asked point.
    testing_support::MuroPrueba& probe = wall(0, 0, 1, 1);
    const engine::InstanceId rocky = make("Rocky").id();
    EXPECT_FALSE(rt().place_free(probe, 300, 300));
    EXPECT_TRUE(make("Bobus", 500, 300).solid == false);
    EXPECT_TRUE(rt().place_free(probe, 500, 300));
    frames(11);
    spell("fuego", 2, 300, 300);
    frames(2);
    EXPECT_FALSE(rt().exists(rocky));
    EXPECT_TRUE(rt().place_free(probe, 300, 300));
}

TEST_F(StillTest, TheDigKillsTheFlowerWhichIsRememberedAndDropsNothing) {
    // Two flowers on the centres of two cells side by side.
    engine::RoomDef r;
    r.number = 1;
    r.name = "jardin";
    r.width = 960;
    r.height = 480;
    r.placements = {testing_support::placed_at("FlorVeneno", 72, 72),
                    testing_support::placed_at("FlorVeneno", 120, 72)};
    rt().add_room(std::move(r));
    go(1);
    auto flowers = alive<game::FlorVeneno>();
    ASSERT_EQ(flowers.size(), 2u);
    // Relies on alive() listing the flowers in the order they were placed: the first, at (72, 72),
    // is the one dug up.
    const engine::InstanceId dug = flowers[0]->id(), kept = flowers[1]->id();
    // The dig snaps to its cell's centre, the first flower's spot.
    rt().create<game::AT_Excavarr>(60, 90);
    frames(1);
    EXPECT_FALSE(rt().exists(dug));
    EXPECT_TRUE(rt().exists(kept));
    EXPECT_EQ(global.monsterdeaths, 1);
    EXPECT_EQ(rt().count<game::FX_Boom>(), 1);
    EXPECT_EQ(rt().count<game::Objeto>(), 0);
    // The memory is asked by room number, kind name and instance id, so the neighbour of the same
    // kind still appears on the return.
    EXPECT_TRUE(game::monsterTree_has(1, "FlorVeneno", dug));
    // Left and entered again, one flower.
    add_room(2);
    go(2);
    go(1);
    EXPECT_EQ(alive<game::FlorVeneno>().size(), 1u);
}

TEST_F(StillTest, ADeathLeavesTheAuraWhenPossibleElseNothingAndAlwaysThePuff) {
    const engine::KindId aura = aura_kind();
    for (const bool posible : {true, false}) {
        // A null predicate makes the aura impossible; running that round last also leaves no
        // predicate set behind the test.
        game::set_aura_posible(posible ? siempre_aura : nullptr);
        for (const char* kind : {"FlorVeneno", "Bobus", "Rocky"})
            for (int i = 0; i < 10; ++i) rt().destroy(make(kind));
        // The total carries over: 3 kinds x 10 deaths give 30 in the first round, and the second
        // must add none.
        EXPECT_EQ(rt().count(aura), 30) << (posible ? "chance 100" : "no more when impossible");
        EXPECT_EQ(rt().count<game::Objeto>(), 0);
    }
    // Both rounds leave puffs, 2 x 30, and no frame runs in between that could end one.
    EXPECT_EQ(rt().count<game::FX_Boom>(), 60);
}

TEST_F(StillTest, TheyFadeInOverTenFramesAndSwayFromARandomFrame) {
    std::set<int> starts;
    for (const char* kind : {"FlorVeneno", "Bobus", "Rocky"})
        for (int i = 0; i < 12; ++i) {
            MonstruoQuieto& m = make(kind, 100 + 40 * i, 300);
            EXPECT_EQ(m.image_speed, 0);
            int start = -1;
            for (int f = 1; f <= 40; ++f) {
                frames(1);
                if (f == 9) {
                    EXPECT_EQ(m.ok, 0) << kind;
                }
                if (f == 10) {
                    EXPECT_EQ(m.a, 1) << kind;
                    EXPECT_EQ(m.ok, 1);
                    EXPECT_EQ(m.imu, 0);
                }
                // Records the first frame with a moving image; 40 frames cover the latest start
                // allowed, 32, so start stays at -1 only if the sway did not begin at all.
                if (start < 0 && m.image_speed > 0) start = f;
            }
            EXPECT_GE(start, 2) << kind;
            EXPECT_LE(start, 32) << kind;
            EXPECT_EQ(m.image_speed, 0.025);
            starts.insert(start);
            game::remove_monster_silently(m);
        }
    // The 36 monsters start somewhere in frames 2 to 32; one delay shared by them all would leave
    // a single value in the set.
    EXPECT_GT(starts.size(), 5u) << "out of step";
}

TEST_F(StillTest, OnlyTheFlowerIsLeftInsideAWall) {
    for (const char* kind : {"FlorVeneno", "Bobus", "Rocky"}) {
        pixel_wall(600, 600);
        MonstruoQuieto& m = make(kind, 600, 600);
        // With the wall's own mask the overlap is exact: the flower stays at 600 while the others
        // end 3 pixels higher.
        m.mask_index = testing_support::kMuroSprite;
        frames(1);
        EXPECT_EQ(m.y, std::string(kind) == "FlorVeneno" ? 600 : 597) << kind;
        // Clears the wall before the next round lays its own on the same spot; the monster is
        // spared here and removed silently after.
        rt().with<engine::Instance>([&](engine::Instance& i) {
            if (!i.is<game::Enemigo>()) rt().destroy(i);
        });
        game::remove_monster_silently(m);
    }
}

TEST_F(StillTest, RecoveryOnlyMakesThemActiveAndSwayFaster) {
    MonstruoQuieto& m = make("Bobus");
    frames(11);
    // Puts Bobus by hand into an inactive, motionless state; kRecover then fires on the next
    // frame.
    m.ok = 0;
    m.image_speed = 0;
    m.alarm[game::Enemigo::kRecover] = 1;
    frames(1);
    EXPECT_EQ(m.ok, 1);
    // Twice the 0.025 with which the sway starts after the fade-in.
    EXPECT_EQ(m.image_speed, 0.05);
    EXPECT_EQ(m.x, 300);
    EXPECT_EQ(m.y, 300);
}

TEST_F(StillTest, ContactDamageAndDrawingOrderFollowTheRow) {
    for (const bool gloria : {false, true}) {
        global.modopain = gloria ? 1 : 0;
        for (const char* kind : {"FlorVeneno", "Bobus", "Rocky"}) {
            MonstruoQuieto& m = make(kind, 300, 300);
            frames(1);
            EXPECT_EQ(m.ataque, gloria ? 6 : 4) << kind;
            const bool flower = std::string(kind) == "FlorVeneno";
            // The flower has depth 0, the others one worked out from their height in the room: at
            // 300 it is -294.
            EXPECT_EQ(m.depth, flower ? 0 : -(300 - 6.0)) << kind;
            game::remove_monster_silently(m);
        }
    }
}

}  // namespace
