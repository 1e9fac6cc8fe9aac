// The other offers: each talker's condition (and the lines of the two that speak when it fails),
// the lines each scene plays, and what each accept does: the portal toll and the guard's walk,
// the bracelet levels, the collectors' hand-overs, the souls keeper's trap, the princess's tear
// and the two travels.
#include "items/offers.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "families/npc.hpp"
#include "frame/aviso.hpp"
#include "frame/elegir.hpp"
#include "frame/txt.hpp"
#include "items/bd_objetos.hpp"
#include "items/offer_standins.hpp"
#include "monsters/barreras.hpp"
#include "platform/achievement_store.hpp"
#include "platform/achievements.hpp"
#include "state/sound.hpp"
#include "state/texts.hpp"
#include "world/examine_fixture.hpp"
#include "world/exits.hpp"
#include "world/pads.hpp"

namespace {

using game::global;
using game::OfferLines;
using game::OfferScene;
using Creador = bool (*)(engine::Instance&);

// A talker with a portal number, as the guards and the test rooms' talkers carry it.
class HablantePrueba : public game::npc {
    ENGINE_KIND(HablantePrueba, game::npc)
  public:
    // Selects the portal that a guard opens; it stays 0 unless a test changes it.
    double pid = 0;
    // The creators take a plain engine::Instance and cannot know this class, so the number is
    // offered under its field name. The parent's fields are visited first so that none is lost.
    void visit_fields(engine::FieldVisitor& v) override {
        Parent::visit_fields(v);
        v.field("pid", pid);
    }
};
ENGINE_REGISTER(HablantePrueba);

// Each talker met and every collection in full, so that every creator makes its scene.
void cumplir_todo() {
    // Doubles as the reset between cases: tests that loop call it again because an accept spends
    // items. It does not touch the portals, the races or the flags that collectors set on leaving,
    // so a test that depends on those clears them itself.
    for (int flag : {23, 75, 143, 229, 250}) global.puzzle[flag] = 1;
    // The dream needs exactly this story step; both 34 and 36 are refused.
    global.hacer = 35;
    global.oniricos = 11;
    // The counts sit on their limits: 40, 45, 5, 12 and 8 are the least that is accepted, while 98
    // tears is the most at which the princess still gives one.
    global.objeto[15] = 40;
    global.objeto[16] = 45;
    global.objeto[17] = 5;
    global.objeto[18] = 98;
    global.objeto[19] = 12;
    global.objeto[20] = 8;
    // Level 0 with 5 medallions is exactly the price of the first bracelet.
    global.brazalete = 0;
    global.extra = 5;
}

class Offers : public testing_support::ExamineTest {
  protected:
    Offers() {
        game::init_achievements();
        talker_ = &rt().create<HablantePrueba>(kFx, kFy);
        // Solid at first, so that the toll test can see the paid guard stop being an obstacle.
        talker_->solid = true;
        engine::SoundBuffer tune;
        // Silence is enough: the tests only ask whether this music is playing, and it has to be
        // registered before they can start it.
        tune.samples.assign(44100 * 2, 0);
        rt().audio().add_sound(game::M_Hogar, "mus33", engine::SoundGroup::Music, tune);
        global.musica = 1;
    }

    // The talker has stopped Dadad and taken control; then its creator runs.
    bool talk(Creador crear) {
        global.ok = 0;
        // True means that the creator has dealt with the talk, either with a scene or with lines
        // of its own; false leaves control for the talker to return.
        return crear(*talker_);
    }
    game::TXT* bubble() { return rt().find<game::TXT>(); }
    void close_bubbles() {
        ASSERT_TRUE(run_until(
            [&] {
                if (!bubble()) return true;
                press_z();
                frames(2);
                return false;
            },
            2000));
    }
    // The bubbles and the notices too.
    void close_boxes() {
        ASSERT_TRUE(run_until(
            [&] {
                if (!bubble() && rt().count<game::Aviso2>() == 0) return true;
                press_z();
                frames(2);
                return false;
            },
            2000));
    }
    // Whatever the answer started, played to its end with control back, and the talker put back.
    void finish() {
        close_boxes();
        // A reward waits for its next poll once the bubble is gone and may then raise a notice, so
        // the scene is given one interval and the boxes are closed a second time.
        frames(OfferScene::kPoll + 1);
        close_boxes();
        rt().destroy_kind(game::OfertaViaje::static_kind());  // they wait for a room change
        ASSERT_TRUE(run_until([] { return global.ok == 1; }, 200));
        frames(2);
        // A paid guard has walked away and is no longer solid, so the place, speed and solidity
        // that the next case expects are set back here.
        talker_->x = kFx;
        talker_->y = kFy;
        talker_->speed = 0;
        talker_->solid = true;
    }
    OfferScene* scene() { return rt().find<OfferScene>(); }
    // Through the opening to the question, then the answer.
    void answer(double sel) {
        close_bubbles();
        ASSERT_TRUE(run_until([&] { return rt().count<game::Elegir>() == 1; }));
        // The menu must go, or it would stay on screen and could send an answer of its own after
        // this one.
        rt().destroy(*rt().find<game::Elegir>());
        OfferScene* s = scene();
        // The assertion leaves only this helper, not the calling test, but it does keep a null
        // scene from being used below.
        ASSERT_NE(s, nullptr);
        s->sel = sel;
        rt().perform_alarm(*s, OfferScene::kAnswer);
    }
    // The answer's bubble closed, and the reward step run: the scene is gone, or (a travel)
    // waits with nothing more to do.
    void to_reward() {
        // Taken before the bubbles are closed, since the scene may end while the frames run.
        const engine::InstanceId id = scene() ? scene()->id() : engine::kNoone;
        close_bubbles();
        ASSERT_TRUE(run_until(
            [&] {
                // Looked up by id on each pass because a scene that has given its reward may
                // already be destroyed, which would leave a kept pointer dangling.
                auto* s = rt().get<OfferScene>(id);
                // A negative alarm is not running: for a travel, which stays alive, this is the
                // sign that the reward step is over.
                return !s || s->alarm[OfferScene::kReward] < 0;
            },
            OfferScene::kPoll + 2));
    }
    // The index goes through the game's own table to the name that the store knows.
    bool holds(int achievement) { return game::store_holds(global.steam_ach[achievement]); }
    static std::string line(int file, int n) {
        game::DialogCursor cur;
        std::string s;
        game::set_cartel(cur, s, file, n);
        return s;
    }
    // The bubble holds those lines, each page spoken by the talker but Dadad's.
    void expect_lines(const game::TXT& t, const OfferLines& l, engine::InstanceId talker,
                      const std::string& what) {
        ASSERT_EQ(t.n, l.n) << what;
        for (int i = 0; i < l.n; ++i) {
            EXPECT_EQ(t.txt[std::size_t(i)], line(l.file, l.line + i)) << what << " page " << i;
            // The page given to Dadad is counted from 1 and 0 means none. For the line set {21,
            // 29, 7, 6} it is the sixth page, where i is 5.
            EXPECT_EQ(t.per[std::size_t(i)], i + 1 == l.dadad ? game::kHablaChara : talker)
                << what << " page " << i;
        }
    }

    HablantePrueba* talker_ = nullptr;
};

struct Condicion {
    const char* what;
    Creador crear;
    std::function<void()> romper;  // what makes the talker's condition fail
};

TEST_F(Offers, EachCreatorRefusesWhenItsConditionFailsAndLeavesControlToTheTalker) {
    // Most rows sit one step outside a limit: 4 of 5 medallions, 44 truffles, 39 candies, 7 souls.
    // A count of -1, for something never found, must be refused like too few, and level 5 is
    // refused however many medallions are held.
    const std::vector<Condicion> cases{
        {"dream, story step 34", game::crear_cam_sueno, [] { global.hacer = 34; }},
        {"dream, story step 36", game::crear_cam_sueno, [] { global.hacer = 36; }},
        {"bracelet, witch not met", game::crear_cam_medallon, [] { global.puzzle[23] = 0; }},
        {"bracelet, 4 of 5 medallions", game::crear_cam_medallon, [] { global.extra = 4; }},
        {"bracelet, no medallion ever", game::crear_cam_medallon, [] { global.extra = -1; }},
        {"bracelet, 29 of 30 at level 4", game::crear_cam_medallon,
         [] { global.brazalete = 4, global.extra = 29; }},
        {"bracelet, level 5", game::crear_cam_medallon,
         [] { global.brazalete = 5, global.extra = 99; }},
        {"truffles, Trufo not met", game::crear_cam_trufas, [] { global.puzzle[75] = 0; }},
        {"truffles, 44", game::crear_cam_trufas, [] { global.objeto[16] = 44; }},
        {"pearls, Chungo not met", game::crear_cam_perlas, [] { global.puzzle[229] = 0; }},
        {"pearls, 11", game::crear_cam_perlas, [] { global.objeto[19] = 11; }},
        {"souls, keeper not met", game::crear_cam_animas, [] { global.puzzle[250] = 0; }},
        {"souls, 7", game::crear_cam_animas, [] { global.objeto[20] = 7; }},
        {"candies, 39", game::crear_cam_caramelos, [] { global.objeto[15] = 39; }},
        {"candies, never found", game::crear_cam_caramelos, [] { global.objeto[15] = -1; }},
        {"tears, princess not met", game::crear_cam_lagrimas, [] { global.puzzle[143] = 0; }},
        {"tears, 99", game::crear_cam_lagrimas, [] { global.objeto[18] = 99; }},
    };
    // Everything is fulfilled first and then one thing broken, so a refusal can come only from the
    // condition that the row names.
    for (const Condicion& c : cases) {
        cumplir_todo();
        c.romper();
        EXPECT_FALSE(talk(c.crear)) << c.what;
        EXPECT_EQ(scene(), nullptr) << c.what;
        EXPECT_EQ(bubble(), nullptr) << c.what;
        EXPECT_EQ(global.ok, 0) << c.what << ": the talker gives control back itself";
    }
}

TEST_F(Offers, TheBookAndTheGuardSayTheirOwnLinesWhenTheyRefuse) {
    struct Case {
        const char* what;
        Creador crear;
        std::function<void()> romper;
        OfferLines lines;
        bool dadad;
    };
    for (const Case& c : {Case{"the book, 10 oneiric objects",
                               game::crear_ir_fin,
                               [] { global.oniricos = 10; },
                               {13, 49, 2},
                               true},
                          Case{"a guard, 4 feathers",
                               game::crear_cam_portal,
                               [] { global.objeto[17] = 4; },
                               {14, 1, 4},
                               false},
                          Case{"a guard, no feather ever",
                               game::crear_cam_portal,
                               [] { global.objeto[17] = -1; },
                               {14, 1, 4},
                               false}}) {
        cumplir_todo();
        c.romper();
        // Both talkers refuse and still return true, because their own lines have taken over the
        // talk. A caller that saw false would give control back while the bubble is open.
        EXPECT_TRUE(talk(c.crear)) << c.what;
        EXPECT_EQ(scene(), nullptr) << c.what;
        game::TXT* t = bubble();
        ASSERT_NE(t, nullptr) << c.what;
        EXPECT_EQ(t->dok, 1) << c.what << ": the lines give control back";
        OfferLines all = c.lines;
        // With no page set apart, the speaker passed in must own each page: Dadad for the book,
        // the talker for a guard.
        all.dadad = 0;
        expect_lines(*t, all, c.dadad ? game::kHablaChara : talker_->id(), c.what);
        close_bubbles();
        EXPECT_EQ(global.ok, 1) << c.what;
    }
}

// The lines of each offer, as its talker's condition opens it.
struct Lineas {
    const char* scene;
    Creador crear;
    OfferLines opening, question, accept, decline;
    bool dadad_speaks = false;  // every page Dadad's (the book's offer)
};

TEST_F(Offers, EachOfferPlaysItsOwnLinesAndQuestion) {
    const std::vector<Lineas> cases{
        {"CAM_SUENO", game::crear_cam_sueno, {11, 87, 3}, {12, 84}, {12, 26, 5}, {12, 32, 2}},
        {"IR_FIN", game::crear_ir_fin, {11, 91, 2}, {12, 85}, {12, 35, 5}, {12, 41, 2}, true},
        {"CAM_Portal", game::crear_cam_portal, {12, 1, 4}, {12, 86}, {12, 44, 3}, {12, 48, 2}},
        {"CAM_Trufas", game::crear_cam_trufas, {12, 16, 2}, {12, 89}, {12, 63, 2}, {12, 66, 2}},
        {"CAM_Perlas", game::crear_cam_perlas, {21, 83, 3}, {21, 87}, {21, 89, 2}, {21, 92, 2}},
        {"CAM_Animas",
         game::crear_cam_animas,
         {21, 29, 7, 6},
         {21, 37},
         {21, 39, 3, 3},
         {21, 43, 4, 3}},
        {"CAM_Caramelos",
         game::crear_cam_caramelos,
         {12, 19, 3},
         {12, 90},
         {12, 69, 5},
         {12, 75, 2}},
        {"CAM_Lagrimas", game::crear_cam_lagrimas, {12, 23, 2}, {12, 91}, {12, 78, 2}, {12, 81, 2}},
    };
    for (const Lineas& c : cases) {
        for (double sel : {0, 1}) {
            // Renewed for each answer as well as for each offer, since the accept that comes first
            // uses up what the offer asks for.
            cumplir_todo();
            ASSERT_TRUE(talk(c.crear)) << c.scene;
            ASSERT_NE(scene(), nullptr) << c.scene;
            EXPECT_EQ(scene()->kind_name(), c.scene);
            // The book has no voice of its own, so all of its pages are expected from Dadad.
            const engine::InstanceId speaker = c.dadad_speaks ? game::kHablaChara : talker_->id();
            expect_lines(*bubble(), c.opening, speaker, std::string(c.scene) + " opening");
            close_bubbles();
            ASSERT_TRUE(run_until([&] { return rt().count<game::Elegir>() == 1; })) << c.scene;
            EXPECT_EQ(rt().find<game::Elegir>()->txt, line(c.question.file, c.question.line))
                << c.scene;
            // The steps of answer() are written out here because the question's text has to be
            // read before the menu is destroyed.
            rt().destroy(*rt().find<game::Elegir>());
            scene()->sel = sel;
            rt().perform_alarm(*scene(), OfferScene::kAnswer);
            ASSERT_NE(bubble(), nullptr) << c.scene;
            expect_lines(*bubble(), sel == 0 ? c.accept : c.decline, speaker,
                         std::string(c.scene) + (sel == 0 ? " accept" : " decline"));
            // Accepting starts walks, fights and travels; they must be over and the talker back in
            // place before the next offer opens.
            finish();
        }
    }
}

TEST_F(Offers, TheBraceletOfferNamesTheMedallionsOfTheNextLevel) {
    for (double level : {0, 2, 4}) {
        cumplir_todo();
        global.brazalete = level;
        // Exactly the price of the next level, which is the least the witch accepts: 5 at level 0
        // and 30 at level 4.
        global.extra = game::nv_brazalete(level);
        // Goes through int because the price is a double, and to_string would otherwise print
        // decimals.
        const std::string asked = std::to_string(int(game::nv_brazalete(level)));
        ASSERT_TRUE(talk(game::crear_cam_medallon)) << level;
        game::TXT* t = bubble();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->n, 4);
        EXPECT_EQ(t->txt[0], line(12, 6));
        std::string page3 = line(12, 8);
        page3.replace(page3.find("%0%"), 3, asked);
        EXPECT_EQ(t->txt[2], page3) << level;
        close_bubbles();
        ASSERT_TRUE(run_until([&] { return rt().count<game::Elegir>() == 1; }));
        std::string question = line(12, 87);
        question.replace(question.find("%0%"), 3, asked);
        EXPECT_EQ(rt().find<game::Elegir>()->txt, question) << level;
        // Declining leaves the level and the medallions alone, so each round asks about the level
        // it has set.
        answer(1);
        finish();
    }
}

TEST_F(Offers, ABraceletBoughtRaisesTheLevelTakesItsPriceAndShowsTheNewBracelet) {
    const int strip = rt().sprites().number_of("sp_brazalete");
    for (int level = 0; level <= 4; ++level) {
        cumplir_todo();
        global.brazalete = level;
        // Three more than the price, so that the remainder of 3 shows the price being subtracted
        // and the count not being set to zero.
        global.extra = game::nv_brazalete(level) + 3;
        ASSERT_TRUE(talk(game::crear_cam_medallon));
        answer(0);
        EXPECT_EQ(global.brazalete, level) << "the level rises at the reward";
        to_reward();
        const int n = level + 1;
        EXPECT_EQ(global.brazalete, n);
        EXPECT_EQ(global.extra, 3) << "level " << n << " costs what level " << level << " asked";
        EXPECT_TRUE(holds(n)) << "ACH_BRACELET_" << n;
        // The bracelets' achievements sit at indices 1 to 5, and the next one checks that a
        // purchase does not grant more than its own.
        EXPECT_FALSE(holds(n + 1));
        game::Aviso2* notice = rt().find<game::Aviso2>();
        ASSERT_NE(notice, nullptr) << n;
        // Filled with the data of the new level, so the notice must name the bracelet just gained
        // and not the one before it.
        game::TextoFields b;
        game::brazaletes(b, n);
        EXPECT_NE(notice->str.find(b._nombre_), std::string::npos) << notice->str;
        EXPECT_EQ(notice->sp, strip);
        // All the bracelets share one strip, and the level picks the frame.
        EXPECT_EQ(notice->sub, n);
        EXPECT_EQ(scene(), nullptr);
        finish();
    }
    // At level 5 the witch has nothing more to offer, whatever the medallions held.
    global.extra = 99;
    // The last round has left the bracelet at level 5, so 99 medallions do not help.
    EXPECT_FALSE(talk(game::crear_cam_medallon));
}

TEST_F(Offers, EachTollOpensItsGuardsPortalForFiveFeathersAndTheFifthBringsTheGuardiansRace) {
    const int walk = rt().sprites().number_of("sp_guardia_arriba");
    cumplir_todo();
    // Feathers for seven tolls and two over. They are set once, outside the loop, because the
    // portals and the feathers must add up from guard to guard: after the third toll 37 - 15 = 22
    // are left.
    global.objeto[17] = 7 * 5 + 2;
    for (int pid = 0; pid < 7; ++pid) {
        const int opened = pid + 1;
        talker_->pid = pid;
        talker_->y = kFy;
        talker_->speed = 0;
        talker_->solid = true;
        ASSERT_TRUE(talk(game::crear_cam_portal));
        ASSERT_NE(rt().find<game::CAM_Portal>(), nullptr);
        // The scene has to take over the talker's number, since that number decides which portal
        // the accept opens.
        EXPECT_EQ(rt().find<game::CAM_Portal>()->pid, pid);
        answer(0);
        EXPECT_EQ(global.portal[pid], 1) << "the portal opens at the answer";
        EXPECT_EQ(global.objeto[17], 7 * 5 + 2 - 5 * opened);
        // Counts open portals, not portal numbers: the race comes with the fifth toll, which here
        // is portal 4.
        EXPECT_EQ(global.mus_raza[7], opened >= 5 ? 1 : 0) << opened << " open";
        EXPECT_EQ(holds(21), opened >= 5) << opened << " open";
        to_reward();
        // Checked only once the reward step has run, unlike the fifth toll's achievement, which is
        // already held at the answer.
        EXPECT_EQ(holds(37), opened == 7) << opened << " open";
        EXPECT_EQ(rt().count<game::Aviso2>(), 0) << "no notice";
        EXPECT_EQ(talker_->sprite_index, walk);
        EXPECT_DOUBLE_EQ(talker_->image_speed, 0.15);
        // The guard must stop blocking the way, or the portal behind could not be reached.
        EXPECT_FALSE(talker_->solid);
        finish();
    }
    for (int pid = 0; pid < 7; ++pid) EXPECT_EQ(global.portal[pid], 1);
}

TEST_F(Offers, ThePaidGuardWalksUpAndControlComesBackSixtyFramesLater) {
    cumplir_todo();
    talker_->pid = 3;
    ASSERT_TRUE(talk(game::crear_cam_portal));
    answer(0);
    close_bubbles();
    // The walk starts at the reward step, which comes at a poll after the bubble has gone, so the
    // exact frame is not fixed.
    ASSERT_TRUE(run_until([&] { return rt().count<game::GuardiaAlPortal>() == 1; }, 40));
    const double y0 = talker_->y;
    frames(10);
    EXPECT_NEAR(talker_->y, y0 - 10, 1) << "one pixel a frame, straight up";
    EXPECT_DOUBLE_EQ(talker_->x, kFx);
    // With the ten frames already run this reaches frame 59 of 60: the walk is still in charge and
    // control still taken. The single frame after it must end the walk.
    frames(game::GuardiaAlPortal::kCamino - 11);
    EXPECT_EQ(rt().count<game::GuardiaAlPortal>(), 1);
    EXPECT_EQ(global.ok, 0);
    frames(1);
    EXPECT_EQ(rt().count<game::GuardiaAlPortal>(), 0) << "60 frames after the walk began";
    // The room controller hands control back as its display fades in.
    ASSERT_TRUE(run_until([] { return global.ok == 1; }, 10));
    // At one pixel a frame the guard should be about 60 higher; 55 leaves room for the frames
    // around the start.
    EXPECT_LT(talker_->y, y0 - 55) << "the guard walks on";
}

TEST_F(Offers, ADeclinedTollChangesNothing) {
    cumplir_todo();
    ASSERT_TRUE(talk(game::crear_cam_portal));
    answer(1);
    close_bubbles();
    // Long enough for a reward to have run if the decline had wrongly left one waiting.
    frames(OfferScene::kPoll + 1);
    EXPECT_EQ(global.objeto[17], 5);
    // The talker's number was never set here, so portal 0 is the one that an accept would have
    // opened.
    EXPECT_EQ(global.portal[0], 0);
    EXPECT_TRUE(talker_->solid);
    EXPECT_EQ(rt().count<game::GuardiaAlPortal>(), 0);
    EXPECT_EQ(global.ok, 1);
}

TEST_F(Offers, ACollectorTakesTheWholeCollectionSetsItsFlagAndLeaves) {
    struct Case {
        const char* what;
        Creador crear;
        int item;
        double held;
        int flag;
        engine::KindId leaving;
    };
    // Each collector is tried at the least accepted and with more. Both must end at 0, since the
    // whole stock is handed over: 50 truffles leave none, not 5.
    const std::vector<Case> cases{
        {"45 truffles", game::crear_cam_trufas, 16, 45, 141, game::ES_Trufo::static_kind()},
        {"50 truffles", game::crear_cam_trufas, 16, 50, 141, game::ES_Trufo::static_kind()},
        {"12 pearls", game::crear_cam_perlas, 19, 12, 230, game::ES_Chungo::static_kind()},
        {"50 pearls", game::crear_cam_perlas, 19, 50, 230, game::ES_Chungo::static_kind()},
        {"40 candies", game::crear_cam_caramelos, 15, 40, 144, game::ES_Caramelos::static_kind()},
        {"99 candies", game::crear_cam_caramelos, 15, 99, 144, game::ES_Caramelos::static_kind()},
    };
    for (const Case& c : cases) {
        cumplir_todo();
        // The row before may have set the same collector's flag, and without this the check below
        // would pass on the old value.
        global.puzzle[c.flag] = 0;
        global.objeto[c.item] = c.held;
        ASSERT_TRUE(talk(c.crear)) << c.what;
        answer(0);
        // An early hand-over would empty the count while the accept lines are still on screen.
        EXPECT_EQ(global.objeto[c.item], c.held) << c.what << ": taken at the reward";
        to_reward();
        EXPECT_EQ(global.objeto[c.item], 0) << c.what;
        EXPECT_EQ(global.puzzle[c.flag], 1) << c.what;
        EXPECT_EQ(rt().count(c.leaving), 1) << c.what;
        EXPECT_EQ(rt().count<game::Aviso2>(), 0) << c.what << ": no notice";
        EXPECT_EQ(scene(), nullptr) << c.what;
        // The leaving scene gives control back, and by then it must itself be gone, so the two
        // checks belong together.
        ASSERT_TRUE(run_until([] { return global.ok == 1; }, 60)) << c.what;
        EXPECT_EQ(rt().count(c.leaving), 0) << c.what;
        finish();
    }
}

TEST_F(Offers, TheCandyGirlLeavesTheTeleportPadOfPortalOne) {
    cumplir_todo();
    ASSERT_TRUE(talk(game::crear_cam_caramelos));
    answer(0);
    to_reward();
    ASSERT_TRUE(run_until([] { return global.ok == 1; }, 60));
    // The pad is made by the girl's leaving scene, so it can be looked for only after that has
    // ended.
    game::PortalP* pad = rt().find<game::PortalP>();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->x, 624);
    EXPECT_EQ(pad->y, 384);
    EXPECT_EQ(pad->origen, 1);
    EXPECT_EQ(pad->destino, 0);
}

TEST_F(Offers, ADeclinedCollectionKeepsEverything) {
    cumplir_todo();
    // Above the 45 needed, so the offer does open and the decline alone keeps the count.
    global.objeto[16] = 60;
    ASSERT_TRUE(talk(game::crear_cam_trufas));
    answer(1);
    close_bubbles();
    frames(OfferScene::kPoll + 1);
    EXPECT_EQ(global.objeto[16], 60);
    EXPECT_EQ(global.puzzle[141], 0);
    EXPECT_EQ(rt().count<game::ES_Trufo>(), 0);
    EXPECT_EQ(global.ok, 1);
}

TEST_F(Offers, EitherAnswerToTheSoulsKeeperClearsTheBarriersAndStartsTheFightWithIt) {
    for (double sel : {0, 1}) {
        cumplir_todo();
        // Started again in each round, because the answer before has stopped it.
        game::play_music(game::M_Hogar);
        ASSERT_TRUE(rt().audio().is_playing(game::M_Hogar));
        rt().create<game::NoEnemigo>(96, 96);
        rt().create<game::NoEnemigo>(144, 96);
        // An exit among the barriers, to show that the clearing goes by kind and does not sweep
        // away what stands near them.
        rt().create<game::CustomR>(0, 96);
        ASSERT_TRUE(talk(game::crear_cam_animas));
        answer(sel);
        EXPECT_FALSE(rt().audio().is_playing(game::M_Hogar)) << sel;
        EXPECT_EQ(rt().count<game::NoEnemigo>(), 0) << sel;
        EXPECT_EQ(rt().count<game::CustomR>(), 1) << sel << ": the exits stay";
        ASSERT_NE(bubble(), nullptr);
        EXPECT_EQ(bubble()->dok, 0) << sel << ": the world stays frozen for the fight";
        to_reward();
        game::ES_Animas* fight = rt().find<game::ES_Animas>();
        ASSERT_NE(fight, nullptr) << sel;
        // Either way there is a fight; the answer is only passed on to it, 0 for accept and 1 for
        // decline.
        EXPECT_EQ(fight->quitar, sel);
        EXPECT_EQ(global.objeto[20], 8) << "the souls go only when the fight is won";
        ASSERT_TRUE(run_until([] { return global.ok == 1; }, 10)) << sel;
        // The answer leaves the exit in place, so it is removed here to let the next round count
        // exactly one again.
        rt().destroy_kind(game::CustomR::static_kind());
        finish();
    }
}

TEST_F(Offers, ThePrincessGivesOneTearANeverOwnedCountCountingAsNone) {
    // The premise of the first pair: a new game holds -1, for never owned, and not 0.
    ASSERT_EQ(global.objeto[18], -1);
    game::ObjetoFields tear;
    game::bd_objetos(tear, 18);
    // Both -1 and 0 must end at 1, so the first tear is not swallowed in lifting the count to 0.
    // The last pair reaches the limit of 99.
    for (const auto& [before, after] : {std::pair{-1.0, 1.0}, {0.0, 1.0}, {98.0, 99.0}}) {
        cumplir_todo();
        global.objeto[18] = before;
        ASSERT_TRUE(talk(game::crear_cam_lagrimas)) << before;
        answer(0);
        to_reward();
        EXPECT_EQ(global.objeto[18], after) << before;
        game::Aviso2* notice = rt().find<game::Aviso2>();
        ASSERT_NE(notice, nullptr);
        EXPECT_NE(notice->str.find(tear._nombre_), std::string::npos) << notice->str;
        EXPECT_EQ(notice->sp, tear._spr_);
        EXPECT_EQ(notice->sub, 0);
        finish();
    }
    // Relies on the loop's last round having left 99; cumplir_todo must not be called in between,
    // as it would put 98 back.
    EXPECT_FALSE(talk(game::crear_cam_lagrimas)) << "with 99 she offers nothing";
}

TEST_F(Offers, ATravelStopsTheHouseMusicAtTheYesAndStartsItsSequenceWithoutEnding) {
    struct Case {
        Creador crear;
        engine::KindId travel;
    };
    for (const Case& c : {Case{game::crear_cam_sueno, game::FX_MSU::static_kind()},
                          Case{game::crear_ir_fin, game::FX_MSU2::static_kind()}}) {
        cumplir_todo();
        game::play_music(game::M_Hogar);
        ASSERT_TRUE(talk(c.crear));
        OfferScene* s = scene();
        // Kept as an id because the test asks later whether the scene is still there, without
        // touching it.
        const engine::InstanceId id = s->id();
        answer(0);
        EXPECT_FALSE(rt().audio().is_playing(game::M_Hogar));
        // Returns although the scene lives on, because it also accepts a reward alarm that is no
        // longer running.
        to_reward();
        EXPECT_EQ(rt().count(c.travel), 1);
        EXPECT_TRUE(rt().exists(id)) << "the room change ends the scene";
        EXPECT_EQ(rt().count<game::Aviso2>(), 0);
        ASSERT_TRUE(run_until([] { return global.ok == 1; }, 10));
        EXPECT_EQ(rt().count(c.travel), 0);
        // Also destroys the scene left waiting, so the next travel starts with no old scene that
        // scene() could find.
        finish();
    }
}

TEST_F(Offers, ADeclinedTravelKeepsTheMusicAndGoesNowhere) {
    cumplir_todo();
    game::play_music(game::M_Hogar);
    ASSERT_TRUE(talk(game::crear_cam_sueno));
    answer(1);
    // The music stops only with a yes, so a decline must leave it playing from before the talk.
    EXPECT_TRUE(rt().audio().is_playing(game::M_Hogar));
    EXPECT_EQ(scene(), nullptr);
    close_bubbles();
    frames(OfferScene::kPoll + 1);
    // Checked after a full polling interval, when a travel that was wrongly left waiting would
    // have begun.
    EXPECT_EQ(rt().count<game::FX_MSU>(), 0);
    EXPECT_EQ(global.ok, 1);
}

}  // namespace
