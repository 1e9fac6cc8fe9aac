// The spell shot against the world's things: the whole table of rows by shot, the burning and
// breaking of bushes, the statue, candles, ledges, walls and the darkness's count of lights.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "player/ataque.hpp"
#include "player/ataque_fixture.hpp"
#include "state/global.hpp"
#include "state/sounds.hpp"

using game::Ataque;
using game::FilaDisparo;
using game::global;
using game::Rompible;
using testing_support::ArbustoPrueba;
using testing_support::BlancoPrueba;
using testing_support::eventos;
using testing_support::quemas;

namespace {

using Forma = Ataque::Forma;
// This order is a contract: the four cases in each table row and the sale array of the barrel test
// are matched to it by index. Reordering it would check shots against the wrong results.
constexpr std::array kFormas = {Forma::Viento, Forma::Fuego, Forma::Rayo, Forma::Explosion};

// What can become of a shot in the frame it meets something: unchanged, slowed to 0.4 of its
// speed, sent back at 0.7 of it, marked to go on the next frame, or gone within this frame. espera
// holds the exact checks for each.
enum class Sale { Sigue, Frenado, Rebota, Programado, Destruido };
// A spark is counted through FX_Contacto and a clank through FX_Golpe; a row allows only one of
// the two.
enum class Marca { Nada, Chispa, Golpe };
// Used in place of an event number to say that the thing must receive no event at all.
constexpr int kNinguno = -1;

// The defaults let a table entry name just the shot's fate, as {S::Sigue} does; the thing then
// gets no event and stays whole.
struct Caso {
    Sale sale;
    int evento = kNinguno;  // user event performed on the thing
    bool roto = false;      // the thing is gone
};

// wind, fire, lightning, blast
struct Fila {
    const char* nombre;
    FilaDisparo fila;
    Marca marca;  // what the shot leaves where it did not simply pass
    std::array<Caso, 4> casos;
};

constexpr int kTocado = game::Blanco::kUserTocado, kPulsado = game::Blanco::kUserPulsado;
using S = Sale;

// Read each row as wind, fire, lightning, blast. For the switch, wind is destroyed and presses it,
// fire is destroyed without an event, lightning presses it and bounces, and the blast is
// destroyed. All four entries must be written out: one left off would be filled in as Sigue
// without any complaint from the compiler.
const Fila kTabla[] = {
    {"Ninguna",
     FilaDisparo::Ninguna,
     Marca::Nada,
     {{{S::Sigue}, {S::Sigue}, {S::Sigue}, {S::Sigue}}}},
    {"Panel",
     FilaDisparo::Panel,
     Marca::Chispa,
     {{{S::Destruido, kTocado}, {S::Destruido}, {S::Rebota}, {S::Destruido}}}},
    {"Bullet",
     FilaDisparo::Bullet,
     Marca::Golpe,
     {{{S::Destruido},
       {S::Destruido, kNinguno, true},
       {S::Destruido, kNinguno, true},
       {S::Destruido}}}},
    {"Mecha",
     FilaDisparo::Mecha,
     Marca::Nada,
     {{{S::Sigue}, {S::Destruido, kTocado}, {S::Sigue}, {S::Sigue}}}},
    {"Candela",
     FilaDisparo::Candela,
     Marca::Chispa,
     {{{S::Destruido}, {S::Destruido}, {S::Rebota}, {S::Destruido}}}},
    {"CandelaPuzzle",
     FilaDisparo::CandelaPuzzle,
     Marca::Chispa,
     {{{S::Destruido}, {S::Destruido, kTocado}, {S::Rebota}, {S::Destruido}}}},
    {"CandelaFoghost",
     FilaDisparo::CandelaFoghost,
     Marca::Chispa,
     {{{S::Destruido}, {S::Destruido, kPulsado}, {S::Rebota}, {S::Destruido}}}},
    {"Girofa",
     FilaDisparo::Girofa,
     Marca::Chispa,
     {{{S::Sigue}, {S::Sigue}, {S::Destruido, kNinguno, true}, {S::Sigue}}}},
    {"Globo",
     FilaDisparo::Globo,
     Marca::Chispa,
     {{{S::Destruido, kTocado}, {S::Destruido}, {S::Rebota}, {S::Destruido}}}},
    {"Interruptor",
     FilaDisparo::Interruptor,
     Marca::Chispa,
     {{{S::Destruido, kPulsado}, {S::Destruido}, {S::Rebota, kPulsado}, {S::Destruido}}}},
    {"Estatua",
     FilaDisparo::Estatua,
     Marca::Chispa,
     {{{S::Destruido}, {S::Destruido}, {S::Rebota}, {S::Destruido}}}},
    {"Muro",
     FilaDisparo::Muro,
     Marca::Chispa,
     {{{S::Programado}, {S::Programado}, {S::Rebota}, {S::Programado}}}},
    // A ledge facing left, met moving right.
    {"Repisa",
     FilaDisparo::Repisa,
     Marca::Chispa,
     {{{S::Programado}, {S::Programado}, {S::Rebota}, {S::Programado}}}},
    {"Blindado",
     FilaDisparo::Blindado,
     Marca::Golpe,
     {{{S::Destruido}, {S::Destruido}, {S::Destruido}, {S::Destruido}}}},
    {"Quemable",
     FilaDisparo::Quemable,
     Marca::Chispa,
     {{{S::Programado},
       {S::Programado, kNinguno, true},
       {S::Rebota},
       {S::Programado, kNinguno, true}}}},
    {"Vladora",
     FilaDisparo::Vladora,
     Marca::Chispa,
     {{{S::Destruido, kTocado},
       {S::Destruido, kTocado},
       {S::Destruido, kTocado},
       {S::Destruido, kTocado}}}},
    {"RocaExplosiva",
     FilaDisparo::RocaExplosiva,
     Marca::Chispa,
     {{{S::Destruido}, {S::Destruido}, {S::Rebota}, {S::Destruido}}}},
    {"Solido",
     FilaDisparo::Solido,
     Marca::Chispa,
     {{{S::Destruido}, {S::Destruido}, {S::Rebota}, {S::Destruido}}}},
};

// Used only to label failures. The return after the switch covers a value outside the four shapes.
const char* nombre(Forma f) {
    switch (f) {
        case Forma::Viento:
            return "viento";
        case Forma::Fuego:
            return "fuego";
        case Forma::Rayo:
            return "rayo";
        case Forma::Explosion:
            return "explosion";
    }
    return "";
}

class AtaqueMundoTest : public testing_support::AtaqueTest {
  protected:
    // A shot moving right at 9 that meets the thing at (410, 376) in the next frame.
    Ataque& contra(Forma f) { return disparo(f, 390, 400, 0); }
    // What became of the shot after the frame in which it met something.
    void espera(engine::InstanceId id, Sale sale, const std::string& donde) {
        // Keeps the row and shot in the message, since the failing line alone would be the same
        // for every case.
        SCOPED_TRACE(donde);
        // Looked up by id because the shot may be gone; the lookup then gives null.
        Ataque* shot = rt().get<Ataque>(id);
        // Checks both ways: a shot that should be gone must not exist, and any other fate needs it
        // to exist.
        ASSERT_EQ(shot != nullptr, sale != Sale::Destruido);
        if (!shot) return;
        Ataque& at = *shot;
        switch (sale) {
            case Sale::Sigue:
                EXPECT_DOUBLE_EQ(at.speed, 9);
                EXPECT_EQ(at.elim_, 0);
                break;
            case Sale::Frenado:
                EXPECT_NEAR(at.speed, 9 * 0.4, 1e-9);
                EXPECT_EQ(at.elim_, 0);
                break;
            case Sale::Rebota:
                // 9 * 0.7 = 6.3, and a shot that was moving at 0 degrees now moves at 180. The
                // numbers in these cases hold only for a shot that started to the right at speed
                // 9.
                EXPECT_NEAR(at.speed, 9 * 0.7, 1e-9);
                EXPECT_NEAR(at.direction, 180, 1e-6);
                EXPECT_EQ(at.elim_, 0);
                break;
            case Sale::Programado:
                EXPECT_EQ(at.elim_, 1);
                EXPECT_EQ(at.alarm[Ataque::kEnd], 1);
                // This case moves the room on by a frame, so callers must finish their other
                // checks of the meeting frame before calling espera.
                frames(1);
                EXPECT_FALSE(rt().exists(id)) << "gone the frame after";
                break;
            case Sale::Destruido:
                break;
        }
    }
};

TEST_F(AtaqueMundoTest, EveryRowAnswersEachShotAsItsTableSays) {
    for (const Fila& fila : kTabla) {
        for (std::size_t i = 0; i < kFormas.size(); ++i) {
            const Forma f = kFormas[i];
            const Caso& c = fila.casos[i];
            const std::string donde = std::string(fila.nombre) + " / " + nombre(f);
            SCOPED_TRACE(donde);
            BlancoPrueba& t = cosa(fila.fila, 410, 376);
            // Makes the ledge row face the shot, which moves at 0. It is set for all rows, as the
            // direction is asked of ledges.
            t.direccion = 180;
            // Both ids are taken before the frame, because either the thing or the shot may be
            // destroyed in it.
            const engine::InstanceId tid = t.id();
            Ataque& at = contra(f);
            const engine::InstanceId at_id = at.id();
            frames(1);
            EXPECT_EQ(!rt().exists(tid), c.roto);
            if (c.evento == kNinguno) {
                EXPECT_TRUE(eventos.empty());
            } else {
                // The whole list is compared, so a second or different event fails as well as a
                // missing one.
                EXPECT_EQ(eventos, std::vector<int>{c.evento});
            }
            // A shot that passes leaves no mark even where the row names one: wind goes through
            // the Girofa row without a spark, while lightning breaks it and does leave one.
            const bool paso = c.sale == Sale::Sigue;
            EXPECT_EQ(sparks() > 0, !paso && fila.marca == Marca::Chispa);
            EXPECT_EQ(clanks() > 0, !paso && fila.marca == Marca::Golpe);
            espera(at_id, c.sale, donde);
            // Clears the room and the shared event list; without it the next shot would meet this
            // thing as well.
            limpiar();
        }
    }
}

TEST_F(AtaqueMundoTest, EveryShotBreaksABarrelAndMarksItWithItself) {
    // In the order of kFormas. Wind is slowed, fire and the blast are scheduled to go, and
    // lightning bounces.
    const Sale sale[] = {Sale::Frenado, Sale::Programado, Sale::Rebota, Sale::Programado};
    for (std::size_t i = 0; i < kFormas.size(); ++i) {
        SCOPED_TRACE(nombre(kFormas[i]));
        auto& barril = cosa<ArbustoPrueba>(410, 376);
        barril.cual = Rompible::Clase::Barril;
        Ataque& at = contra(kFormas[i]);
        const engine::InstanceId at_id = at.id();
        const engine::InstanceId shot = at.id();
        frames(1);
        // The barrel is already destroyed here, so everything about it is read from the record its
        // on_destroy left in quemas.
        ASSERT_EQ(quemas.size(), 1u);
        // The barrel must have been given the shot's id before it was destroyed, or the record
        // would not hold it.
        EXPECT_EQ(quemas[0].att_id_rec, shot);
        EXPECT_EQ(quemas[0].leaves_fx, 1) << "a barrel leaves no stub";
        EXPECT_EQ(sparks(), 1);
        espera(at_id, sale[i], nombre(kFormas[i]));
        limpiar();
    }
}

// Fire and blasts burn a bush to a stub; any shot at the exploding bush sets its neighbours
// alight. Wind and lightning break an ordinary bush with falling leaves and no fire.
TEST_F(AtaqueMundoTest, WhichBushesBurnAndSetTheirNeighboursAlight) {
    // Hides the table's Caso inside this test; the two have nothing in common but the name.
    struct Caso {
        Rompible::Clase clase;
        Forma forma;
        double leaves_fx;
        bool vecinos_arden;
    };
    const Caso casos[] = {
        {Rompible::Clase::Arbusto, Forma::Fuego, 0, true},
        {Rompible::Clase::Arbusto, Forma::Explosion, 0, true},
        {Rompible::Clase::Arbusto, Forma::Viento, 1, false},
        {Rompible::Clase::Arbusto, Forma::Rayo, 1, false},
        {Rompible::Clase::FlorBomba, Forma::Viento, 1, true},
        {Rompible::Clase::FlorBomba, Forma::Rayo, 1, true},
        {Rompible::Clase::Barril, Forma::Fuego, 1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(nombre(c.forma)) + " clase " + std::to_string(int(c.clase)));
        auto& bush = cosa<ArbustoPrueba>(410, 376);
        bush.cual = c.clase;
        // The neighbours touch the struck bush from below and above, at 376 + 48 and 376 - 48. The
        // shot's mask spans only y 392..408, so it cannot reach them and any fire comes from the
        // bush itself.
        auto& abajo = cosa<ArbustoPrueba>(410, 424);
        auto& arriba = cosa<ArbustoPrueba>(410, 328);
        // Starts 96 pixels below the lower edge of the struck bush, too far to catch fire from it.
        auto& lejos = cosa<ArbustoPrueba>(410, 520);
        contra(c.forma);
        frames(1);
        // Just the struck bush has gone after one frame; the neighbours are at most waiting on
        // their alarm.
        ASSERT_EQ(quemas.size(), 1u);
        EXPECT_EQ(quemas[0].leaves_fx, c.leaves_fx);
        for (ArbustoPrueba* v : {&abajo, &arriba}) {
            // An alarm at zero or above is running, and -1 means it is idle. A bush that catches
            // fire gets 15 frames.
            EXPECT_EQ(v->alarm[Rompible::kArde] >= 0, c.vecinos_arden);
            if (c.vecinos_arden) {
                EXPECT_EQ(v->alarm[Rompible::kArde], 15);
            }
        }
        EXPECT_EQ(lejos.alarm[Rompible::kArde], -1) << "two cells away";
        limpiar();
    }
}

TEST_F(AtaqueMundoTest, AFireShotSetsARowOfBushesAlightFifteenFramesApartLeavingStubs) {
    // Set side by side, 48 pixels apart, so each bush touches the next one along the shot's line.
    for (int i = 0; i < 4; ++i) cosa<ArbustoPrueba>(410 + 48 * i, 376);
    // The fire shot goes the frame after it meets the first bush, long before the second at x 458,
    // so the rest of the row burns only by passing the fire on through alarm kArde.
    contra(Forma::Fuego);
    // The four go at frames 1, 16, 31 and 46 of this run, so 80 leaves room to spare.
    frames(80);
    ASSERT_EQ(quemas.size(), 4u);
    for (std::size_t i = 0; i < quemas.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(quemas[i].leaves_fx, 0);
        // The first bush has no earlier one to be measured against.
        if (i > 0) {
            EXPECT_EQ(quemas[i].frame - quemas[i - 1].frame, 15u);
        }
    }
    EXPECT_GT(rt().count<game::FX_Llama>(), 0) << "the first bush burns where the shot met it";
}

TEST_F(AtaqueMundoTest, AWindShotKnocksOverEveryBushOnItsLineAtFourTenthsOfItsSpeed) {
    for (int i = 0; i < 3; ++i) cosa<ArbustoPrueba>(410 + 48 * i, 376);
    // A long flight of 300 frames, since the shot crawls at 1.44 a step after its second bush.
    Ataque& at = disparo(Forma::Viento, 390, 400, 0, 9, 300);
    const engine::InstanceId at_id = at.id();
    std::vector<double> speeds;
    for (int n = 0; n < 200 && quemas.size() < 3; ++n) {
        const std::size_t before = quemas.size();
        frames(1);
        // Noted once for each frame in which a bush fell. Two bushes falling in the same frame
        // would leave the list short, which the size check below would catch.
        if (quemas.size() > before) speeds.push_back(at.speed);
    }
    ASSERT_EQ(quemas.size(), 3u);
    ASSERT_TRUE(rt().exists(at_id));
    ASSERT_EQ(speeds.size(), 3u) << "one bush at a time";
    EXPECT_NEAR(speeds[0], 9 * 0.4, 1e-9);
    EXPECT_NEAR(speeds[1], 9 * 0.16, 1e-9);
    EXPECT_NEAR(speeds[2], 9 * 0.064, 1e-9);
    // Knocked over rather than burnt: no stubs are left and no flames appear.
    for (const auto& q : quemas) EXPECT_EQ(q.leaves_fx, 1);
    EXPECT_EQ(rt().count<game::FX_Llama>(), 0);
}

TEST_F(AtaqueMundoTest, LightningWakesTheSleepingStatueAndBouncesOn) {
    // The statue writes to this list at its own idart, so the list must be long enough for index
    // 5, and zero there means not yet woken.
    global.puzzle.assign(298, 0);
    BlancoPrueba& statue = cosa(FilaDisparo::Estatua, 410, 376);
    // Set by hand because cosa gives each thing the plain 48-pixel box; the test then watches this
    // sprite change to the awake one.
    statue.sprite_index = sprite("sp_thunt");
    statue.idart = 5;
    Ataque& at = contra(Forma::Rayo);
    const engine::InstanceId at_id = at.id();
    frames(1);
    EXPECT_EQ(statue.sprite_index, sprite("sp_thuntact"));
    EXPECT_DOUBLE_EQ(statue.image_speed, 0.05);
    EXPECT_EQ(global.puzzle[5], 1);
    EXPECT_EQ(plays(game::S_Interruptor), 1);
    EXPECT_EQ(plays(game::S_Estatua), 1);
    EXPECT_GE(plays(game::S_Golpe), 1);
    ASSERT_TRUE(rt().exists(at_id));
    // 9 * 0.7 = 6.3: waking the statue does not use the shot up, it bounces as from any solid
    // thing.
    EXPECT_NEAR(at.speed, 6.3, 1e-9);
    EXPECT_NEAR(at.direction, 180, 1e-6);

    // Awake, it only sparks and sends lightning back.
    rt().audio().clear_log();
    // A new shot from the same spot: it still bounces at 6.3, but neither of the waking sounds is
    // heard again.
    Ataque& again = contra(Forma::Rayo);
    frames(1);
    EXPECT_EQ(plays(game::S_Interruptor), 0);
    EXPECT_EQ(plays(game::S_Estatua), 0);
    EXPECT_NEAR(again.speed, 6.3, 1e-9);
}

TEST_F(AtaqueMundoTest, AWindShotAgainstTheStatueIsSimplyDestroyed) {
    global.puzzle.assign(298, 0);
    BlancoPrueba& statue = cosa(FilaDisparo::Estatua, 410, 376);
    statue.sprite_index = sprite("sp_thunt");
    statue.idart = 5;
    Ataque& at = contra(Forma::Viento);
    const engine::InstanceId at_id = at.id();
    frames(1);
    EXPECT_FALSE(rt().exists(at_id));
    // Sprite, puzzle entry and sound are all checked, so no part of the waking may happen for
    // wind.
    EXPECT_EQ(statue.sprite_index, sprite("sp_thunt"));
    EXPECT_EQ(global.puzzle[5], 0);
    EXPECT_EQ(plays(game::S_Estatua), 0);
}

TEST_F(AtaqueMundoTest, FireLightsAnUnlitCandleWithItsFlameAndALitOneOnlySparks) {
    // Both kinds of candle light in the same way; they differ in that the puzzle candle also
    // performs a user event.
    for (FilaDisparo fila : {FilaDisparo::Candela, FilaDisparo::CandelaPuzzle}) {
        SCOPED_TRACE(int(fila));
        BlancoPrueba& c = cosa(fila, 410, 376);
        contra(Forma::Fuego);
        frames(1);
        EXPECT_TRUE(c.lit);
        // The flame is found by the name its kind is registered under. It stands 23 pixels right
        // of and 9 below the candle's corner.
        auto llamas = rt().all_of(engine::kinds().find("LlamaCand"));
        ASSERT_EQ(llamas.size(), 1u);
        EXPECT_EQ(llamas[0]->x, 410 + 23);
        EXPECT_EQ(llamas[0]->y, 376 + 9);

        // Lit now: the next fire shot sparks and goes, and the puzzle candle says nothing more.
        const std::size_t antes = eventos.size();
        Ataque& second = contra(Forma::Fuego);
        const engine::InstanceId second_id = second.id();
        frames(1);
        EXPECT_FALSE(rt().exists(second_id));
        // Still the one flame from the first shot: a lit candle must not get a second.
        EXPECT_EQ(rt().count(engine::kinds().find("LlamaCand")), 1);
        // Compared with the count from before, because the two candles differ there: the puzzle
        // candle has already noted one event and the plain one none.
        EXPECT_EQ(eventos.size(), antes);
        EXPECT_GE(sparks(), 1);
        limpiar();
    }
}

TEST_F(AtaqueMundoTest, ALitFuseLetsFirePass) {
    BlancoPrueba& mecha = cosa(FilaDisparo::Mecha, 410, 376);
    // The table covers the unlit fuse, which uses the fire shot up and gets an event; once lit, it
    // does neither.
    mecha.lit = true;
    Ataque& at = contra(Forma::Fuego);
    const engine::InstanceId at_id = at.id();
    frames(1);
    EXPECT_TRUE(rt().exists(at_id));
    EXPECT_TRUE(eventos.empty());
}

// Wind and lightning press a switch: sound 32 while it shows its off frame, the strike sound
// once it is on. Fire and blasts only strike it.
TEST_F(AtaqueMundoTest, ASwitchSoundsByTheFrameItShows) {
    struct Caso {
        Forma forma;
        double frame;
        int sonido;
    };
    const Caso casos[] = {{Forma::Viento, 0, game::S_Interruptor},
                          {Forma::Rayo, 0, game::S_Interruptor},
                          {Forma::Viento, 1, game::S_Golpe},
                          {Forma::Fuego, 0, game::S_Golpe}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(nombre(c.forma)) + " frame " + std::to_string(int(c.frame)));
        BlancoPrueba& sw = cosa(FilaDisparo::Interruptor, 410, 376);
        // The sound depends on the frame shown, so the animation is stopped to hold the frame set
        // on the next line.
        sw.image_speed = 0;
        sw.image_index = c.frame;
        contra(c.forma);
        // Cleared after the shot is made, because its creation plays S_Golpe as well and would
        // spoil the count.
        rt().audio().clear_log();
        frames(1);
        // Both sounds are counted in each case, so the wrong one playing along with the right one
        // also fails.
        EXPECT_EQ(plays(game::S_Interruptor), c.sonido == game::S_Interruptor ? 1 : 0);
        EXPECT_EQ(plays(game::S_Golpe), c.sonido == game::S_Golpe ? 1 : 0);
        limpiar();
    }
}

TEST_F(AtaqueMundoTest, WindGivesABalloonItsDirection) {
    BlancoPrueba& globo = cosa(FilaDisparo::Globo, 410, 376);
    // Opposite to the shot's 90, so the balloon's direction has to change for the test to pass.
    globo.direction = 270;
    // Starts under the balloon with its top edge at 436 - 8 = 428; one step of 9 upwards takes it
    // to 419, past the balloon's lower edge at 424.
    disparo(Forma::Viento, 434, 436, 90);
    frames(1);
    EXPECT_EQ(globo.direction, 90);
    EXPECT_EQ(eventos, std::vector<int>{kTocado});
}

TEST_F(AtaqueMundoTest, ABulletIsSentBackOnceInTheShotsDirection) {
    BlancoPrueba& bullet = cosa(FilaDisparo::Bullet, 410, 376);
    bullet.direction = 180;
    contra(Forma::Viento);
    frames(1);
    EXPECT_TRUE(bullet.devuelto);
    // The bullet was flying at 180 towards the shot and takes on the shot's 0.
    EXPECT_EQ(bullet.direction, 0);
    EXPECT_EQ(rt().count<game::FX_Explosion>(), 0);

    // Sent back already: the next shot passes it.
    Ataque& next = contra(Forma::Fuego);
    const engine::InstanceId next_id = next.id();
    frames(1);
    EXPECT_TRUE(rt().exists(next_id));
    // Fire would have broken a fresh bullet; one that has been sent back already is left whole.
    EXPECT_TRUE(rt().exists(bullet.id()));
}

TEST_F(AtaqueMundoTest, FireOrLightningExplodesTheBulletItSendsBack) {
    for (Forma f : {Forma::Fuego, Forma::Rayo}) {
        SCOPED_TRACE(nombre(f));
        cosa(FilaDisparo::Bullet, 410, 376);
        contra(f);
        frames(1);
        // One explosion for each bullet. The test above checks that wind sends one back without
        // any.
        EXPECT_EQ(rt().count<game::FX_Explosion>(), 1);
        limpiar();
    }
}

// The clank stands at the edge the shot struck: an armoured obstacle's sprite box, met from
// each side.
TEST_F(AtaqueMundoTest, TheClankStandsAtTheEdgeTheShotStruck) {
    struct Caso {
        double x, y, dir;
        double gx, gy;
    };
    // The obstacle covers 410..458 x 376..424; each shot is one step short of it.
    const Caso casos[] = {
        {390, 400, 0, 410, 409},    // from the left: its left edge, at the shot's y
        {478, 400, 180, 458, 400},  // from the right: its right edge
        {434, 436, 90, 434, 424},   // from below: the bottom edge, no lift off the sprite box
        {434, 364, 270, 434, 376},  // from above: the top edge
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dir);
        cosa(FilaDisparo::Blindado, 410, 376);
        // Lightning bounces off most things, but armour destroys it like any other shot, so there
        // is exactly one clank to look at.
        disparo(Forma::Rayo, c.x, c.y, c.dir);
        frames(1);
        auto golpes = rt().all_of(game::FX_Golpe::static_kind());
        ASSERT_EQ(golpes.size(), 1u);
        // The clank is turned to the direction in which the shot was flying.
        EXPECT_EQ(golpes[0]->image_angle, c.dir);
        // Each case checks the coordinate of the edge that was struck: x for a hit from the side,
        // y for one from above or below.
        if (c.dir == 0 || c.dir == 180) {
            EXPECT_EQ(golpes[0]->x, c.gx);
        } else {
            EXPECT_EQ(golpes[0]->y, c.gy);
        }
        limpiar();
    }
}

TEST_F(AtaqueMundoTest, AShotCrossingALedgeInItsDirectionPassesOneFacingTheOtherWay) {
    cosa(FilaDisparo::Repisa, 410, 376).direccion = 0;
    // On its own this ledge would stop the shot, as the table shows for one facing left. It is
    // passed here because crossing the first ledge has set arriba.
    cosa(FilaDisparo::Repisa, 540, 376).direccion = 180;
    Ataque& at = disparo(Forma::Fuego, 390, 400, 0, 9, 40);
    const engine::InstanceId at_id = at.id();
    // 25 steps of 9 bring the shot to 390 + 225 = 615, beyond the second ledge's right edge at 588
    // and well within its 40 frames of flight.
    frames(25);
    ASSERT_TRUE(rt().exists(at_id));
    EXPECT_EQ(at.arriba, 1);
    EXPECT_GT(at.x, 600) << "past both ledges";
    EXPECT_EQ(at.elim_, 0);
    EXPECT_EQ(sparks(), 0);
}

TEST_F(AtaqueMundoTest, LightningBouncesBetweenTwoWallsSlowingEachTime) {
    const engine::KindId colision = engine::kinds().find("Colision");
    // The walls are created by the name of their kind, so the shot meets the real one and not the
    // fixture's box.
    for (double wx : {350.0, 550.0}) {
        engine::Instance* w = rt().create_kind(colision, wx, 376);
        ASSERT_NE(w, nullptr);
    }
    Ataque& at = disparo(Forma::Rayo, 450, 400, 0, 9, 150);
    const engine::InstanceId id = at.id();
    std::vector<double> bounces;
    double dir = at.direction;
    // Runs until the shot ends by itself, so no number of bounces is fixed in advance.
    while (rt().exists(id)) {
        frames(1);
        // The shot may have gone in the frame just run, and at must not be read after that.
        if (!rt().exists(id)) break;
        EXPECT_GT(at.x, 397);
        EXPECT_LT(at.x, 550);
        // Only a bounce changes the direction, so a new value marks one, and the speed just after
        // it is noted.
        if (at.direction != dir) {
            bounces.push_back(at.speed);
            dir = at.direction;
        }
    }
    ASSERT_GE(bounces.size(), 3u);
    // Each bounce keeps 0.7 of the speed: 6.3, then 4.41, then 3.087.
    for (std::size_t i = 0; i < bounces.size(); ++i)
        EXPECT_NEAR(bounces[i], 9 * std::pow(0.7, double(i + 1)), 1e-9) << "bounce " << i;
    // One strike sound for the creation of the shot and one for each bounce.
    EXPECT_EQ(plays(game::S_Golpe), 1 + int(bounces.size()));
}

// A shot destroyed at once touches nothing more that frame; a scheduled one still does.
TEST_F(AtaqueMundoTest, OnlyAShotThatIsScheduledTouchesWhatElseItMeetsThatFrame) {
    // Both things stand on the same spot, so the shot meets them in one frame. The solid destroys
    // it at once and the bush stays; the wall only schedules its end, and the bush still falls.
    for (FilaDisparo fila : {FilaDisparo::Solido, FilaDisparo::Muro}) {
        SCOPED_TRACE(int(fila));
        cosa(fila, 410, 376);
        cosa<ArbustoPrueba>(410, 376);
        contra(Forma::Fuego);
        frames(1);
        EXPECT_EQ(quemas.size(), fila == FilaDisparo::Muro ? 1u : 0u);
        limpiar();
    }
}

// The darkness counts the burning things that light it; a fire shot is one from its second
// frame until it goes.
struct OscuridadPrueba : engine::Instance {
    // Stands in only when no kind called Oscuridad is registered, and offers its count under the
    // field name the reader looks for.
    double nbolas = 0;
    void visit_fields(engine::FieldVisitor& v) override { v.field("nbolas", nbolas); }
};

struct LeeBolas final : engine::FieldVisitor {
    // Stays at -1 if the visited thing has no such field, which a real count cannot be mistaken
    // for.
    double valor = -1;
    void field(std::string_view n, double& v) override {
        if (n == "nbolas") valor = v;
    }
    // The count may be held as an int or a double, so both forms are read.
    void field(std::string_view n, int& v) override {
        if (n == "nbolas") valor = v;
    }
    void field(std::string_view, std::string&) override {}
};

TEST_F(AtaqueMundoTest, AFireShotInTheDarkCountsAsOneMoreLightUntilItGoes) {
    // The darkness already registered is preferred; a second kind is registered under that name
    // only if none is found.
    engine::KindId dark = engine::kinds().find_if_any("Oscuridad");
    if (dark == engine::kUnknownKind)
        dark = engine::register_kind<OscuridadPrueba>("Oscuridad", engine::kNoKind, -1);
    engine::Instance& overlay = *rt().create_kind(dark, 0, 0);
    // Reads the count afresh through the field visitor on each call, so the test need not know the
    // overlay's type.
    auto bolas = [&] {
        LeeBolas lee;
        overlay.visit_fields(lee);
        return lee.valor;
    };
    const double antes = bolas();
    if (antes < 0) GTEST_SKIP() << "the darkness kind of this run keeps no count of lights";
    // The wind shot is the control: it flies in the same dark for the same frames and must not be
    // counted.
    Ataque& wind = disparo(Forma::Viento, 100, 100, 0);
    Ataque& fire = disparo(Forma::Fuego, 100, 200, 0);
    // Nothing is added in the first frame; the fire shot adds itself in the second and marks that
    // in init.
    frames(1);
    EXPECT_EQ(bolas(), antes);
    frames(1);
    EXPECT_EQ(bolas(), antes + 1);
    EXPECT_EQ(fire.init, 1);
    EXPECT_EQ(wind.init, 0);
    // The count drops as soon as the shot is destroyed, with no frame in between.
    rt().destroy(fire);
    EXPECT_EQ(bolas(), antes);
    // The wind shot never added itself, so its end must take nothing off.
    rt().destroy(wind);
    EXPECT_EQ(bolas(), antes);
}

}  // namespace
