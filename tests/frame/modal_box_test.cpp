// What every modal box does through the shared base: opening takes control and, as its kind
// says, hides the display and freezes the world; the fades take 20 frames each way, stepped once
// a frame whatever the kind adds on its own alarms; and every box counts as a modal box.
#include "frame/modal_box.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/aviso.hpp"
#include "frame/aviso_fixture.hpp"
#include "frame/elegir.hpp"
#include "frame/txt.hpp"
#include "frame/txt_ayuda.hpp"
#include "platform/buttons.hpp"

namespace {

using game::ModalBox;

// A box of each kind, filled in as its creators fill it.
game::ModalBox& open_box(engine::Runtime& rt, const std::string& kind) {
    if (kind == "TXT" || kind == "TXTAyuda") {
        auto& b = static_cast<game::Bocadillo&>(*rt.create_kind(engine::kinds().find(kind), 0, 0));
        b.n = 1;
        b.txt[0] = "a";
        return b;
    }
    if (kind == "Elegir") {
        auto& q = rt.create<game::Elegir>(0, 0);
        q.txt = "?";
        q.op1 = "Si";
        q.op2 = "No";
        return q;
    }
    auto& n = static_cast<game::NoticeBox&>(*rt.create_kind(engine::kinds().find(kind), 0, 0));
    n.str = "x";
    if (auto* with_icon = dynamic_cast<game::Aviso2*>(&n)) with_icon->sp = 0;
    return n;
}

struct BoxCase {
    const char* kind;
    bool hides_display;
    bool freezes_world;
    bool prompt;
    double wi;            // the wrapping width of a box with a prompt
    int frames_to_whole;  // from creation until the fade in has reached full alpha
};

class EveryModalBox : public testing_support::NoticeTest,
                      public ::testing::WithParamInterface<BoxCase> {
  protected:
    EveryModalBox() : ctrl_(ctrl()), monster_(make("Enemigo", 100, 100)) {
        ctrl_.alarm[game::CTRL::kDisplayOut] = -1;
        global().ok = 1;
    }
    game::CTRL& ctrl_;
    engine::Instance& monster_;
};

TEST_P(EveryModalBox, OpeningTakesControlAndWhatItsKindSays) {
    const BoxCase c = GetParam();
    ModalBox& box = open_box(rt(), c.kind);
    EXPECT_TRUE(box.is<ModalBox>());
    EXPECT_EQ(global().ok, 0);
    EXPECT_EQ(box.mitad, 240);
    EXPECT_EQ(ctrl_.alarm[game::CTRL::kDisplayOut], c.hides_display ? 1 : -1);
    EXPECT_EQ(monster_.active(), !c.freezes_world);
    EXPECT_TRUE(box.active()) << "the box itself keeps running";
    if (c.prompt) {
        auto& p = static_cast<game::PromptBox&>(box);
        EXPECT_EQ(p.strok, game::prompt_text());
        EXPECT_EQ(p.wi, c.wi);
    }
}

TEST_P(EveryModalBox, FadesTakeTwentyFramesEachWay) {
    const BoxCase c = GetParam();
    ModalBox& box = open_box(rt(), c.kind);
    const engine::InstanceId id = box.id();
    frames(c.frames_to_whole - 1);
    EXPECT_LT(box.a, 1);
    frames(1);
    ASSERT_EQ(box.a, 1);
    for (int i = 0; i < 10 && box.ok == 0; ++i) frames(1);  // the bubbles type their page
    ASSERT_EQ(box.ok, 1);
    press_z();
    EXPECT_EQ(box.ok, 0);
    frames(19);
    EXPECT_GT(box.a, 0);
    frames(1);
    // Gone with its fade, but for the end-of-game notice, which waits there for the restart.
    EXPECT_TRUE(!rt().exists(id) || box.a == 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryModalBox,
                         ::testing::Values(BoxCase{"TXT", true, true, true, 360, 21},
                                           BoxCase{"TXTAyuda", false, false, true, 360, 21},
                                           BoxCase{"Aviso", true, true, true, 360, 21},
                                           BoxCase{"Aviso2", true, true, true, 360 - 56, 21},
                                           BoxCase{"AVisoC", false, false, true, 360, 80},
                                           BoxCase{"Elegir", false, true, false, 0, 20}),
                         [](const ::testing::TestParamInfo<BoxCase>& p) {
                             return std::string(p.param.kind);
                         });

class ModalBoxFamilies : public testing_support::NoticeTest {};

// A scene may wait until no box of any kind is up, or no bubble.
TEST_F(ModalBoxFamilies, EveryBoxCountsAsAModalBoxAndEachUnderItsOwnFamily) {
    open_box(rt(), "TXT");
    open_box(rt(), "TXTAyuda");
    open_box(rt(), "Aviso");
    open_box(rt(), "Elegir");
    EXPECT_EQ(rt().count<ModalBox>(), 4);
    EXPECT_EQ(rt().count<game::PromptBox>(), 3);
    EXPECT_EQ(rt().count<game::Bocadillo>(), 2);
    EXPECT_EQ(rt().count<game::NoticeBox>(), 1);
    EXPECT_EQ(rt().count<game::TXT>(), 1) << "the information box is no dialogue bubble";
}

}  // namespace
