// The spell shot against monsters and bosses: damage by element and bracelet, the hit's stillness
// and immunity, one hit per shot and monster, and the kinds with rules of their own.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "families/enemigo.hpp"
#include "player/ataque.hpp"
#include "player/ataque_fixture.hpp"
#include "state/global.hpp"
#include "state/sounds.hpp"

using game::Ataque;
using game::Enemigo;
using game::global;
using game::ReglaHechizo;

namespace {

using Forma = Ataque::Forma;

// A monster of any spell rule that notes its user events; the hole ghost's search finds a free
// hole when `hueco_libre`.
struct MonstruoPrueba : Enemigo {
    ENGINE_KIND(MonstruoPrueba, Enemigo)
  public:
    // Picks which set of rules the shot applies; the tests set it after creation and before the
    // first frame.
    ReglaHechizo regla = ReglaHechizo::Base;
    bool surfaced = true;
    bool hueco_libre = false;
    // When false, a hit under the base rule leaves the kRecover alarm alone instead of setting it
    // to 30.
    bool vuelve = true;
    bool dado = false;
    // The answer to the last search for a hole, written by on_user and read back through scape().
    bool scape_ = false;
    // Each monster keeps its own list, apart from the fixture's shared one, so it can be read only
    // while the monster exists.
    std::vector<int> eventos;

    void on_create() override {
        // Starting at 100 lets the tests read the total loss as 100 - HP.
        HP = maxHP = 100;
        // Any value but zero will do: the table test checks that a hit stores it in pisp and sets
        // image_speed to 0.
        image_speed = 0.5;
    }
    ReglaHechizo regla_hechizo() const override { return regla; }
    void marcar_dado() override { dado = true; }
    bool asomado() const override { return surfaced; }
    bool scape() const override { return scape_; }
    bool para_tras_golpe() const override { return vuelve; }
    void on_user(int n) override {
        eventos.push_back(n);
        // The search is answered inside the event itself, so the shot can ask scape() straight
        // after performing it.
        if (n == kUserBuscarHueco) scape_ = hueco_libre;
    }
};

class AtaqueDanoTest : public testing_support::AtaqueTest {
  protected:
    // The default spot gives a box of 410..458 x 376..424. A shot made at x 390 has its right edge
    // at 390 - 16 + 32 = 406, and one step of 9 brings that to 415, so they meet in the very first
    // frame.
    MonstruoPrueba& monstruo(double x = 410, double y = 376,
                             ReglaHechizo regla = ReglaHechizo::Base) {
        auto& m = cosa<MonstruoPrueba>(x, y);
        m.regla = regla;
        return m;
    }
    MonstruoPrueba& monstruo(ReglaHechizo regla) { return monstruo(410, 376, regla); }
    Ataque& contra(Forma f) { return disparo(f, 390, 400, 0); }
    // Asks by id because a shot or monster may be destroyed during the frame, after which a
    // reference to it must not be used.
    bool vivo(engine::InstanceId id) { return rt().exists(id); }
};

struct Dano {
    Forma forma;
    const char* debil;
    const char* fuerte;
    double brazalete;
    // The expected loss, which is also the power the shot is expected to have noted in poder_.
    double perdida;
};

// GoogleTest finds this by the type's namespace and uses it to print a failing row in readable
// form instead of as raw bytes.
void PrintTo(const Dano& d, std::ostream* os) {
    *os << "shot " << int(d.forma) << " debil " << d.debil << " fuerte " << d.fuerte
        << " brazalete " << d.brazalete;
}

class AtaqueDanoTabla : public AtaqueDanoTest, public testing::WithParamInterface<Dano> {};

// The expected loss is the shot's power, times 2 if weak or times 0.5 if resisted, times 1 +
// bracelet. Fire at 2 against a weak monster with bracelet 2 gives 2 * 2 * 3 = 12; resisted
// lightning without a bracelet gives 0.33 * 0.5 = 0.165.
TEST_P(AtaqueDanoTabla, TheBaseRuleTakesPowerByElementAndBracelet) {
    const Dano& d = GetParam();
    global.brazalete = d.brazalete;
    MonstruoPrueba& m = monstruo();
    m.debil = d.debil;
    m.fuerte = d.fuerte;
    // This alarm and the two speeds below start at values a hit has to overwrite, so the checks
    // cannot pass by default.
    m.alarm[Enemigo::kDecide] = 3;
    m.speed = 2;
    m.sp = 2;
    Ataque& at = contra(d.forma);
    const engine::InstanceId at_id = at.id();
    frames(1);
    EXPECT_NEAR(100 - m.HP, d.perdida, 1e-9);
    EXPECT_NEAR(at.poder_, d.perdida, 1e-9);
    // The monster remembers the shot that hit it, which is how the same shot is told from a new
    // one on later frames.
    EXPECT_EQ(m.lastatk, at.id());
    EXPECT_EQ(m.imu, 1);
    // The alarms still read their full values after the frame of the hit, so that frame's
    // countdown ran before the collision; the waits are counted from the next frame.
    EXPECT_EQ(m.alarm[Enemigo::kImmuneEnd], 40);
    EXPECT_EQ(m.alarm[Enemigo::kRecover], 30);
    EXPECT_EQ(m.alarm[Enemigo::kDecide], 30);
    EXPECT_EQ(m.a, 0.6);
    EXPECT_EQ(m.ok, 0);
    EXPECT_EQ(m.sp, 0);
    EXPECT_EQ(m.speed, 0);
    // The old animation speed is kept here while image_speed stands at zero.
    EXPECT_EQ(m.pisp, 0.5);
    EXPECT_EQ(m.image_speed, 0);
    EXPECT_EQ(plays(game::S_Dano), 1);
    EXPECT_EQ(sparks(), 1);
    // Wind goes on at 0.4 of its speed; every other shot goes the next frame.
    ASSERT_TRUE(vivo(at_id));
    // Shots that are about to go are slowed too: they still exist for the rest of this frame, with
    // elim_ set to 1.
    EXPECT_NEAR(at.speed, 9 * 0.4, 1e-9);
    EXPECT_EQ(at.elim_, d.forma == Forma::Viento ? 0 : 1);
    EXPECT_EQ(rt().count<game::FX_Llama>() > 0, d.forma == Forma::Fuego) << "fire burns";
}

// normal / weak / resisted, at bracelet 0 and 2.
INSTANTIATE_TEST_SUITE_P(
    PorElemento, AtaqueDanoTabla,
    testing::Values(
        Dano{Forma::Viento, "nada", "nada", 0, 1}, Dano{Forma::Viento, "viento", "nada", 0, 2},
        Dano{Forma::Viento, "nada", "viento", 0, 0.5},
        Dano{Forma::Viento, "nada", "viento", 2, 1.5}, Dano{Forma::Fuego, "nada", "nada", 0, 2},
        Dano{Forma::Fuego, "fuego", "nada", 0, 4}, Dano{Forma::Fuego, "fuego", "nada", 2, 12},
        Dano{Forma::Fuego, "nada", "fuego", 2, 3}, Dano{Forma::Rayo, "nada", "nada", 0, 0.33},
        Dano{Forma::Rayo, "rayo", "nada", 2, 1.98}, Dano{Forma::Rayo, "nada", "rayo", 0, 0.165},
        Dano{Forma::Explosion, "nada", "nada", 2, 9}, Dano{Forma::Explosion, "todo", "nada", 0, 6},
        Dano{Forma::Explosion, "nada", "todo", 0, 1.5},
        // "inde" matches no element by name.
        Dano{Forma::Explosion, "fuego", "viento", 0, 3},
        // Weakness is asked first.
        Dano{Forma::Viento, "todo", "viento", 0, 2}, Dano{Forma::Viento, "nada", "todo", 0, 0.5}));

// Counted from the frame of the hit: nothing has changed after 29 frames, the first alarm acts at
// 30, the immunity still holds at 39 and ends at 40. The two spans overlap, so for ten frames the
// monster has recovered but cannot be hurt.
TEST_F(AtaqueDanoTest, AHitLeavesItStillForThirtyFramesAndImmuneForForty) {
    MonstruoPrueba& m = monstruo();
    contra(Forma::Fuego);
    frames(1);
    frames(29);
    EXPECT_EQ(m.ok, 0);
    frames(1);
    EXPECT_EQ(m.ok, 1);
    EXPECT_EQ(m.imu, 1);

    // Immune, it lets every shot through untouched.
    const double hp = m.HP;
    // This shot is made 30 frames after the hit, and its single frame is the 31st of the count.
    Ataque& through = contra(Forma::Rayo);
    const engine::InstanceId through_id = through.id();
    frames(1);
    EXPECT_EQ(m.HP, hp);
    EXPECT_TRUE(vivo(through_id));
    EXPECT_EQ(through.speed, 9);

    // Removed so that only the alarms act on the monster for the rest of the count.
    rt().destroy(through);
    frames(8);
    EXPECT_EQ(m.imu, 1);
    frames(1);
    EXPECT_EQ(m.imu, 0);
    EXPECT_EQ(m.a, 1);
}

TEST_F(AtaqueDanoTest, TheSecondShotOfALightningBurstPassesWhileTheFirstHasMadeItImmune) {
    MonstruoPrueba& m = monstruo();
    Ataque& first = contra(Forma::Rayo);
    // Two pixels off the first shot, so both overlap the monster in the same frame. The first sets
    // imu, and the second must find it set already: no loss, no slowing and no scheduled end.
    Ataque& second = disparo(Forma::Rayo, 392, 402, 0);
    frames(1);
    EXPECT_NEAR(100 - m.HP, 0.33, 1e-9);
    EXPECT_EQ(m.lastatk, first.id());
    EXPECT_EQ(second.speed, 9);
    EXPECT_EQ(second.elim_, 0);
}

TEST_F(AtaqueDanoTest, AWindShotHurtsEachOfThreeMonstersOnceSlowingEachTime) {
    MonstruoPrueba* row[] = {&monstruo(410, 376), &monstruo(458, 376), &monstruo(506, 376)};
    // The flight time is 300 frames because the shot gets slower with each hit; at 3.6 and then
    // 1.44 a step it takes about 47 frames to reach the third monster.
    Ataque& at = disparo(Forma::Viento, 390, 400, 0, 9, 300);
    const engine::InstanceId at_id = at.id();
    std::vector<double> speeds;
    // A change of speed is taken as the sign of a hit. The bound of 200 frames stops the loop if a
    // hit never comes.
    for (int n = 0; n < 200 && speeds.size() < 3; ++n) {
        const double before = at.speed;
        frames(1);
        if (at.speed != before) speeds.push_back(at.speed);
    }
    ASSERT_EQ(speeds.size(), 3u);
    EXPECT_NEAR(speeds[0], 9 * 0.4, 1e-9);
    EXPECT_NEAR(speeds[1], 9 * 0.16, 1e-9);
    EXPECT_NEAR(speeds[2], 9 * 0.064, 1e-9);
    // One point each, although the shot overlaps a monster for many frames while it passes
    // through.
    for (MonstruoPrueba* m : row) EXPECT_NEAR(100 - m->HP, 1, 1e-9);
    EXPECT_TRUE(vivo(at_id));
}

TEST_F(AtaqueDanoTest, ATakenLastPointDestroysTheMonster) {
    MonstruoPrueba& m = monstruo();
    // The id is taken first, since the monster will be gone when it is checked.
    const engine::InstanceId m_id = m.id();
    // Exactly the power of a fire shot, so this pins the edge case: a monster brought to zero is
    // destroyed, not left standing.
    m.HP = 2;
    contra(Forma::Fuego);
    frames(1);
    EXPECT_FALSE(vivo(m_id));
}

TEST_F(AtaqueDanoTest, TheEyeBossKeepsTheAlarmThatTimesItsVolleys) {
    MonstruoPrueba& m = monstruo();
    // Stands for a boss whose kRecover alarm is already in use for something else.
    m.vuelve = false;
    m.alarm[Enemigo::kRecover] = 12;
    contra(Forma::Fuego);
    frames(1);
    // One ordinary countdown step from 12, where the base rule would have written 30. The loss
    // itself is the usual one.
    EXPECT_EQ(m.alarm[Enemigo::kRecover], 11);
    EXPECT_NEAR(100 - m.HP, 2, 1e-9);
    EXPECT_EQ(m.ok, 0);
}

TEST_F(AtaqueDanoTest, ThePoisonFlowerIsNeverTouched) {
    for (Forma f : {Forma::Viento, Forma::Fuego, Forma::Rayo, Forma::Explosion}) {
        MonstruoPrueba& m = monstruo(ReglaHechizo::Intocable);
        Ataque& at = contra(f);
        frames(1);
        EXPECT_EQ(m.HP, 100);
        // The shot is not even noted, unlike the cases where a monster takes no harm but remembers
        // the shot.
        EXPECT_EQ(m.lastatk, engine::kNoone);
        EXPECT_EQ(at.speed, 9);
        EXPECT_EQ(sparks(), 0);
        // Without this the next shape would also meet the flower from this round.
        limpiar();
    }
}

// The exploding flyer and the worm take the base rule (the flyer marked as killed by a spell),
// and a shot other than wind goes at once; the buried worm lets every shot pass.
TEST_F(AtaqueDanoTest, TheFlyerAndTheSurfacedWormTakeTheBaseRuleAndStopAShotAtOnce) {
    // The last field says whether the shot still exists after the frame of the hit. Under these
    // rules a shot other than wind is destroyed within that frame, not scheduled for the next one
    // as under the base rule.
    struct Caso {
        ReglaHechizo regla;
        bool surfaced;
        Forma forma;
        double perdida;
        bool shot_vivo;
    };
    const Caso casos[] = {
        {ReglaHechizo::Explosivo, true, Forma::Fuego, 2, false},
        {ReglaHechizo::Explosivo, true, Forma::Viento, 1, true},
        {ReglaHechizo::Gusano, true, Forma::Rayo, 0.33, false},
        {ReglaHechizo::Gusano, true, Forma::Viento, 1, true},
        {ReglaHechizo::Gusano, false, Forma::Fuego, 0, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.regla) * 10 + int(c.forma));
        MonstruoPrueba& m = monstruo(c.regla);
        m.surfaced = c.surfaced;
        Ataque& at = contra(c.forma);
        const engine::InstanceId at_id = at.id();
        frames(1);
        EXPECT_NEAR(100 - m.HP, c.perdida, 1e-9);
        EXPECT_EQ(vivo(at_id), c.shot_vivo);
        // Only the explosive rule calls marcar_dado, and it does so for wind as well, although
        // wind flies on.
        EXPECT_EQ(m.dado, c.regla == ReglaHechizo::Explosivo);
        // The speed is read only in this branch, where the shot is sure to exist still.
        if (!c.surfaced) {
            EXPECT_EQ(at.speed, 9);
        }
        limpiar();
    }
}

TEST_F(AtaqueDanoTest, TheFogGhostIsHurtOnlyWhileItsCandleStunsIt) {
    MonstruoPrueba& immune = monstruo(ReglaHechizo::Foghost);
    // With imu set, the ghost notes the shot and slows it but loses nothing, and even fire is not
    // scheduled to go.
    immune.imu = 1;
    Ataque& at = disparo(Forma::Fuego, 390, 400, 0, 9, 40);
    frames(1);
    EXPECT_EQ(immune.HP, 100);
    EXPECT_EQ(immune.lastatk, at.id());
    EXPECT_NEAR(at.speed, 3.6, 1e-9);
    EXPECT_EQ(at.elim_, 0);
    // The shot overlaps the ghost for a second frame. As lastatk already holds its id, it must not
    // be slowed again, which would give 3.6 * 0.4 = 1.44.
    frames(1);
    EXPECT_NEAR(at.speed, 3.6, 1e-9) << "slowed once";
    limpiar();

    // With imu left unset the base rule applies: full loss, and the fire shot is scheduled to go.
    MonstruoPrueba& stunned = monstruo(ReglaHechizo::Foghost);
    Ataque& hit = contra(Forma::Fuego);
    frames(1);
    EXPECT_NEAR(100 - stunned.HP, 2, 1e-9);
    EXPECT_EQ(hit.elim_, 1);
}

TEST_F(AtaqueDanoTest, TheStationaryBossOnlySparksAndTheShotIsGone) {
    for (Forma f : {Forma::Viento, Forma::Fuego, Forma::Rayo, Forma::Explosion}) {
        MonstruoPrueba& boss = monstruo(ReglaHechizo::JefeFijo);
        // Cleared before the shot is made, so that the count below takes in the sound of its
        // creation.
        rt().audio().clear_log();
        Ataque& at = contra(f);
        const engine::InstanceId at_id = at.id();
        frames(1);
        EXPECT_FALSE(vivo(at_id));
        EXPECT_EQ(boss.HP, 100);
        EXPECT_EQ(sparks(), 1);
        EXPECT_EQ(plays(game::S_Golpe), 2) << "its creation and the strike";
        limpiar();
    }
}

TEST_F(AtaqueDanoTest, ADecoyStopsTheShotUnhurt) {
    MonstruoPrueba& decoy = monstruo(ReglaHechizo::Senuelo);
    // Wind is used because it would fly on after an ordinary hit; here it has to stop.
    Ataque& at = contra(Forma::Viento);
    const engine::InstanceId at_id = at.id();
    frames(1);
    EXPECT_FALSE(vivo(at_id));
    EXPECT_EQ(decoy.HP, 100);
    // The hit sound and spark are those of a real hit, although nothing is lost.
    EXPECT_EQ(plays(game::S_Dano), 1);
    EXPECT_EQ(sparks(), 1);
}

TEST_F(AtaqueDanoTest, HittingTheGhostBossSendsItsDecoysFadingAndTheShotFliesOn) {
    // Set only to show that this boss ignores it: 2 / 1.5 = 1.33 rounds to 1, and with the
    // bracelet the loss would be 3.
    global.brazalete = 2;
    MonstruoPrueba& boss = monstruo(ReglaHechizo::Fantasma);
    boss.fuerte = "fuego";
    // The decoys and the plain monster stand far from the shot's path, so any change in them comes
    // through the boss.
    MonstruoPrueba& d1 = monstruo(100, 100, ReglaHechizo::Senuelo);
    MonstruoPrueba& d2 = monstruo(200, 100, ReglaHechizo::Senuelo);
    MonstruoPrueba& other = monstruo(300, 100, ReglaHechizo::Base);
    Ataque& at = contra(Forma::Fuego);
    const engine::InstanceId at_id = at.id();
    frames(1);
    EXPECT_EQ(100 - boss.HP, 1) << "2 / 1.5 rounded, no bracelet";
    // The shot's own power is overwritten, not just the amount taken from the boss.
    EXPECT_EQ(at.poder, 1);
    EXPECT_EQ(boss.imu, 1);
    EXPECT_EQ(boss.ok, 0);
    EXPECT_EQ(boss.alarm[Enemigo::kGhostHit], 1);
    for (MonstruoPrueba* d : {&d1, &d2}) {
        EXPECT_EQ(d->ok, 0);
        EXPECT_EQ(d->alarm[Enemigo::kGhostHit], 1);
    }
    EXPECT_EQ(other.ok, 1);
    // -1 is an alarm that is not running; monsters without the decoy rule are left out.
    EXPECT_EQ(other.alarm[Enemigo::kGhostHit], -1);
    ASSERT_TRUE(vivo(at_id));
    EXPECT_NEAR(at.speed, 3.6, 1e-9);
    // Unlike under the base rule, a fire shot is not scheduled to go after this hit.
    EXPECT_EQ(at.elim_, 0);
}

TEST_F(AtaqueDanoTest, AnArmouredBossWithItsArmourUpClanksEveryShot) {
    for (Forma f : {Forma::Viento, Forma::Fuego, Forma::Rayo, Forma::Explosion}) {
        MonstruoPrueba& boss = monstruo(ReglaHechizo::Blindado);
        boss.imu2 = 1;
        // Weak to everything, which shows that the armour is asked first and the weakness never
        // comes into play.
        boss.debil = "todo";
        Ataque& at = contra(f);
        const engine::InstanceId at_id = at.id();
        frames(1);
        EXPECT_FALSE(vivo(at_id));
        EXPECT_EQ(boss.HP, 100);
        EXPECT_EQ(clanks(), 1);
        EXPECT_EQ(sparks(), 0);
        limpiar();
    }
}

// Armour down, a resisted shot's own power becomes power / 1.5 rounded, then times the bracelet:
// lightning comes to nothing and only makes the boss immune.
TEST_F(AtaqueDanoTest, AnArmouredBossTakesTheChangedPowerOfTheShot) {
    struct Caso {
        Forma forma;
        const char* debil;
        const char* fuerte;
        double perdida;
        bool shot_vivo;
    };
    // With bracelet 2 the factor is 3. Resisted wind is 1 / 1.5 = 0.67, rounded to 1, so 3; the
    // blast is 3 / 1.5 = 2, so 6; lightning is 0.33 / 1.5 = 0.22, rounded to 0. Weak fire is 2 * 2
    // * 3 = 12, with no rounding needed.
    const Caso casos[] = {
        {Forma::Viento, "nada", "todo", 3, true},   {Forma::Fuego, "nada", "todo", 3, false},
        {Forma::Rayo, "nada", "rayo", 0, true},     {Forma::Explosion, "nada", "todo", 6, false},
        {Forma::Fuego, "fuego", "nada", 12, false}, {Forma::Fuego, "nada", "nada", 6, false},
    };
    // Set once for the whole table, since limpiar clears the room and the event lists but not the
    // global state.
    global.brazalete = 2;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.debil) + "/" + c.fuerte + " " + std::to_string(int(c.forma)));
        MonstruoPrueba& boss = monstruo(ReglaHechizo::Blindado);
        boss.debil = c.debil;
        boss.fuerte = c.fuerte;
        Ataque& at = contra(c.forma);
        const engine::InstanceId at_id = at.id();
        frames(1);
        EXPECT_NEAR(100 - boss.HP, c.perdida, 1e-9);
        EXPECT_EQ(boss.imu, 1);
        EXPECT_EQ(boss.alarm[Enemigo::kImmuneEnd], 40);
        // A loss of zero still starts the 40 frames of immunity but does not stop the boss, and
        // the lightning shot lives on.
        EXPECT_EQ(boss.ok, c.perdida > 0 ? 0 : 1);
        EXPECT_EQ(vivo(at_id), c.shot_vivo);
        limpiar();
    }
}

TEST_F(AtaqueDanoTest, AWindShotCarriesTheChangedPowerOnToItsNextBoss) {
    MonstruoPrueba& weak = monstruo(410, 376, ReglaHechizo::Blindado);
    // The weakness doubles the shot's own power from 1 to 2. The second boss is given no weakness,
    // so its loss of 2 can only come from the power the shot carried over.
    weak.debil = "viento";
    MonstruoPrueba& next = monstruo(458, 376, ReglaHechizo::Blindado);
    Ataque& at = disparo(Forma::Viento, 390, 400, 0, 9, 300);
    const engine::InstanceId at_id = at.id();
    for (int n = 0; n < 200 && next.HP == 100; ++n) frames(1);
    EXPECT_EQ(100 - weak.HP, 2);
    EXPECT_EQ(100 - next.HP, 2);
    EXPECT_TRUE(vivo(at_id));
}

TEST_F(AtaqueDanoTest, AHoleGhostWithAFreeHoleJumpsAwayAndTheLastOneIsHurt) {
    MonstruoPrueba& jumper = monstruo(ReglaHechizo::Gholest);
    jumper.hueco_libre = true;
    Ataque& at = contra(Forma::Fuego);
    const engine::InstanceId at_id = at.id();
    frames(1);
    // The order matters: the search runs first, and the jump follows only because scape() then
    // answers true.
    EXPECT_EQ(jumper.eventos, (std::vector<int>{Enemigo::kUserBuscarHueco, Enemigo::kUserHuir}));
    EXPECT_EQ(jumper.HP, 100);
    EXPECT_EQ(jumper.lastatk, at.id());
    ASSERT_TRUE(vivo(at_id));
    EXPECT_EQ(at.speed, 9);
    // The shot still overlaps the ghost, but its id is in lastatk, so it sets off no second
    // search.
    frames(1);
    EXPECT_EQ(jumper.eventos.size(), 2u) << "one shot, one jump";
    limpiar();

    MonstruoPrueba& last = monstruo(ReglaHechizo::Gholest);
    // The same setting that spares the eye boss's alarm, used here to show that this rule pays it
    // no heed.
    last.vuelve = false;
    Ataque& hit = contra(Forma::Fuego);
    const engine::InstanceId hit_id = hit.id();
    frames(1);
    // The search is made and fails, so no jump follows and the shot hurts the ghost instead.
    EXPECT_EQ(last.eventos, std::vector<int>{Enemigo::kUserBuscarHueco});
    EXPECT_NEAR(100 - last.HP, 2, 1e-9);
    EXPECT_EQ(last.alarm[Enemigo::kRecover], 30) << "no exception for the hole ghost";
    EXPECT_FALSE(vivo(hit_id));
}

}  // namespace
