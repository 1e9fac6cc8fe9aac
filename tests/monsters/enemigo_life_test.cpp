// The monster template's life: the first-frame push-out and drawing order, the hit's alarms,
// the death (memory, count, one roll for aura or drop, the puff), the quiet removal, the
// sliding rock's kill and the blocked walker's turn.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/effects.hpp"
#include "monsters/barreras.hpp"
#include "monsters/kill_memory.hpp"
#include "monsters/monster_fixture.hpp"
#include "monsters/museo_kinds.hpp"
#include "monsters/pickups.hpp"
#include "platform/console_fake.hpp"
#include "state/resizer.hpp"
#include "world/exits.hpp"
#include "world/ground_marks.hpp"
#include "world/walls.hpp"

using game::global;
using testing_support::MonstruoDePlantilla;
using testing_support::MonstruoSinBotin;

namespace {

// The auras' pick-up, where the game has none yet: a thing with the field the death writes.
struct AuraPrueba : engine::Instance {
    // Starts at -1 so that an aura whose field was not written cannot pass for one with the 17 the
    // test expects.
    double mid = -1;
    void visit_fields(engine::FieldVisitor& v) override { v.field("mid", mid); }
};
engine::KindId aura_kind() {
    static const engine::KindId k = [] {
        const engine::KindId found = engine::kinds().find_if_any("AuraMons");
        return found >= 0 ? found
                          : engine::register_kind<AuraPrueba>("AuraMons", engine::kNoKind, -1);
    }();
    return k;
}
double mid_of(engine::Instance& i) {
    struct Read : engine::FieldVisitor {
        double v = -99;
        void field(std::string_view n, double& f) override {
            if (n == "mid") v = f;
        }
        void field(std::string_view, int&) override {}
        void field(std::string_view, std::string&) override {}
    } read;
    i.visit_fields(read);
    return read.v;
}

// Says yes to whatever monster number it is given, so once installed only the death's own roll
// decides between aura and no aura.
bool siempre_aura(int) { return true; }

class EnemigoLifeTest : public testing_support::MonsterTest {
  protected:
    EnemigoLifeTest() { enter(); }

    // Counts what lies in the room now, not what was dropped in total; a test that removes its
    // drops gets 0 again.
    int pickups() { return rt().count<game::Objeto>(); }
};

using Offset = std::pair<double, double>;
// Walls and holes are kept apart because both must block the push-out, alone or mixed. The move is
// the expected shift from the starting point, with {0, 0} for a monster that stays.
struct PushCase {
    std::vector<Offset> walls, holes;  // blocked points, relative to the monster
    Offset move;
};

// The order tried is up, down, right, left at 3 pixels, then the same four at 6. Each of the first
// eight cases blocks the winners before it: with the centre and u3 blocked, the monster must land
// at y + 3.
TEST_F(EnemigoLifeTest, PushOutTakesTheFirstFreeOffsetOnceAndNoneWhenAllAreBlocked) {
    const Offset c{0, 0}, u3{0, -3}, d3{0, 3}, r3{3, 0}, l3{-3, 0};
    const Offset u6{0, -6}, d6{0, 6}, r6{6, 0}, l6{-6, 0};
    const std::vector<PushCase> cases{
        {{c}, {}, u3},
        {{c, u3}, {}, d3},
        {{c, u3, d3}, {}, r3},
        {{c, u3, d3, r3}, {}, l3},
        {{c, u3, d3, r3, l3}, {}, u6},
        {{c, u3, d3, r3, l3, u6}, {}, d6},
        {{c, u3, d3, r3, l3, u6, d6}, {}, r6},
        {{c, u3, d3, r3}, {l3, u6, d6, r6}, l6},
        {{c, u3, d3, r3, l3, u6, d6, r6, l6}, {}, {0, 0}},
        {{u3, d3}, {c, r3, l3, u6, d6, r6, l6}, {0, 0}},
        {{}, {c}, u3},
        {{}, {}, {0, 0}},  // not stuck: it stays
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const PushCase& k = cases[i];
        // The cases share one room, 40 pixels apart, from x 200 to x 640. The offsets reach only 6
        // pixels, so one case's blocked points stay away from the next monster's.
        const double x = 200 + 40 * double(i), y = 300;
        for (auto [dx, dy] : k.walls) pixel_wall(x + dx, y + dy);
        for (auto [dx, dy] : k.holes) pixel_hole(x + dx, y + dy);
        // The barriers are placed before the frame runs because the push-out happens on the
        // monster's first frame only.
        MonstruoDePlantilla& m = monster_at(x, y);
        frames(1);
        EXPECT_EQ(m.x - x, k.move.first) << "case " << i;
        EXPECT_EQ(m.y - y, k.move.second) << "case " << i;
    }
    // At most one move, and only on the first frame: the spot it lands on is free.
    MonstruoDePlantilla& m = monster_at(200, 500);
    pixel_wall(200, 500);
    frames(6);
    EXPECT_EQ(m.y, 497);
}

// The depth comes from y and diff_depth: -(200 + 15) = -215. It is worked out on the first frame,
// so diff_depth has to be set before that, and a depth the family chose itself, here -5000, is
// left alone.
TEST_F(EnemigoLifeTest, TheFirstFrameSetsTheDrawingOrderUnlessTheFamilySetItsOwn) {
    MonstruoDePlantilla& m = monster_at(100, 200);
    m.diff_depth = 15;
    MonstruoSinBotin& own = rt().create<MonstruoSinBotin>(300, 200);
    EXPECT_EQ(m.guardable, 0) << "made after no room start";
    frames(1);
    EXPECT_EQ(m.depth, -215);
    EXPECT_EQ(own.depth, -5000);
}

// Two alarms end a hit in two stages. ok comes back on frame 30, while imu and the paleness a last
// until frame 40, so for ten frames the monster acts again but cannot be hurt. The pass with no
// damage sets imu alone, and ok and a must stay at 1 through all 41 frames.
TEST_F(EnemigoLifeTest, AHitMonsterRecoversAt30FramesAndIsVulnerableAgainAt40) {
    for (const double damage : {2.0, 0.0}) {
        MonstruoDePlantilla& m = monster_at(100, 100);
        frames(1);
        // The shot's writing of a hit (damage > 0 pales and stops it, none only protects).
        m.sp = 0;
        m.imu = 1;
        // An alarm of 40 runs out during the 40th frame after this, so imu still reads 1 after
        // frame 39 and 0 after frame 40.
        m.alarm[game::Enemigo::kImmuneEnd] = 40;
        if (damage > 0) {
            m.HP -= damage;
            m.a = 0.6;
            m.ok = 0;
            m.alarm[game::Enemigo::kRecover] = 30;
        }
        for (int f = 1; f <= 41; ++f) {
            frames(1);
            const bool stood = f < 30 && damage > 0;
            EXPECT_EQ(m.ok, stood ? 0 : 1) << "damage " << damage << " frame " << f;
            EXPECT_EQ(m.imu, f < 40 ? 1 : 0) << "damage " << damage << " frame " << f;
            EXPECT_EQ(m.a, f < 40 && damage > 0 ? 0.6 : 1) << "damage " << damage << " frame " << f;
        }
        // Taken away without a death, so the next pass starts with a fresh monster and no puff or
        // drop from this one.
        game::remove_monster_silently(m);
    }
}

// With 75 in 100, 60 kills give about 45 drops. The limits are wide because the rolls are random:
// more than 30 must drop, and at least one must not.
TEST_F(EnemigoLifeTest, AKillCountsPuffsAndRollsForADropOnceAtItsPlace) {
    int dropped = 0;
    for (int i = 0; i < 60; ++i) {
        MonstruoDePlantilla& m = monster_at(400, 400);
        // Puffs from earlier kills may still be in the room, so the check is for one more than
        // before and not for a fixed number.
        const int puffs = rt().count<game::FX_Boom>();
        rt().destroy(m);
        EXPECT_EQ(rt().count<game::FX_Boom>(), puffs + 1);
        if (engine::Instance* d = rt().first(game::Objeto::static_kind())) {
            ++dropped;
            EXPECT_EQ(d->x, 400);
            EXPECT_EQ(d->y, 400);
            // Removing the drop keeps the next pass from finding it again through first() and
            // counting it twice. It also leaves the room empty for the check on the family without
            // a drop.
            rt().destroy(*d);
        }
    }
    EXPECT_EQ(global.monsterdeaths, 60);
    // 75 in 100 drop.
    EXPECT_GT(dropped, 30);
    EXPECT_LT(dropped, 60);

    for (int i = 0; i < 30; ++i) rt().destroy(rt().create<MonstruoSinBotin>(400, 400));
    EXPECT_EQ(pickups(), 0) << "a family without a drop";
}

// One roll serves both questions. With the aura chance at 75, a roll of 40 gives an aura; a roll
// of 80 misses it and also misses the drop, whose limit is 75 too. No roll is left that could give
// a pick-up, so the count is exactly 0, and about 30 of the 40 kills leave an aura.
TEST_F(EnemigoLifeTest, AnAuraReplacesTheDropAndAtTheDropChanceLeavesNoPickUpEver) {
    const engine::KindId aura_mons = aura_kind();
    game::set_aura_posible(siempre_aura);
    for (int i = 0; i < 40; ++i) {
        MonstruoDePlantilla& m = monster_at(300, 300);
        m.moid_ = 17;
        m.moid_prob = 75;
        rt().destroy(m);
    }
    EXPECT_EQ(pickups(), 0);
    const int auras = rt().count(aura_mons);
    EXPECT_GT(auras, 15) << "a roll below the aura chance";
    EXPECT_LT(auras, 40) << "a roll at or above it, which is the drop chance too";
    engine::Instance* aura = rt().first(aura_mons);
    ASSERT_NE(aura, nullptr);
    EXPECT_EQ(mid_of(*aura), 17);
    EXPECT_EQ(aura->x, 300);
    // The aura appears one pixel above the place of death, 300 - 1.
    EXPECT_EQ(aura->y, 299);

    // The rule is set through a free function and not kept in the fixture, so it is put back to
    // null here. With no rule the same monsters fall through to the ordinary drop, even with moid_
    // and moid_prob set.
    game::set_aura_posible(nullptr);
    for (int i = 0; i < 40; ++i) {
        MonstruoDePlantilla& m = monster_at(300, 300);
        m.moid_ = 17;
        m.moid_prob = 75;
        rt().destroy(m);
    }
    // The auras of the first loop are still in the room, so an unchanged count shows that the
    // second loop made none.
    EXPECT_EQ(rt().count(aura_mons), auras) << "no aura while the auras' rule says none";
    EXPECT_GT(pickups(), 0);
}

// The room's own placed monster is among those removed. It matters for the memory check, since a
// kill of a placed monster is what would be remembered. With 21 removals, a drop roll at 75 in 100
// would hardly go unnoticed.
TEST_F(EnemigoLifeTest, TheQuietRemovalLeavesNoPickUpMemoryCountOrPuff) {
    add_monster_room(1, {"MonstruoDePlantilla"});
    go(1);
    for (int i = 0; i < 20; ++i) monster_at(300, 300);
    for (game::Enemigo* m : alive()) game::remove_monster_silently(*m);
    frames(1);
    EXPECT_TRUE(alive().empty());
    EXPECT_EQ(pickups(), 0);
    EXPECT_EQ(global.monsterdeaths, 0);
    EXPECT_EQ(rt().count<game::FX_Boom>(), 0);
    EXPECT_TRUE(global.monsterTree.empty());
}

// A boss reports its kill at once; an ordinary monster is only counted for the room's end.
class JefePrueba : public MonstruoDePlantilla {
    ENGINE_KIND(JefePrueba, MonstruoDePlantilla)
  public:
    // A nonzero answer is what separates this class from its base here; it sends the kill to the
    // console instead of adding it to the room's count.
    int estadistica_jefe() const override { return 1; }
};

// The count lives in the Resizer, so one has to exist before the first kill. The ordinary kill
// brings it to 1 with no event; the boss kill sends one event and leaves the count at 1, so a kill
// goes one way or the other and is not reported twice.
TEST_F(EnemigoLifeTest, TheConsoleCountsAKillAndHearsOfABossAtOnce) {
    testing_support::RecordingConsole console;
    console.sign_in(3, 0);
    // The active user is the same number that signed in above, so the event has a signed-in user
    // to go to.
    global.active_user = 3;
    auto& resizer = rt().create<game::Resizer>(0, 0);
    rt().destroy(monster_at(100, 100));
    game::remove_monster_silently(monster_at(100, 100));
    EXPECT_EQ(resizer.monsters_defeat, 1) << "the quiet removal is no kill";
    EXPECT_TRUE(console.events.empty());
    rt().destroy(rt().create<JefePrueba>(100, 100));
    EXPECT_EQ(console.event_names(), std::vector<std::string>{"MonsterDefeated"});
    EXPECT_EQ(resizer.monsters_defeat, 1);
}

// The rock overlaps the monster in both halves; only its move field differs. Three frames beside
// the still rock rule out a kill that merely comes late.
TEST_F(EnemigoLifeTest, ASlidingRockKillsAMonsterAndAStillOneDoesNot) {
    game::Roca& r = rock(480, 480);
    MonstruoDePlantilla& m = monster_at(500, 500);
    frames(3);
    EXPECT_TRUE(m.alive()) << "a still rock";
    r.move = 1;
    // The id is taken while the monster lives, because m must not be read once the rock has killed
    // it.
    const engine::InstanceId id = m.id();
    frames(1);
    EXPECT_FALSE(rt().exists(id));
    EXPECT_EQ(global.monsterdeaths, 1);
    EXPECT_EQ(rt().count<game::FX_Boom>(), 1);
}

// girar_bloqueado puts the monster back at its previous position, turns it by 90 to one side at
// random and works the step out again from sp. In 40 tries both sides must turn up.
TEST_F(EnemigoLifeTest, ABlockedWalkerStepsBackAndTurnsAQuarterEitherWay) {
    MonstruoDePlantilla& m = monster_at(200, 200);
    frames(1);
    bool left = false, right = false;
    for (int i = 0; i < 40; ++i) {
        // The call changes position and direction, so the blocked state is written anew on each
        // pass: 3 pixels moved, heading 0.
        m.xprevious = 200;
        m.yprevious = 200;
        m.x = 203;
        m.direction = 0;
        m.sp = 3;
        game::girar_bloqueado(m);
        EXPECT_EQ(m.x, 200);
        EXPECT_EQ(m.y, 200);
        ASSERT_TRUE(m.direction == 90 || m.direction == 270) << m.direction;
        // In floating point the cosine of 90 degrees is a tiny number above 0. Rounded up as it
        // stands, it would become a step of 1 and the monster would drift sideways.
        EXPECT_EQ(m.cosi, 0) << "cos 90 is no step";
        EXPECT_EQ(m.sini, m.direction == 90 ? 3 : -3);
        (m.direction == 90 ? left : right) = true;
    }
    EXPECT_TRUE(left && right);
    m.direction = 45;
    m.sp = 2;
    game::girar_bloqueado(m);
    // From 45 the turn gives 135 or 315. With sp 2 the cosine part is -1.41 or 1.41, and rounding
    // up makes these -1 and 2, so the step is not the same size both ways.
    EXPECT_EQ(m.cosi, m.direction == 135 ? -1 : 2) << "rounded up";
}

TEST_F(EnemigoLifeTest, HolesClimbingWallsMarkersAndExitsAreMonsterBarriers) {
    for (engine::KindId k : {game::Agujero::static_kind(), game::Escalar::static_kind(),
                             game::NoEnemigo::static_kind(), game::CustomR::static_kind(),
                             game::CustomR10::static_kind()})
        EXPECT_TRUE(game::barrera_monstruo(k)) << engine::kinds().info(k).name;
    // The kinds that must be refused are checked as well, so a function that says yes to
    // everything would not pass.
    for (engine::KindId k : {game::Colision::static_kind(), game::Roca::static_kind(),
                             game::DestruibleViento::static_kind()})
        EXPECT_FALSE(game::barrera_monstruo(k)) << engine::kinds().info(k).name;
}

}  // namespace

namespace {

// 0 is a real number here, that of Arana, so a name without one has to be told by -1. Testing the
// result as true or false would lose Arana and accept the unlisted names.
TEST(MuseoKinds, BothBatsShareOneKindAndTheUnlistedHaveNone) {
    EXPECT_EQ(game::moid_de("Murci"), 21);
    EXPECT_EQ(game::moid_de("Murci2"), 21);
    EXPECT_EQ(game::moid_de("Arana"), 0);
    EXPECT_EQ(game::moid_de("Rocky"), 27);
    for (const char* none : {"HadaMocus", "Jefe12", "JefeOdio", "Enemigo", ""})
        EXPECT_EQ(game::moid_de(none), -1) << none;
}

}  // namespace
