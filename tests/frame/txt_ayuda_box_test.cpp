// The menu's information box on the headless runtime: each page closes with sound 16, the guide
// changes pose once the first page is typed, the world is never frozen, and the menu takes
// input again only when the last page has gone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/audio.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "frame/freeze_fixture.hpp"
#include "frame/txt_ayuda.hpp"
#include "frame/txt_pages.hpp"
#include "state/global.hpp"

namespace {

using game::global;
using game::TXTAyuda;

// A plain owner that counts as the in-game menu (a kind under "Menu"), so that the menu's own
// fades and freeze stay out of these tests.
struct StandInMenu : engine::Instance, game::DuenoAyuda {};

engine::Instance& make_menu(engine::Runtime& rt) {
    engine::KindId k = engine::kinds().find_if_any("MenuStandIn");
    if (k == engine::kUnknownKind)
        k = engine::register_kind<StandInMenu>("MenuStandIn", engine::kinds().find_if_any("Menu"),
                                               -1);
    return *rt.create_kind(k, 0, 0);
}

class HelpBox : public testing_support::FreezeTest {
  protected:
    HelpBox() {
        menu_ = dynamic_cast<game::DuenoAyuda*>(&make_menu(rt()));
        monster_ = &make("Enemigo", 100, 100);
        rt().audio().clear_log();
    }
    TXTAyuda& describe(std::initializer_list<const char*> pages) {
        menu_->ok = 0;
        TXTAyuda& t = rt().create<TXTAyuda>(0, 0);
        t.n = double(pages.size());
        int i = 0;
        for (const char* p : pages) t.txt[std::size_t(i++)] = p;
        return t;
    }
    game::DuenoAyuda* menu_ = nullptr;
    engine::Instance* monster_ = nullptr;
};

TEST_F(HelpBox, TwoPagesEachCloseWithSixteenAndTheMenuComesBackAfterTheSecond) {
    ASSERT_NE(menu_, nullptr) << "the menu carries the field the box gives back";
    TXTAyuda& t = describe({"Llave:#Abre", "Otra"});
    EXPECT_EQ(global.ok, 0);
    EXPECT_TRUE(monster_->active()) << "the box does not freeze the world";
    EXPECT_EQ(t.sp, TXTAyuda::kGuiaEscribe);
    frames(22 + 3 * 11 - 1);  // the 11th character came at frame 52, the tick after it is 55
    EXPECT_EQ(t.sp, TXTAyuda::kGuiaEscribe);
    frames(1);
    ASSERT_EQ(t.ok, 1);
    EXPECT_EQ(t.sp, TXTAyuda::kGuiaEspera);
    EXPECT_EQ(plays(game::S_Tecla), 11) << "one tick per character; the line break counts as one";
    press_z();
    EXPECT_EQ(plays(game::S_Aceptar), 1);
    frames(20);
    EXPECT_EQ(t.m, 1);
    EXPECT_EQ(menu_->ok, 0);
    frames(1 + 20);
    EXPECT_EQ(t.sp, TXTAyuda::kGuiaEspera) << "the guide keeps the second pose on page 2";
    frames(3 * 5);
    ASSERT_EQ(t.ok, 1);
    press_z();
    EXPECT_EQ(plays(game::S_Aceptar), 2);
    frames(19);
    EXPECT_EQ(rt().count<TXTAyuda>(), 1);
    EXPECT_EQ(menu_->ok, 0);
    frames(1);
    EXPECT_EQ(rt().count<TXTAyuda>(), 0);
    EXPECT_EQ(menu_->ok, 1);
}

TEST_F(HelpBox, GuideStandsRightOfTheMiddleAndTheBubbleTopIsNotRounded) {
    TXTAyuda& t = describe({"Hola"});
    frames(1);
    EXPECT_EQ(t.px, t.mitad + 130);
    EXPECT_EQ(t.py, 364);
    EXPECT_DOUBLE_EQ(t.yp, (200 - 26) * 364.0 / 480) << "neither rounded nor limited";
}

TEST_F(HelpBox, TheBubbleTopComesFromThePageAsWrittenNotFromItsRewrap) {
    rt().canvas().set_font(int(global.trueFont2));
    double written_h = 0;
    const std::string page = testing_support::page_longer_when_rewrapped(
        rt().canvas(), std::ceil(0.75 * rt().view().width), written_h);
    ASSERT_FALSE(page.empty()) << "no page whose re-wrap takes another line";
    TXTAyuda& t = describe({page.c_str()});
    frames(1);
    EXPECT_DOUBLE_EQ(t.yp, (200 - written_h) * 364 / 480);
    EXPECT_GT(t.h, written_h) << "what is typed is the re-wrapped page";
}

TEST_F(HelpBox, GuideFrameAdvancesEveryEightFramesAndWraps) {
    engine::Sprite guide;
    guide.number = TXTAyuda::kGuiaEscribe;
    guide.name = "guide";
    guide.width = guide.height = 8;
    for (int i = 0; i < 2; ++i) guide.frames.emplace_back(8, 8, engine::rgba(0, 0, 0));
    rt().sprites().add(guide);
    TXTAyuda& t = describe({"Hola"});
    frames(7);
    EXPECT_EQ(t.sub, 0);
    frames(1);
    EXPECT_EQ(t.sub, 1);
    frames(8);
    EXPECT_EQ(t.sub, 0);
}

}  // namespace
