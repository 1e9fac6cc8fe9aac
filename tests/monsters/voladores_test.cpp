// The flying monsters: the bomb's burst, the hover-shooters' flight and ring, the bats' hover
// after a hit, the fog ghost and its candle, the bird's perch and dive, and the rolls of their
// deaths.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/mathx.hpp"
#include "families/objeto.hpp"
#include "frame/effects.hpp"
#include "monsters/deadfa.hpp"
#include "monsters/kill_memory.hpp"
#include "monsters/murci.hpp"
#include "monsters/pollo.hpp"
#include "monsters/voladores_fixture.hpp"
#include "player/ataque_enemigo.hpp"
#include "world/walls.hpp"

using game::AtaqueEnemigo;
using game::Deadfa;
using game::Foghost;
using game::global;
using game::PolloViento;
using game::Sweetomb;

namespace {

// Helpers for the flyers' tests. Several tests stop a monster, perform one alarm directly and read
// the result at once, so no frame moves anything between the cause and the check.
class VoladoresKindsTest : public testing_support::VoladoresTest {
  protected:
    // Runs 21 frames for the whole room, not just for the new monster, so player, walls and shots
    // are laid after it.
    template <class T>
    T& ready(double x = 300, double y = 300) {
        T& m = rt().create<T>(x, y);
        fade_in();
        return m;
    }
    // Raw pointers, good only while the shots exist: read them before the next frame or
    // destruction.
    std::vector<AtaqueEnemigo*> enemy_shots() {
        std::vector<AtaqueEnemigo*> out;
        rt().with<AtaqueEnemigo>([&](AtaqueEnemigo& s) { out.push_back(&s); });
        return out;
    }
    std::vector<AtaqueEnemigo*> blasts() {
        std::vector<AtaqueEnemigo*> out;
        for (AtaqueEnemigo* s : enemy_shots())
            if (s->es_explosion()) out.push_back(s);
        return out;
    }
};

// --- the bomb -----------------------------------------------------------------------------------

enum class Causa { Ella, Roca, HechizoTrasGolpe };

// One way to destroy the bomb; the blast is expected on the destroyer's own point, the explosion
// effect on the bomb's rounded place.
struct BombCase {
    Causa causa;
    double bx, by;  // where the destroyer stands
    bool counted;
};

TEST_F(VoladoresKindsTest, TheBombBurstsIntoABlastAtWhatDestroyedItAndCountsOnlyASpellKill) {
    const std::vector<BombCase> cases{
        {Causa::Ella, 300, 280, false},
        {Causa::Roca, 290, 290, false},
        {Causa::HechizoTrasGolpe, 296, 302, true},
    };
    for (const BombCase& c : cases) {
        SCOPED_TRACE(int(c.causa));
        global.monsterdeaths = 0;
        // Leftovers of the round before would spoil the counts of blasts and puffs. The kill
        // memory is wiped after they are gone, so the check on it below can only be met by this
        // bomb.
        rt().with<engine::Instance>([&](engine::Instance& i) { rt().destroy(i); });
        frames(1);
        game::monsterTree_reset();
        Sweetomb& bomb = ready<Sweetomb>();
        bomb.speed = 0;
        // Off whole pixels: 300.4 and 299.6 both round to 300, which tells the explosion's rounded
        // place from the blast's exact one.
        bomb.x = 300.4;
        bomb.y = 299.6;
        // The bomb is made directly, not placed by a room, so the fields for the kill memory are
        // set here, with its id as the key looked up later.
        bomb.guardable = 1;
        bomb.clave = bomb.id();
        const engine::InstanceId key = bomb.id();
        switch (c.causa) {
            case Causa::Ella:
                player(c.bx, c.by);
                break;
            case Causa::Roca:
                player(900, 700);
                rock(c.bx, c.by).move = 1;
                break;
            case Causa::HechizoTrasGolpe:
                player(900, 700);
                shot(false, c.bx, c.by);
                frames(1);
                ASSERT_TRUE(rt().exists(key)) << "a weak hit leaves it alive";
                // The weak hit sets dado, the same field that the test of the deaths sets so that
                // the bomb rolls like a killed monster.
                EXPECT_EQ(bomb.dado, 1);
                // Waits out the first hit, so that the fire's 2 can land on the weakened bomb.
                frames(41);
                shot(true, c.bx, c.by);
                break;
        }
        frames(1);
        ASSERT_FALSE(rt().exists(key));
        const auto b = blasts();
        ASSERT_EQ(b.size(), 1u);
        EXPECT_DOUBLE_EQ(b[0]->x, c.bx);
        EXPECT_DOUBLE_EQ(b[0]->y, c.by);
        EXPECT_EQ(b[0]->poder, 25);
        EXPECT_EQ(b[0]->tipo, "inde");
        EXPECT_EQ(b[0]->mask_index, sprite("mask_atk_ex"));
        engine::Instance* boom = rt().first(game::FX_Explosion::static_kind());
        ASSERT_NE(boom, nullptr);
        EXPECT_DOUBLE_EQ(boom->x, 300);
        EXPECT_DOUBLE_EQ(boom->y, 300);
        // Remembered whatever destroyed it, while the death count and the puff belong to the spell
        // kill alone.
        EXPECT_TRUE(game::monsterTree_has(rt().room(), "Sweetomb", key));
        EXPECT_EQ(global.monsterdeaths, c.counted ? 1 : 0);
        EXPECT_EQ(count<game::FX_Boom>(), c.counted ? 1 : 0);
    }
}

TEST_F(VoladoresKindsTest, InGloryModeTheBombsBlastHurts35) {
    global.modopain = 1;
    Sweetomb& bomb = ready<Sweetomb>();
    bomb.speed = 0;
    player(300, 280);
    frames(1);
    const auto b = blasts();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0]->poder, 35);
}

TEST_F(VoladoresKindsTest, HerTouchDealsNothingAndNeedsHerVulnerableAndInControl) {
    Sweetomb& bomb = ready<Sweetomb>();
    bomb.speed = 0;
    game::Chara0& p = player(300, 280);
    // One condition fails at a time: first she is immune, then vulnerable but with ok 0.
    p.imu = 1;
    frames(1);
    EXPECT_TRUE(rt().exists(bomb.id()));
    p.imu = 0;
    global.ok = 0;
    frames(1);
    EXPECT_TRUE(rt().exists(bomb.id()));
    EXPECT_DOUBLE_EQ(global.HP, global.maxHP);
}

// --- the hover-shooters -------------------------------------------------------------------------

struct RingCase {
    const char* kind;
    double speed, fade, power;
};

TEST_F(VoladoresKindsTest, AHoveringShooterRingsHerWithEightShotsOfItsKind) {
    const std::vector<RingCase> cases{
        {"Deadfa", 7.5, 34, 4}, {"Deadfa2", 9, 33, 6}, {"Foghost", 7.5, 34, 8}};
    for (const RingCase& c : cases) {
        SCOPED_TRACE(c.kind);
        rt().with<engine::Instance>([&](engine::Instance& i) { rt().destroy(i); });
        frames(1);
        // The cast is unchecked and needs all three kinds to derive from Deadfa, whose kFire alarm
        // is performed below.
        auto& m = static_cast<Deadfa&>(*rt().create_kind(engine::kinds().find(c.kind), 300, 300));
        fade_in();
        // Speed 0 and atk 1 are the hovering state, set by hand rather than reached through
        // kDecide and kStop.
        m.speed = 0;
        m.atk = 1;
        // 144 is the farthest gap at which she is ringed; one pixel more is refused in the next
        // test.
        game::Chara0& p = player_at_gap(m, 144);
        ASSERT_DOUBLE_EQ(rt().distance_between(m, p), 144);
        rt().perform_alarm(m, Deadfa::kFire);
        EXPECT_EQ(m.alarm[Deadfa::kFire], 35);
        const auto shots = enemy_shots();
        ASSERT_EQ(shots.size(), 8u);
        std::set<double> dirs;
        for (AtaqueEnemigo* s : shots) {
            dirs.insert(s->direction);
            EXPECT_DOUBLE_EQ(s->speed, c.speed);
            EXPECT_EQ(s->alarm[AtaqueEnemigo::kFullFlight], c.fade);
            EXPECT_EQ(s->poder, c.power);
            EXPECT_EQ(s->tipo, "n");
            // No frame has run since the alarm, so the shots still stand on the shooter.
            EXPECT_DOUBLE_EQ(s->x, m.x);
            EXPECT_DOUBLE_EQ(s->y, m.y);
        }
        // A set drops repeats, so eight shots giving these eight values means one shot for each
        // direction.
        EXPECT_EQ(dirs, (std::set<double>{0, 45, 90, 135, 180, 225, 270, 315}));
    }
}

TEST_F(VoladoresKindsTest, NoRingWhileFlyingBeyond144OrWithAWallOnTheLine) {
    Deadfa& m = ready<Deadfa>();
    m.speed = 0;
    game::Chara0& p = player_at_gap(m, 145);
    m.atk = 1;
    rt().perform_alarm(m, Deadfa::kFire);
    EXPECT_EQ(enemy_shots().size(), 0u) << "145 apart";
    // Now 144 apart and in range, so only atk 0 can hold the fire.
    p.x -= 1;
    m.atk = 0;
    rt().perform_alarm(m, Deadfa::kFire);
    EXPECT_EQ(enemy_shots().size(), 0u) << "flying";
    m.atk = 1;
    // A wall 8 wide and 60 high, from 30 above the shooter to 30 below, across the line to her.
    auto& w = rt().create<game::Colision>(m.x + 40, m.y - 30);
    w.mask_index = testing_support::kMuroSprite;
    w.image_xscale = 8;
    w.image_yscale = 60;
    rt().perform_alarm(m, Deadfa::kFire);
    EXPECT_EQ(enemy_shots().size(), 0u) << "a wall between";
    // The same state without the wall fires, which shows that nothing else was holding it back.
    // The refusals come first so that the count can stay 0 until here.
    rt().destroy(w);
    rt().perform_alarm(m, Deadfa::kFire);
    EXPECT_EQ(enemy_shots().size(), 8u);
}

TEST_F(VoladoresKindsTest, AMonsterWithin48KeepsAShooterFlyingElseItHoversOnWholePixels) {
    // The two sides of the limit: 47.9 keeps the shooter flying, 48 no longer does.
    for (double apart : {47.9, 48.0}) {
        SCOPED_TRACE(apart);
        rt().with<engine::Instance>([&](engine::Instance& i) { rt().destroy(i); });
        frames(1);
        Deadfa& m = ready<Deadfa>(300.4, 300.6);
        monster_at(m.x + apart, m.y);
        // kStop follows with no frame in between, so the shooter has its flying speed but has not
        // flown away from the measured distance.
        rt().perform_alarm(m, Deadfa::kDecide);
        ASSERT_EQ(m.speed, m.spd);
        m.x = 300.4;
        rt().perform_alarm(m, Deadfa::kStop);
        if (apart < 48) {
            EXPECT_EQ(m.atk, 0);
            EXPECT_EQ(m.speed, m.spd);
            // Refused a hover, it decides again after a fixed 60 frames; a hover lasts a random 45
            // to 165.
            EXPECT_EQ(m.alarm[Deadfa::kDecide], 60);
        } else {
            EXPECT_EQ(m.atk, 1);
            EXPECT_EQ(m.speed, 0);
            EXPECT_DOUBLE_EQ(m.x, 300);
            EXPECT_DOUBLE_EQ(m.y, 301);
            EXPECT_GE(m.alarm[Deadfa::kDecide], 45);
            EXPECT_LE(m.alarm[Deadfa::kDecide], 165);
        }
    }
}

TEST_F(VoladoresKindsTest, AShootersFlightTakesAMultipleOf45AtItsSpeed) {
    Deadfa& m = ready<Deadfa>();
    // Heading and flight time are random, so twenty decisions are tried; with the alarm performed
    // directly, the bounds are read before a frame can count them down.
    for (int k = 0; k < 20; ++k) {
        rt().perform_alarm(m, Deadfa::kDecide);
        EXPECT_DOUBLE_EQ(std::fmod(m.direction, 45), 0);
        EXPECT_EQ(m.speed, 6);
        EXPECT_EQ(m.atk, 0);
        EXPECT_GE(m.alarm[Deadfa::kStop], 45);
        EXPECT_LE(m.alarm[Deadfa::kStop], 225);
    }
}

// --- the bats -----------------------------------------------------------------------------------

TEST_F(VoladoresKindsTest, ABatHitWithoutDyingHoversInPlaceForGoodAndStillTurns) {
    auto& bat = ready<game::Murci2>();
    EXPECT_EQ(bat.speed, 3);
    bat.direction = 0;
    shot(false, bat.x, bat.y);
    frames(1);
    ASSERT_TRUE(rt().exists(bat.id()));
    ASSERT_LT(bat.HP, 1);
    const double x = bat.x, y = bat.y;
    std::set<double> dirs;
    // 300 frames leave time for the recovery to bring ok back to 1 and for the bat to turn, yet
    // its speed must stay 0.
    for (int k = 0; k < 300; ++k) {
        frames(1);
        dirs.insert(bat.direction);
    }
    EXPECT_EQ(bat.ok, 1);
    EXPECT_EQ(bat.speed, 0);
    EXPECT_DOUBLE_EQ(bat.x, x);
    EXPECT_DOUBLE_EQ(bat.y, y);
    EXPECT_GT(dirs.size(), 1u);
}

TEST_F(VoladoresKindsTest, FlyersCrossHolesAndTurnAtFlyerBlocks) {
    auto& bat = ready<game::Murci>(300, 300);
    for (int cx = 0; cx < 6; ++cx) hole(330 + 48 * cx, 300);
    bat.direction = 0;
    // Puts off the bat's own turn beyond the end of the test, so a change of direction can only
    // come from the block.
    bat.alarm[game::Murci::kDecide] = 1000;
    frames(20);
    EXPECT_GT(bat.x, 350) << "over the holes";
    // The bat's box reaches 8 to the right of x, so a block from x + 12 starts 4 pixels ahead; its
    // height of 900 leaves no way round.
    block(bat.x + 12, 0, bat.x + 40, 900);
    bat.direction = 0;
    const double before = bat.x;
    frames(6);
    EXPECT_LT(bat.x, before + 12);
    EXPECT_NE(bat.direction, 0);
}

// --- the fog ghost ------------------------------------------------------------------------------

// The ghost candle as the ghost expects it: its ghost at (24, -8) from it; lit, user event 0;
// out, user event 1.
struct VelaFantasmaPrueba : engine::Instance {
    ENGINE_KIND(VelaFantasmaPrueba, engine::Instance)
  public:
    engine::InstanceId ghost = engine::kNoone;
    void on_create() override { ghost = rt().create<Foghost>(x + 24, y - 8).id(); }
    // Both calls dereference the ghost unchecked, so it must still exist.
    void encender() { rt().perform_user(*rt().get(ghost), Foghost::kUserEncendida); }
    void apagar() { rt().perform_user(*rt().get(ghost), Foghost::kUserApagada); }
};
ENGINE_REGISTER(VelaFantasmaPrueba);

TEST_F(VoladoresKindsTest, TheFogGhostIsOpenOnlyWhileItsCandleBurnsAndRingsWhenItGoesOut) {
    auto& candle = rt().create<VelaFantasmaPrueba>(276, 308);
    auto& ghost = *rt().get<Foghost>(candle.ghost);
    EXPECT_DOUBLE_EQ(ghost.x, 300);
    EXPECT_DOUBLE_EQ(ghost.y, 300);
    EXPECT_EQ(ghost.direction, 90);
    fade_in();
    EXPECT_EQ(ghost.imu, 1) << "its fade-in leaves it immune";
    EXPECT_EQ(ghost.ok, 1);

    // A gap of 60 is well inside the ring's 144, so the silence that follows is not a matter of
    // distance.
    player_at_gap(ghost, 60);
    candle.encender();
    EXPECT_EQ(ghost.imu, 0);
    EXPECT_EQ(ghost.sprite_index, sprite("sp_fogos_what"));
    EXPECT_EQ(ghost.speed, 0);
    // Set as if hovering: even so the open ghost must not fire, and the 200 frames exceed the
    // longest hover of 165.
    ghost.atk = 1;
    const double x = ghost.x, y = ghost.y;
    frames(200);
    EXPECT_DOUBLE_EQ(ghost.x, x);
    EXPECT_DOUBLE_EQ(ghost.y, y);
    EXPECT_EQ(enemy_shots().size(), 0u) << "still and silent while open";

    shot(false, ghost.x, ghost.y);
    frames(1);
    ASSERT_TRUE(rt().exists(ghost.id())) << "the lightning's 0.33 leaves it alive";
    EXPECT_EQ(ghost.imu, 1);
    // Long enough for the opacity to return; the immunity stays although the candle still burns.
    frames(45);
    EXPECT_DOUBLE_EQ(ghost.a, 1);
    EXPECT_EQ(ghost.imu, 1) << "its alarm 1 gives back only the opacity";

    // Clears the shots so that the eight counted next come from the candle going out; the user
    // event acts at once, without a frame.
    rt().destroy_kind(AtaqueEnemigo::static_kind());
    candle.apagar();
    EXPECT_EQ(ghost.imu, 1);
    EXPECT_EQ(enemy_shots().size(), 8u);
    // Both alarms restart at 90, against the 35 that follows a ring fired by kFire.
    EXPECT_EQ(ghost.alarm[Deadfa::kFire], 90);
    EXPECT_EQ(ghost.alarm[Deadfa::kDecide], 90);
}

TEST_F(VoladoresKindsTest, ALitCandlesGhostDiesOfAHitThatItsImmunityWouldStop) {
    auto& candle = rt().create<VelaFantasmaPrueba>(276, 308);
    fade_in();
    const engine::InstanceId ghost = candle.ghost;
    shot(true, 300, 300);
    frames(1);
    EXPECT_TRUE(rt().exists(ghost)) << "immune: the fire passes";
    // The shot that passed the immune ghost could otherwise still be there when the candle is lit
    // and kill it in place of the new one.
    rt().destroy_kind(game::Ataque::static_kind());
    candle.encender();
    shot(true, 300, 300);
    frames(1);
    EXPECT_FALSE(rt().exists(ghost));
}

// --- the bird -----------------------------------------------------------------------------------

TEST_F(VoladoresKindsTest, APerchedBirdDivesAt168EvenBehindAFlyerBlockAndStaysAt169) {
    for (double gap : {168.0, 169.0}) {
        SCOPED_TRACE(gap);
        rt().with<engine::Instance>([&](engine::Instance& i) { rt().destroy(i); });
        frames(1);
        PolloViento& bird = ready<PolloViento>();
        ASSERT_EQ(bird.activado, 0);
        game::Chara0& p = player_at_gap(bird, gap);
        // Right across the line between them; a perched bird must take no notice of it.
        block(bird.x + 40, 0, bird.x + 60, 900);
        rt().perform_alarm(bird, PolloViento::kDecide);
        if (gap <= 168) {
            EXPECT_EQ(bird.activado, 1);
            EXPECT_EQ(bird.speed, 6);
            // She is placed 20 pixels higher than the bird, so the right heading is not simply 0.
            EXPECT_DOUBLE_EQ(bird.direction, engine::point_direction(bird.x, bird.y, p.x, p.y));
            EXPECT_EQ(bird.mask_index, sprite("sp_mask_pajaro_volando"));
        } else {
            EXPECT_EQ(bird.activado, 0);
            EXPECT_EQ(bird.speed, 0);
        }
    }
}

TEST_F(VoladoresKindsTest, AFlyingBirdDivesAgainOnlyWithAClearLineAndElseWandersAt3) {
    PolloViento& bird = ready<PolloViento>();
    game::Chara0& p = player_at_gap(bird, 100);
    rt().perform_alarm(bird, PolloViento::kDecide);
    ASSERT_EQ(bird.activado, 1);
    auto& b = block(bird.x + 40, 0, bird.x + 60, 900);
    rt().perform_alarm(bird, PolloViento::kDecide);
    EXPECT_EQ(bird.speed, 3);
    rt().destroy(b);
    // Wipes the old heading, so the check below passes only if this dive aimed anew.
    bird.direction = 0;
    rt().perform_alarm(bird, PolloViento::kDecide);
    EXPECT_EQ(bird.speed, 6);
    EXPECT_DOUBLE_EQ(bird.direction, engine::point_direction(bird.x, bird.y, p.x, p.y));
    p.x += 400;
    rt().perform_alarm(bird, PolloViento::kDecide);
    EXPECT_EQ(bird.speed, 3) << "far off";
}

// --- the deaths ---------------------------------------------------------------------------------

struct AuraPrueba : engine::Instance {
    double mid = -1;
    void visit_fields(engine::FieldVisitor& v) override { v.field("mid", mid); }
};
// Looks the kind up once and keeps it: an AuraMons already registered is used, otherwise
// AuraPrueba is registered under that name.
engine::KindId aura_kind() {
    static const engine::KindId k = [] {
        const engine::KindId found = engine::kinds().find_if_any("AuraMons");
        return found >= 0 ? found
                          : engine::register_kind<AuraPrueba>("AuraMons", engine::kNoKind, -1);
    }();
    return k;
}
bool siempre_aura(int) { return true; }

// The moid and prob that the monster must carry; prob is the roll below which its death leaves an
// aura.
struct DeathCase {
    const char* kind;
    int moid;
    double prob;
};

TEST_F(VoladoresKindsTest, AKillRollsOnceAuraBelowItsChanceADropBelow75AtItsRoundedPlace) {
    aura_kind();
    game::set_aura_posible(siempre_aura);
    const std::vector<DeathCase> cases{
        {"Murci", 21, 17},  {"Murci2", 21, 17},  {"Sweetomb", 25, 80},  {"Deadfa", 10, 15},
        {"Deadfa2", 11, 9}, {"Foghost", 12, 20}, {"PolloViento", 4, 15}};
    for (const DeathCase& c : cases)
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(std::string(c.kind) + " seed " + std::to_string(seed));
            rt().with<engine::Instance>([&](engine::Instance& i) { rt().destroy(i); });
            frames(1);
            auto& m = static_cast<game::Enemigo&>(
                *rt().create_kind(engine::kinds().find(c.kind), 300.4, 299.6));
            EXPECT_EQ(m.moid_, c.moid);
            EXPECT_EQ(m.moid_prob, c.prob);
            // Marks the bomb as already hit by a spell, so that its death rolls like the others'.
            if (auto* bomb = dynamic_cast<Sweetomb*>(&m)) bomb->dado = 1;
            // Seeded after the monster is made, so that nothing drawn during its creation can
            // shift the sequence.
            rt().random().seed(seed);
            // A copy, so drawing from it shows the first number the death will get without using
            // it up.
            engine::Random ahead = rt().random();
            const double roll = ahead.real(100);
            rt().destroy(m);
            const int auras = rt().count(aura_kind());
            EXPECT_EQ(auras, roll < c.prob ? 1 : 0) << "roll " << roll;
            // With Murci's 17, a roll of 10 gives an aura and no drop, 80 gives neither, and 50
            // allows a drop, which is left unchecked. Sweetomb's 80 gives an aura even at 78.
            if (roll >= 75 || auras == 1) {
                EXPECT_EQ(count<game::Objeto>(), 0) << "roll " << roll;
            }
            // Expected whatever the roll, on the place rounded from 300.4 and 299.6.
            engine::Instance* puff = rt().first(game::FX_Boom::static_kind());
            ASSERT_NE(puff, nullptr);
            EXPECT_DOUBLE_EQ(puff->x, 300);
            EXPECT_DOUBLE_EQ(puff->y, 300);
        }
}

}  // namespace
