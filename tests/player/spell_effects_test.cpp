// The spell effects: which ground a dig opens and what it turns up, the hole filler's line of
// covers and its reopening of the last one's, the nova's crack and blast, the hero aura's life on
// Dadad, and the bubble on a passage flame.
#include "player/spell_effects.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "families/blanco.hpp"
#include "families/objeto.hpp"
#include "frame/effects.hpp"
#include "items/buried.hpp"
#include "player/ataque.hpp"
#include "player/contacts_fixture.hpp"
#include "puzzles/cracks.hpp"
#include "world/ground_marks.hpp"

using game::AT_Burbu;
using game::AT_Excavarr;
using game::AT_Explosion;
using game::AT_Henchir;
using game::Chara0;
using game::FX_Llenar;
using game::FX_OHeoro;
using game::global;
using testing_support::kind_or_plain;

namespace {

// Counts how often the buried spot is told, by user event 0, to give up its item. The override
// doesn't call the base version, so the test sees the request itself and nothing the base would do
// in answer to it.
struct OOcultoEspia : game::OOculto {
    ENGINE_KIND(OOcultoEspia, game::OOculto)
  public:
    int entregas = 0;
    void on_user(int n) override { entregas += n == 0; }
};

// Same idea for a crack: user event 0 is counted and the base reaction is left out, so the crack
// stays in place and a second opening would show as 2.
struct GrietaEspia : game::Grieta {
    ENGINE_KIND(GrietaEspia, game::Grieta)
  public:
    int aperturas = 0;
    void on_user(int n) override { aperturas += n == 0; }
};

// Stands in for the passage flame while the game has none of its own.
struct LlamaPasoEspia : engine::Instance {
    int apagadas = 0;
    void on_user(int n) override { apagadas += n == 0; }
};

// Looks the kind up by name first and registers the spy only when the name is unknown, so repeated
// calls give one and the same kind. If the game has its own kind under that name, that one is
// returned, and instances made from it are then not spies.
engine::KindId llama_paso() {
    engine::KindId k = engine::kinds().find_if_any("LLamaPaso");
    if (k == engine::kUnknownKind)
        k = engine::register_kind<LlamaPasoEspia>("LLamaPaso", engine::kNoKind, -1);
    return k;
}

// A target whose shot row can be changed per instance, so two otherwise equal rocks can answer the
// same blast differently. Unless a test sets another row, it is an explosive rock.
struct RocaPrueba : game::Blanco {
    ENGINE_KIND(RocaPrueba, game::Blanco)
  public:
    game::FilaDisparo fila = game::FilaDisparo::RocaExplosiva;
    game::FilaDisparo fila_disparo() const override { return fila; }
};

class SpellEffectsTest : public testing_support::ContactsTest {
  protected:
    // The effects under test play these sounds, and the tests count the plays, so both need a
    // buffer before the room is entered. 441 zero samples make a short silent one.
    SpellEffectsTest() {
        engine::SoundBuffer beep;
        beep.samples.assign(441, 0);
        for (int n : {game::S_Golpe, game::S_Magia})
            rt().audio().add_sound(n, "fx" + std::to_string(n), engine::SoundGroup::Effects, beep);
        enter();
    }
    template <class T>
    T& make(double x, double y, double dir = 0) {
        // The direction is assigned after create() has returned, so nothing that happens during
        // creation can depend on dir. An effect that moves along its direction must read it later,
        // in its frames.
        T& t = rt().create<T>(x, y);
        t.direction = dir;
        return t;
    }
    // Gives null when no instance of the kind lies over the point. The point is tested against the
    // instance's shape, not its origin: a dug mark whose origin is (480, 528) is found at the
    // cell's centre (504, 552).
    engine::Instance* at(double px, double py, engine::KindId k) {
        return rt().instance_position(px, py, k);
    }
    engine::Instance* at(double px, double py, const std::string& kind) {
        return at(px, py, engine::kinds().find(kind));
    }
    int count(const std::string& kind) { return rt().count(engine::kinds().find(kind)); }
    // Frames until no instance of T is left, at most `limit`; returns how many ran.
    template <class T>
    int run_until_gone(int limit) {
        // The limit keeps an effect that won't end from hanging the test. In that case the result
        // is the limit itself, so callers pass one well above the expected count, such as 40 for
        // 23, and the comparison fails.
        int n = 0;
        while (rt().count<T>() > 0 && n < limit) {
            frames(1);
            ++n;
        }
        return n;
    }
};

// --- dig ---------------------------------------------------------------------------------------

// The dig is cast at (500, 530): its cell spans (480, 528) to (528, 576), centre (504, 552).
constexpr double kCx = 504, kCy = 552;

// What place() can set on the cell. Nada and Oculto place nothing there: the buried spot is made
// in the test body, which needs the pointer to read its counter.
enum class Cosa { Nada, Excavado, Rastrojo, Salida, Agujero, NoRoca, Escalar, Muro, Noex, Oculto };

// One row of the dig table. A background of -1 leaves the room's list as it was, and a depth of 0
// adds no tile layer, in which case the tile set is ignored.
struct Cava {
    const char* what;
    int fondo;      // first background, -1 none
    double capa;    // depth of the tile layer holding a tile over the centre, 0 none
    int tileset;    // that tile's tile set
    Cosa cosa;      // what stands at the centre (NOEX: anywhere in the room)
    bool excavado;  // a new dug mark at the cell's corner
};

class DigTest : public SpellEffectsTest, public testing::WithParamInterface<Cava> {
  protected:
    void place(Cosa c) {
        switch (c) {
            case Cosa::Nada:
            case Cosa::Oculto:
                break;
            case Cosa::Excavado:
                rt().create<game::Excavado>(480, 528);
                break;
            case Cosa::Rastrojo:
                // The stub gets its mask by hand, so that it has a shape covering the cell for the
                // dig to run into.
                rt().create_kind(kind_or_plain("Rastrojo"), 480, 528)->mask_index =
                    sprite("sp_roca");
                break;
            case Cosa::Salida:
                cell_of("CustomR", 480, 528);
                break;
            case Cosa::Agujero:
                // hole() is given the centre of the cell, while the markers and the wall around
                // this case are given its top-left corner.
                hole(kCx, kCy);
                break;
            case Cosa::NoRoca:
                cell_of("NoRoca", 480, 528);
                break;
            case Cosa::Escalar:
                cell_of("Escalar", 480, 528);
                break;
            case Cosa::Muro:
                wall(480, 528, 528, 576);
                break;
            case Cosa::Noex:
                // Placed at (0, 0), far from the dug cell, so a refusal in this row can't come
                // from an overlap and must come from the marker being in the room at all.
                rt().create_kind(kind_or_plain("NOEX"), 0, 0);
                break;
        }
    }
};

// Runs one table row. Ground, tiles and obstacle must all be in place before the dig is made,
// because the dig decides during its creation: the checks on the mark, the spot and the sound come
// before any frame has run.
TEST_P(DigTest, DigsOnlySoftFreeGround) {
    const Cava& c = GetParam();
    if (c.fondo >= 0) rt().room_info().backgrounds = {engine::BackgroundLayer{c.fondo}};
    if (c.capa != 0) {
        engine::TileLayer layer;
        layer.depth = c.capa;
        // Two tiles, so that the one over the centre is not simply the first.
        layer.tiles = {engine::Tile{c.tileset, 0, 0, 48, 48, 0, 0},
                       engine::Tile{c.tileset, 48, 0, 48, 48, 480, 528}};
        rt().room_info().tile_layers = {layer};
    }
    place(c.cosa);
    OOcultoEspia* spot = nullptr;
    if (c.cosa == Cosa::Oculto) {
        // The spot sits on the same cell corner as the expected mark, with a mask set by hand so
        // that the dig can find it.
        spot = &rt().create<OOcultoEspia>(480, 528);
        spot->mask_index = sprite("sp_roca");
    }
    // The row that is dug already starts with one mark, so only the difference tells whether this
    // dig added another.
    const int before = rt().count<game::Excavado>();

    AT_Excavarr& dig = make<AT_Excavarr>(500, 530);
    // The cast point is snapped to a 48-pixel grid: 500 / 48 rounds down to 10 and 530 / 48 to 11,
    // giving the corner (480, 528), and adding 24 to both gives the centre.
    EXPECT_EQ(dig.x, kCx);
    EXPECT_EQ(dig.y, kCy);
    const int dug = rt().count<game::Excavado>() - before;
    EXPECT_EQ(dug, c.excavado ? 1 : 0);
    if (c.excavado) {
        engine::Instance* mark = at(kCx, kCy, game::Excavado::static_kind());
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->x, 480);
        EXPECT_EQ(mark->y, 528);
    }
    if (spot) {
        EXPECT_EQ(spot->entregas, c.excavado ? 1 : 0) << "a buried spot gives up its item";
    }
    EXPECT_EQ(rt().count<game::Objeto>(), 0) << "the ground holds no random reward yet";
    // Checked for all rows, including those where nothing opens: the sound belongs to the attempt,
    // not to its success.
    EXPECT_EQ(plays(game::S_Golpe), 1);

    frames(12);
    EXPECT_EQ(rt().count<AT_Excavarr>(), 0) << "the dig plays its animation once";
}

// The two layer depths at which tile set 804 refuses the dig in the table below. The same tile set
// at depth 1000000 doesn't, nor does tile set 805 at the first of these depths.
constexpr double kCapaA = 10000000, kCapaB = 10000001;

// The obstacle rows keep background 791, which the grass row shows to be diggable, so their
// refusal is due to the thing placed. Test names are built from the row's index, since GoogleTest
// accepts no spaces in them; inserting a row renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Table, DigTest,
    testing::Values(Cava{"no background", -1, 0, 0, Cosa::Nada, true},
                    Cava{"grass", 791, 0, 0, Cosa::Nada, true},
                    Cava{"sand", 793, 0, 0, Cosa::Nada, true},
                    Cava{"earth", 815, 0, 0, Cosa::Nada, true},
                    Cava{"another ground", 800, 0, 0, Cosa::Nada, false},
                    Cava{"paving in the lower ground layer", 791, kCapaA, 804, Cosa::Nada, false},
                    Cava{"paving in the upper ground layer", 791, kCapaB, 804, Cosa::Nada, false},
                    Cava{"paving in another layer", 791, 1000000, 804, Cosa::Nada, true},
                    Cava{"other tiles in a ground layer", 791, kCapaA, 805, Cosa::Nada, true},
                    Cava{"dug already", 791, 0, 0, Cosa::Excavado, false},
                    Cava{"a bush stub", 791, 0, 0, Cosa::Rastrojo, false},
                    Cava{"an exit", 791, 0, 0, Cosa::Salida, false},
                    Cava{"a hole", 791, 0, 0, Cosa::Agujero, false},
                    Cava{"a no-rock marker", 791, 0, 0, Cosa::NoRoca, false},
                    Cava{"a climbing marker", 791, 0, 0, Cosa::Escalar, false},
                    Cava{"a solid wall", 791, 0, 0, Cosa::Muro, false},
                    Cava{"NOEX elsewhere in the room", 791, 0, 0, Cosa::Noex, false},
                    Cava{"a buried spot", 791, 0, 0, Cosa::Oculto, true},
                    Cava{"a buried spot on hard ground", 800, 0, 0, Cosa::Oculto, false}),
    [](const testing::TestParamInfo<Cava>& i) { return "case" + std::to_string(i.index); });

// --- hole filler ------------------------------------------------------------------------------

using HenchirTest = SpellEffectsTest;

// The covers come at frames 1, 11 and 21, each 48 pixels further down from 552. At frame 31 the
// filler reaches 696, finds no hole and goes.
TEST_F(HenchirTest, CoversALineOfHolesOneCellEveryTenFramesThenGoes) {
    Chara0& p = player(504, 480);
    for (double y : {552, 600, 648}) hole(kCx, y);
    AT_Henchir& f = make<AT_Henchir>(kCx, 552, 270);
    EXPECT_EQ(global.lasthenchir, double(f.id()));
    // Set as soon as the filler exists, with the hero standing at y 480, above the first hole. The
    // alarm of 1 checked next bounds this state to the coming frame.
    EXPECT_EQ(p.flota, 1) << "a hero over a hole drops into it that frame";
    EXPECT_EQ(p.alarm[Chara0::kFloatEnd], 1);
    EXPECT_EQ(plays(game::S_Magia), 1);

    struct Paso {
        int frame;
        std::vector<double> covered;
    };
    // Frames are counted from the cast. The pairs 10 and 11, 20 and 21 stand on both sides of a
    // step, so a cover one frame early or late fails.
    const std::vector<Paso> pasos = {
        {1, {552}}, {10, {552}}, {11, {552, 600}}, {20, {552, 600}}, {21, {552, 600, 648}}};
    int done = 0;
    for (const Paso& s : pasos) {
        // The table holds absolute frames, so just the difference is run: 1, 9, 1, 9 and 1.
        frames(s.frame - done);
        done = s.frame;
        EXPECT_EQ(rt().count<game::Tapado>(), int(s.covered.size())) << "frame " << s.frame;
        EXPECT_EQ(rt().count<game::Agujero>(), 3 - int(s.covered.size())) << "frame " << s.frame;
        const double newest = s.covered.back();
        EXPECT_NE(at(kCx, newest, game::Tapado::static_kind()), nullptr) << "frame " << s.frame;
    }
    EXPECT_NE(at(kCx, 648, FX_Llenar::static_kind()), nullptr) << "each cover shows the fill";
    frames(9);
    EXPECT_EQ(rt().count<AT_Henchir>(), 1);
    frames(1);
    EXPECT_EQ(rt().count<AT_Henchir>(), 0) << "the first cell without a hole ends the line";
    // A line that has already covered something ends without a fill on the empty cell, unlike a
    // filler that finds no hole at its very first step.
    EXPECT_EQ(at(kCx, 696, FX_Llenar::static_kind()), nullptr);
    EXPECT_EQ(rt().count<game::Tapado>(), 3) << "the covers stay";
}

TEST_F(HenchirTest, WithNoHoleAheadShowsTheFillOnceAndGoes) {
    make<AT_Henchir>(kCx, 552, 270);
    frames(1);
    EXPECT_EQ(rt().count<AT_Henchir>(), 0);
    EXPECT_EQ(rt().count<FX_Llenar>(), 1);
    EXPECT_NE(at(kCx, 552, FX_Llenar::static_kind()), nullptr);
    EXPECT_EQ(rt().count<game::Tapado>(), 0);
    // Six pictures at 0.25 a frame last 24 frames; one has run already, which leaves 23.
    EXPECT_EQ(run_until_gone<FX_Llenar>(40), 23) << "six pictures at a quarter a frame";
}

TEST_F(HenchirTest, ASecondFillerEndsTheFirstAndReopensItsCovers) {
    hole(kCx, 552);
    hole(kCx, 600);
    // This hole lies 192 pixels to the side, off the first filler's line, so it can be covered
    // only by the second.
    hole(696, 552);
    make<AT_Henchir>(kCx, 552, 270);
    frames(1);
    ASSERT_NE(at(kCx, 552, game::Tapado::static_kind()), nullptr);

    // The handover happens while the second filler is being created: the checks below run before
    // the next frame, and the first filler and its cover are already gone.
    AT_Henchir& second = make<AT_Henchir>(696, 552, 0);
    EXPECT_EQ(rt().count<AT_Henchir>(), 1);
    EXPECT_EQ(global.lasthenchir, double(second.id()));
    EXPECT_EQ(rt().count<game::Tapado>(), 0);
    EXPECT_NE(at(kCx, 552, game::Agujero::static_kind()), nullptr) << "the cover is a hole again";

    // Long enough to prove the first line dead: it would have covered the hole at 600 ten frames
    // after its first cover.
    frames(40);
    EXPECT_EQ(rt().count<game::Tapado>(), 1);
    EXPECT_NE(at(696, 552, game::Tapado::static_kind()), nullptr);
    EXPECT_NE(at(kCx, 552, game::Agujero::static_kind()), nullptr);
    EXPECT_NE(at(kCx, 600, game::Agujero::static_kind()), nullptr)
        << "the first filler's line stops with it";
}

// --- nova -------------------------------------------------------------------------------------

using NovaTest = SpellEffectsTest;

TEST_F(NovaTest, OpensOnlyTheFirstCrackItTouchedAtFrame25AndLetsGoItsBlast) {
    // The later crack was made first, out of reach; it comes into reach a frame later.
    GrietaEspia& later = rt().create<GrietaEspia>(1200, 900);
    GrietaEspia& first = rt().create<GrietaEspia>(480, 528);
    AT_Explosion& nova = make<AT_Explosion>(kCx, kCy);
    frames(1);
    later.x = 480;
    later.y = 576;
    frames(1);
    EXPECT_EQ(nova.ok, 1);
    EXPECT_EQ(nova.oid, double(first.id()));

    // Two frames have run, so this ends at frame 24, the last one before the crack opens.
    frames(22);
    EXPECT_EQ(first.aperturas, 0);
    EXPECT_EQ(rt().count<game::Ataque>(), 0);
    frames(1);
    EXPECT_EQ(first.aperturas, 1);
    EXPECT_EQ(later.aperturas, 0);
    EXPECT_EQ(nova.explot, 1);
    EXPECT_EQ(plays(game::S_Boom), 1);

    std::vector<game::Ataque*> blasts;
    rt().with<game::Ataque>([&](game::Ataque& a) { blasts.push_back(&a); });
    // Must stop the test on failure, as the first element is read next.
    ASSERT_EQ(blasts.size(), 1u);
    const game::Ataque& b = *blasts[0];
    EXPECT_FALSE(b.visible);
    EXPECT_EQ(b.x, kCx);
    EXPECT_EQ(b.y, kCy);
    // The collision mask and the sprite are two different pictures. The blast isn't drawn, so its
    // reach is set by the mask.
    EXPECT_EQ(int(b.mask_index), sprite("sp_mask_xpl_xl"));
    EXPECT_EQ(int(b.sprite_index), sprite("mask_atk_ex"));
    EXPECT_EQ(b.alarm[game::Ataque::kFullFlight], 2);
    EXPECT_EQ(b.poder, 3);
    EXPECT_EQ(b.tipo, "inde");

    // Ten pictures at 0.15 a frame take 66.7 frames, so 67 in all; 25 have run and 42 are left.
    EXPECT_EQ(run_until_gone<AT_Explosion>(60), 42) << "ten pictures at 0.15 a frame";
    EXPECT_EQ(first.aperturas, 1);
}

TEST_F(NovaTest, TheBlastBreaksOnlyTheRocksItIsMadeFor) {
    RocaPrueba& roca = rt().create<RocaPrueba>(480, 528);
    RocaPrueba& muro = rt().create<RocaPrueba>(528, 528);
    // Both rocks get the same mask and both lie next to the nova's centre, so their shot row is
    // what decides which one breaks.
    for (RocaPrueba* r : {&roca, &muro}) r->mask_index = sprite("sp_roca");
    muro.fila = game::FilaDisparo::Muro;
    // The ids are taken while both rocks live, because a destroyed one can be asked about only by
    // id.
    const engine::InstanceId roca_id = roca.id(), muro_id = muro.id();
    make<AT_Explosion>(kCx, kCy);
    frames(24);
    EXPECT_TRUE(rt().exists(roca_id)) << "the rock holds until the blast";
    frames(1);
    EXPECT_FALSE(rt().exists(roca_id));
    EXPECT_TRUE(rt().exists(muro_id));
}

// --- hero aura --------------------------------------------------------------------------------

using AuraTest = SpellEffectsTest;

TEST_F(AuraTest, FollowsHerForAbout1230FramesThenEndsTheHeroForm) {
    Chara0& p = player(480, 480);
    p.heroe = 1;
    FX_OHeoro& aura = make<FX_OHeoro>(480, 480);
    // By the tenth frame the aura has fully appeared, with both values at 1.
    frames(10);
    EXPECT_NEAR(aura.a, 1, 1e-9);
    EXPECT_NEAR(aura.s, 1, 1e-9);

    p.x = 600;
    p.y = 420;
    frames(1);
    EXPECT_EQ(aura.x, 600);
    EXPECT_EQ(aura.y, 420);
    EXPECT_LT(aura.depth, p.depth);

    // This reaches frame 1211, the first one of the fade: 0.05 has gone from a and 0.025 has been
    // added to s.
    frames(1200);
    EXPECT_NEAR(aura.a, 0.95, 1e-9) << "20 seconds on, then the fade";
    EXPECT_NEAR(aura.s, 1.025, 1e-9);
    // Frame 1230, where a has come down by about twenty steps of 0.05. She keeps the hero form
    // until the aura itself goes, one frame later.
    frames(19);
    EXPECT_EQ(p.heroe, 1);
    EXPECT_EQ(rt().count<FX_OHeoro>(), 1);
    frames(1);
    EXPECT_EQ(p.heroe, 0);
    EXPECT_EQ(rt().count<FX_OHeoro>(), 0);
}

// --- bubble -----------------------------------------------------------------------------------

using BurbuTest = SpellEffectsTest;

TEST_F(BurbuTest, PutsOutAPassageFlameItTouchesAndClearsOk) {
    // One flame covers the bubble's cell and the other stands 384 pixels to its right, out of
    // touch.
    engine::Instance& near = *rt().create_kind(llama_paso(), 480, 528);
    engine::Instance& far = *rt().create_kind(llama_paso(), 864, 528);
    for (engine::Instance* f : {&near, &far}) f->mask_index = sprite("sp_roca");
    AT_Burbu& b = make<AT_Burbu>(kCx, kCy, 270);
    EXPECT_EQ(b.ok, 1);
    // The depth follows the bubble's y: 552 + 24 gives -576.
    EXPECT_DOUBLE_EQ(b.depth, -(kCy + 24));
    frames(1);
    EXPECT_EQ(b.ok, 0);
    EXPECT_EQ(b.x, kCx) << "it stays where it was made";
    // The cast fails when the game supplies its own flame kind; the counters are then skipped and
    // the checks on the bubble still hold.
    if (auto* spy = dynamic_cast<LlamaPasoEspia*>(&near)) {
        // A lower bound, because the bubble may touch the flame again in later frames and the
        // exact number of calls isn't fixed here.
        EXPECT_GE(spy->apagadas, 1);
        EXPECT_EQ(dynamic_cast<LlamaPasoEspia*>(&far)->apagadas, 0);
    }
    EXPECT_EQ(run_until_gone<AT_Burbu>(60), 35);
}

// The counterpart of the test above: without a flame, five frames leave ok at 1, so it is the
// touch that clears it and not time.
TEST_F(BurbuTest, KeepsOkAwayFromFlames) {
    AT_Burbu& b = make<AT_Burbu>(kCx, kCy, 270);
    frames(5);
    EXPECT_EQ(b.ok, 1);
}

}  // namespace
