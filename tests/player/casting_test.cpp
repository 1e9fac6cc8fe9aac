// Casting: which casts the spell table lets through and what each costs, the refusals that
// are silent and the ones that sound, the facing of a cast, the shots it fires, the cool-down,
// and the spell shot's flight and fade.
#include "player/casting.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "frame/ctrl.hpp"
#include "frame/effects.hpp"
#include "player/ataque.hpp"
#include "player/chara0_fixture.hpp"

using game::Ataque;
using game::Chara0;
using game::global;
using testing_support::kind_or_plain;

namespace {

// The room controller without its display: it only notes the user events performed on it.
struct CtrlEspia : game::CTRL {
    ENGINE_KIND(CtrlEspia, game::CTRL)
  public:
    std::vector<int> eventos;
    void on_create() override {}
    void on_room_start() override {}
    void on_step() override {}
    void on_alarm(int) override {}
    void on_user(int n) override { eventos.push_back(n); }
    void on_draw_overlay() override {}
};

enum Orbe { kViento = 0, kFuego = 1, kNova = 2, kRayo = 4, kSanar = 7, kHeroe = 8 };

class CastingTest : public testing_support::CharaTest {
  protected:
    CastingTest() {
        global.ataque_s.assign(2, -1);
        shot_sprite(206, "sp_at_viento");
        shot_sprite(264, "sp_at_fuego");
        shot_sprite(578, "sp_at_rayo");
        shot_sprite(1030, "sp_orb_cura");
        engine::SoundBuffer beep;
        beep.samples.assign(4410, 0);
        for (int n : {game::S_Error, game::S_Golpe, game::S_Cura})
            rt().audio().add_sound(n, "fx" + std::to_string(n), engine::SoundGroup::Effects, beep);
        rt().audio().clear_log();
    }
    void enter_room(const std::string& name = "room0") {
        enter(name);
        ctrl = &rt().create<CtrlEspia>(0, 0);
    }
    // Dadad standing facing down with spell `orbe` in slot 0 and plenty of points.
    Chara0& ready(int orbe = kViento) {
        if (!ctrl) enter_room();
        Chara0& p = player();
        p.sprite_index = p.spdo_abajo;
        global.ataque_s[0] = orbe;
        global.maxMP = global.MP = 30;
        rt().audio().clear_log();
        return p;
    }
    std::vector<Ataque*> shots() {
        std::vector<Ataque*> v;
        rt().with<Ataque>([&](Ataque& a) { v.push_back(&a); });
        return v;
    }
    Ataque& only_shot() {
        auto v = shots();
        EXPECT_EQ(v.size(), 1u);
        return *v.at(0);
    }
    CtrlEspia* ctrl = nullptr;

  private:
    void shot_sprite(int n, const std::string& name) {
        engine::Sprite s;
        s.number = n;
        s.name = name;
        s.width = 32;
        s.height = 16;
        s.xorigin = 16;
        s.yorigin = 8;
        s.mask = engine::Mask::box(0, 0, 31, 15);
        for (int i = 0; i < 2; ++i) s.frames.emplace_back(32, 16, engine::rgba(0, 200, 200));
        rt().sprites().add(s);
    }
};

// --- what the spell table lets through, and its price ----------------------------------------

struct Precio {
    const char* what;
    int orbe;
    double suit, hp, max_hp, mp;
    bool cast;
    double mp_after, hp_after;
};

class CastingPriceTest : public CastingTest, public testing::WithParamInterface<Precio> {};

TEST_P(CastingPriceTest, CastsOrRefusesAndPays) {
    const Precio& c = GetParam();
    Chara0& p = ready(c.orbe);
    global.currentSuit = c.suit;
    global.maxHP = c.max_hp;
    global.HP = c.hp;
    global.MP = c.mp;
    game::dadad_attack(0);
    EXPECT_EQ(p.magia == 0, c.cast);
    EXPECT_DOUBLE_EQ(global.MP, c.mp_after);
    EXPECT_DOUBLE_EQ(global.HP, c.hp_after);
    EXPECT_EQ(plays(game::S_Error), c.cast ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CastingPriceTest,
    testing::Values(
        Precio{"fire in suit 1 at three quarters HP", kFuego, 1, 15, 20, 2, true, 0, 15},
        Precio{"fire in suit 1 below three quarters", kFuego, 1, 14, 20, 2, false, 2, 14},
        Precio{"fire without the suit", kFuego, 0, 20, 20, 2, false, 2, 20},
        Precio{"fire at full price", kFuego, 0, 20, 20, 3, true, 0, 20},
        Precio{"nova in suit 1", kNova, 1, 15, 20, 8, true, 0, 15},
        Precio{"nova without the suit, one short", kNova, 0, 20, 20, 14, false, 14, 20},
        Precio{"nova without the suit", kNova, 0, 20, 20, 15, true, 0, 20},
        Precio{"wind has no discount", kViento, 1, 20, 20, 1, true, 0, 20},
        Precio{"wind with no points", kViento, 0, 20, 20, 0, false, 0, 20},
        Precio{"lightning is paid once", kRayo, 0, 20, 20, 5, true, 0, 20},
        Precio{"healing at full HP", kSanar, 0, 20, 20, 30, false, 30, 20},
        Precio{"healing at 0 HP", kSanar, 0, 0, 20, 30, false, 30, 0},
        Precio{"healing caps at max HP", kSanar, 0, 17, 20, 7, true, 0, 20},
        Precio{"healing in suit 1", kSanar, 1, 15, 20, 4, true, 0, 20},
        Precio{"hero in suit 1", kHeroe, 1, 20, 20, 15, true, 0, 20},
        Precio{"hero one short", kHeroe, 0, 20, 20, 29, false, 29, 20}),
    [](const testing::TestParamInfo<Precio>& i) { return "case" + std::to_string(i.index); });

TEST_F(CastingTest, HealingSoundsAndShowsItsSparkle) {
    ready(kSanar);
    global.maxHP = 20;
    global.HP = 10;
    game::dadad_attack(0);
    EXPECT_DOUBLE_EQ(global.HP, 15);
    EXPECT_EQ(plays(game::S_Cura), 1);
    ASSERT_EQ(rt().count<game::FX_Cura>(), 1);
    EXPECT_EQ(rt().find<game::FX_Cura>()->sprite_index, 1030);
    EXPECT_TRUE(shots().empty());
}

TEST_F(CastingTest, ASecondHeroSpellWhileTheAuraShowsIsRefused) {
    const engine::KindId aura = kind_or_plain("FX_OHeoro");
    Chara0& p = ready(kHeroe);
    game::dadad_attack(0);
    EXPECT_EQ(p.heroe, 1);
    EXPECT_EQ(rt().count(aura), 1);
    EXPECT_DOUBLE_EQ(global.MP, 0);
    p.magia = 1;
    global.MP = 30;
    game::dadad_attack(0);
    EXPECT_DOUBLE_EQ(global.MP, 30) << "refused at no cost";
    EXPECT_EQ(plays(game::S_Error), 1);
    EXPECT_EQ(rt().count(aura), 1);
}

// --- refusals ---------------------------------------------------------------------------------

TEST_F(CastingTest, CValor5RefusesWithASoundOnlyUnderControl) {
    enter_room("CValor5");
    Chara0& p = ready();
    game::dadad_attack(0);
    EXPECT_EQ(plays(game::S_Error), 1);
    EXPECT_EQ(p.magia, 1);
    EXPECT_DOUBLE_EQ(global.MP, 30);
    global.ok = 0;
    game::dadad_attack(0);
    EXPECT_EQ(plays(game::S_Error), 1) << "without control nothing sounds";
    EXPECT_EQ(ctrl->eventos, (std::vector<int>{game::CTRL::kTestSlots, game::CTRL::kTestSlots}));
}

struct Rechazo {
    const char* what;
    double magia, escalar, agujero, slot, ok;
};

class CastingSilentTest : public CastingTest, public testing::WithParamInterface<Rechazo> {};

TEST_P(CastingSilentTest, NothingHappensAndNothingSounds) {
    const Rechazo& c = GetParam();
    Chara0& p = ready();
    p.magia = c.magia;
    p.escalar = c.escalar;
    p.agujero = c.agujero;
    global.ataque_s[0] = c.slot;
    global.ok = c.ok;
    const int sprite = p.sprite_index;
    game::dadad_attack(0);
    EXPECT_DOUBLE_EQ(global.MP, 30);
    EXPECT_TRUE(rt().audio().log().empty()) << "no sound at all";
    EXPECT_TRUE(shots().empty());
    EXPECT_EQ(p.sprite_index, sprite);
    EXPECT_EQ(p.conspr, 0);
    EXPECT_EQ(ctrl->eventos, std::vector<int>{game::CTRL::kTestSlots})
        << "the display refresh runs";
}

INSTANTIATE_TEST_SUITE_P(Table, CastingSilentTest,
                         testing::Values(Rechazo{"cooling down", 0, 0, 0, 0, 1},
                                         Rechazo{"climbing", 1, 1, 0, 0, 1},
                                         Rechazo{"on a hole's edge", 1, 0, 1, 0, 1},
                                         Rechazo{"empty slot", 1, 0, 0, -1, 1},
                                         Rechazo{"damaged slot above 9", 1, 0, 0, 10, 1},
                                         Rechazo{"damaged slot below -1", 1, 0, 0, -7, 1},
                                         Rechazo{"damaged slot, not whole", 1, 0, 0, 2.5, 1},
                                         Rechazo{"no control", 1, 0, 0, 0, 0}),
                         [](const testing::TestParamInfo<Rechazo>& i) {
                             return "case" + std::to_string(i.index);
                         });

// --- facing and shots -------------------------------------------------------------------------

enum class Sp { Abajo, Arriba, Lado };

struct Cara {
    const char* what;
    double gp_angle, last_ketpr;
    int pad;  // the one pad direction held (kDir*), -1 none
    Sp sprite;
    double xs;
    double direction;
};

class CastingFacingTest : public CastingTest, public testing::WithParamInterface<Cara> {};

TEST_P(CastingFacingTest, ShotGoesTheChosenWayAndThePoseFollows) {
    const Cara& c = GetParam();
    Chara0& p = ready(kViento);
    p.gp_angle = c.gp_angle;
    p.last_ketpr = c.last_ketpr;
    double* pads[] = {&p.gpd_right, &p.gpd_up, &p.gpd_left, &p.gpd_down};
    if (c.pad >= 0) *pads[c.pad] = 1;
    p.sprite_index = c.sprite == Sp::Abajo    ? p.spdo_abajo
                     : c.sprite == Sp::Arriba ? p.spdo_arriba
                                              : p.spdo_lado;
    p.xs = c.xs;
    game::dadad_attack(0);
    Ataque& at = only_shot();
    EXPECT_DOUBLE_EQ(at.direction, c.direction);
    const int pose = c.direction == 90    ? p.spdo_e_arriba
                     : c.direction == 270 ? p.spdo_e_abajo
                                          : p.spdo_e_lado;
    EXPECT_EQ(p.sprite_index, pose);
    if (c.direction == 0 || c.direction == 180) {
        EXPECT_EQ(p.xs, c.direction == 0 ? 1 : -1);
    }
    EXPECT_EQ(p.image_speed, 0);
    EXPECT_EQ(p.sub, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CastingFacingTest,
    testing::Values(Cara{"stick 135 is left", 135, -1, -1, Sp::Abajo, 1, 180},
                    Cara{"stick 224.9 is left", 224.9, -1, -1, Sp::Abajo, 1, 180},
                    Cara{"stick 225 is down", 225, -1, -1, Sp::Arriba, 1, 270},
                    Cara{"stick 45 is up", 45, -1, -1, Sp::Abajo, 1, 90},
                    Cara{"stick 134.9 is up", 134.9, -1, -1, Sp::Abajo, 1, 90},
                    Cara{"stick 315 is right", 315, -1, -1, Sp::Abajo, -1, 0},
                    Cara{"stick 0 is right", 0, -1, -1, Sp::Abajo, -1, 0},
                    Cara{"stick beats the key", 90, game::kDirDown, game::kDirLeft, Sp::Abajo, 1,
                         90},
                    Cara{"key beats the pad", -1, game::kDirLeft, game::kDirUp, Sp::Abajo, 1, 180},
                    Cara{"key right", -1, game::kDirRight, -1, Sp::Abajo, -1, 0},
                    Cara{"pad beats the sprite", -1, -1, game::kDirUp, Sp::Abajo, 1, 90},
                    Cara{"pad down", -1, -1, game::kDirDown, Sp::Arriba, 1, 270},
                    Cara{"sprite down", -1, -1, -1, Sp::Abajo, 1, 270},
                    Cara{"sprite up", -1, -1, -1, Sp::Arriba, 1, 90},
                    Cara{"sideways sprite facing left", -1, -1, -1, Sp::Lado, -1, 180},
                    Cara{"sideways sprite facing right", -1, -1, -1, Sp::Lado, 1, 0}),
    [](const testing::TestParamInfo<Cara>& i) { return "case" + std::to_string(i.index); });

TEST_F(CastingTest, ShotsStartBesideOrAtHerAtTheirSpeeds) {
    struct Case {
        int key;
        double dy, speed;
    };
    for (Case c : {Case{game::kDirRight, 9, 9}, Case{game::kDirLeft, 9, 9},
                   Case{game::kDirUp, 0, 6.5}, Case{game::kDirDown, 0, 6.5}}) {
        SCOPED_TRACE(c.key);
        Chara0& p = ready(kFuego);
        p.last_ketpr = c.key;
        game::dadad_attack(0);
        Ataque& at = only_shot();
        EXPECT_DOUBLE_EQ(at.x, 480);
        EXPECT_DOUBLE_EQ(at.y, 480 + c.dy);
        EXPECT_DOUBLE_EQ(at.speed, c.speed);
        // Down is drawn in front of her from the first frame.
        if (c.key == game::kDirDown) {
            EXPECT_DOUBLE_EQ(at.depth, -1);
        }
        EXPECT_EQ(at.sprite_index, 264);
        EXPECT_EQ(at.tipo, "fuego");
        EXPECT_DOUBLE_EQ(at.poder, 2);
        EXPECT_EQ(at.alarm[Ataque::kFullFlight], 16);
        rt().destroy(at);
        rt().destroy(p);
        frames(1);
    }
}

TEST_F(CastingTest, LightningFiresEightFromHerFeetWhateverTheStick) {
    Chara0& p = ready(kRayo);
    p.sprite_index = p.spdo_arriba;
    p.gp_angle = 0;
    game::dadad_attack(0);
    auto v = shots();
    ASSERT_EQ(v.size(), 8u);
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double d = 45.0 * double(i);
        SCOPED_TRACE(d);
        EXPECT_DOUBLE_EQ(v[i]->direction, d);
        EXPECT_DOUBLE_EQ(v[i]->speed, d == 90 || d == 270 ? 6.5 : 9);
        EXPECT_DOUBLE_EQ(v[i]->x, 480);
        EXPECT_DOUBLE_EQ(v[i]->y, 489);
        EXPECT_EQ(v[i]->sprite_index, 578);
        EXPECT_EQ(v[i]->tipo, "rayo");
        EXPECT_DOUBLE_EQ(v[i]->poder, 0.33);
    }
    EXPECT_EQ(p.sprite_index, p.spdo_e_arriba) << "the pose follows the sprite she had";
}

TEST_F(CastingTest, EffectSpellsFireNoShot) {
    Chara0& p = ready(kNova);
    game::dadad_attack(0);
    EXPECT_TRUE(shots().empty());
    EXPECT_EQ(p.magia, 0);
    EXPECT_EQ(p.sprite_index, p.spdo_e_abajo);
}

// The effects stand by the sprite she shows, never by the stick.
TEST_F(CastingTest, EffectsStandAheadOfHerSprite) {
    struct Case {
        const char* kind;
        int orbe;
        Sp sprite;
        double xs, dx, dy, direction;
    };
    const Case cases[] = {
        {"AT_Explosion", kNova, Sp::Abajo, 1, 0, 48, 270},
        {"AT_Explosion", kNova, Sp::Lado, -1, -48, 16, 180},
        {"AT_Burbu", 3, Sp::Arriba, 1, 0, -24, 90},
        {"AT_Henchir", 6, Sp::Lado, 1, 48, 24, 0},
        {"AT_Excavarr", 5, Sp::Lado, -1, -24, 24, 0},  // made at -48, then on its cell's centre
        {"AT_Escudo", 9, Sp::Lado, -1, 0, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const engine::KindId k = kind_or_plain(c.kind);
        Chara0& p = ready(c.orbe);
        p.sprite_index = c.sprite == Sp::Abajo    ? p.spdo_abajo
                         : c.sprite == Sp::Arriba ? p.spdo_arriba
                                                  : p.spdo_lado;
        p.xs = c.xs;
        p.gp_angle = 45;
        game::dadad_attack(0);
        ASSERT_EQ(rt().count(k), 1);
        engine::Instance& fx = *rt().first(k);
        EXPECT_DOUBLE_EQ(fx.x, 480 + c.dx);
        EXPECT_DOUBLE_EQ(fx.y, 480 + c.dy);
        EXPECT_DOUBLE_EQ(fx.direction, c.direction);
        rt().destroy(fx);
        rt().destroy(p);
        frames(1);
    }
}

// --- cool-down and the casting pose -----------------------------------------------------------

TEST_F(CastingTest, ReadyAgainSoonerWithAStrongerBracelet) {
    for (auto [bracelet, wait] : {std::pair{0, 30}, std::pair{2, 26}, std::pair{6, 18}}) {
        SCOPED_TRACE(bracelet);
        Chara0& p = ready();
        global.brazalete = bracelet;
        game::dadad_attack(0);
        EXPECT_EQ(p.alarm[Chara0::kRegenerate], 60 - bracelet);
        frames(wait - 1);
        EXPECT_EQ(p.magia, 0);
        frames(1);
        EXPECT_EQ(p.magia, 1);
        rt().destroy(p);
        rt().with<Ataque>([&](Ataque& a) { rt().destroy(a); });
        frames(1);
    }
}

TEST_F(CastingTest, CastingPoseLastsTenFramesAndRollsTheMagicCounter) {
    Chara0& p = ready();
    p.last_ketpr = game::kDirUp;
    game::dadad_attack(0);
    EXPECT_EQ(p.conspr, 1);
    EXPECT_EQ(p.alarm[Chara0::kCastPoseEnd], 10);
    EXPECT_EQ(ctrl->alarm[game::CTRL::kRollMp], 1);
    EXPECT_EQ(ctrl->eventos, std::vector<int>{game::CTRL::kTestSlots});
}

// --- the shot's flight ------------------------------------------------------------------------

TEST_F(CastingTest, AShotFliesSixteenFramesThenFadesAndGoesOnTheSixteenthFrameOfFading) {
    Chara0& p = ready(kViento);
    p.last_ketpr = game::kDirRight;
    game::dadad_attack(0);
    Ataque& at = only_shot();
    const engine::InstanceId id = at.id();
    EXPECT_EQ(plays(game::S_Golpe), 1) << "a shot sounds as it leaves";
    frames(1);
    EXPECT_DOUBLE_EQ(at.x, 489);
    frames(14);
    EXPECT_DOUBLE_EQ(at.a, 1);
    frames(1);
    EXPECT_NEAR(at.a, 1 - Ataque::kFadeStep, 1e-9);
    frames(13);  // the 14th frame of fading
    ASSERT_TRUE(rt().exists(id));
    EXPECT_GT(at.a, 0);
    frames(1);  // the 15th
    ASSERT_TRUE(rt().exists(id)) << "alpha reached 0 on this frame; the shot goes on the next";
    EXPECT_LE(at.a, 0);
    frames(1);
    EXPECT_FALSE(rt().exists(id));
}

TEST_F(CastingTest, AShotLeavingTheRoomGoes) {
    enter_room();
    Chara0& p = player(1420, 480);
    global.ataque_s[0] = kViento;
    global.MP = 30;
    p.last_ketpr = game::kDirRight;
    game::dadad_attack(0);
    const engine::InstanceId id = only_shot().id();
    frames(6);
    EXPECT_FALSE(rt().exists(id));
}

TEST_F(CastingTest, AScheduledEndComesNextFrameOnce) {
    Chara0& p = ready(kViento);
    p.last_ketpr = game::kDirRight;
    game::dadad_attack(0);
    Ataque& at = only_shot();
    const engine::InstanceId id = at.id();
    at.schedule_end();
    EXPECT_EQ(at.elim_, 1);
    at.alarm[Ataque::kEnd] = 3;  // a second schedule must not bring it forward again
    at.schedule_end();
    EXPECT_EQ(at.alarm[Ataque::kEnd], 3);
    frames(3);
    EXPECT_FALSE(rt().exists(id));
}

TEST(CastingOrbs, EveryOrbItemHasItsRoutineAndNoOtherItemHasOne) {
    const int items[] = {0, 1, 2, 3, 21, 4, 5, 6, 7, 22};
    const game::RutinaMagia routines[] = {
        game::at_viento,  game::at_fuego,    game::at_nova,  game::at_burbuja, game::at_rayo,
        game::at_excavar, game::at_henchirs, game::at_sanar, game::at_heroe,   game::at_barrera};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(game::rutina_orbe(items[i]), routines[i]) << i;
    for (int item : {8, 9, 10, 20, 23, -1}) EXPECT_EQ(game::rutina_orbe(item), nullptr) << item;
}

}  // namespace
