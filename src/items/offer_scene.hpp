// The offer scenes (the CAM_ objects): a talker's offer played out as one small invisible
// controller. It opens with the talker's lines, asks its question, plays the answer's lines and,
// on an accept, gives what was offered and shows it. Every member runs the same steps here and
// says through the hooks what differs: its lines, its question, what an accept does at once and
// what the reward step gives.
//
// Control: the scene holds it from its creation on (its creator has taken it) and hands it back
// only through what it leaves behind: the decline's bubble, or the reward notice.
#pragma once

#include <string>

#include "engine/core/runtime.hpp"
#include "families/escena.hpp"
#include "frame/elegir.hpp"

namespace game {

class TXT;

// A run of consecutive lines of one numbered dialogue file, each a page of a bubble. `dadad` is
// the page (counted from 1) that Dadad speaks, 0 when the talker speaks them all.
struct OfferLines {
    int file = 0, line = 0, n = 0;
    int dadad = 0;
};

// A member's row: its opening, accept and decline lines, and (for the members that ask with the
// two-option question) the question's line.
struct OfferRow {
    OfferLines opening, accept, decline;
    OfferLines question;
};

// What the reward notice shows: the name put in "itemgot" and the icon strip and frame.
struct OfferPrize {
    std::string name;
    int sprite = -1;
    double frame = 0;
};

class OfferScene : public Escena, public Preguntador {
    ENGINE_KIND(OfferScene, Escena)
  public:
    // Alarms.
    enum : int {
        kAsk = 0,     // once no bubble is left: the question
        kReward = 1,  // once the accept's bubble is gone: the reward step
        kAnswer = Elegir::kAskerAnswer,
    };
    static constexpr int kPoll = 30;  // frames between two looks for a bubble
    static constexpr const char* kItemGot = "itemgot";

    engine::InstanceId talker = engine::kNoone;  // who offers; speaks the pages not Dadad's

    void on_alarm(int n) override;
    // The pause stays shut while the scene's own chooser is up: its cancel keys include Escape,
    // the pause key. (The two-option question keeps it shut by itself.)
    bool blocks_pause() const override;

    // Step 1, run by crear_oferta right after the scene exists: the opening bubble, which leaves
    // the world frozen when it closes, and the first look for it 30 frames on.
    void open();

  protected:
    // --- hooks --------------------------------------------------------------------------------
    // The member's lines. Every member gives its own; the base's row is empty.
    virtual const OfferRow& row() const;
    virtual OfferLines opening_lines() const { return row().opening; }
    virtual OfferLines accept_lines() const { return row().accept; }
    virtual OfferLines decline_lines() const { return row().decline; }
    // The opening bubble is up (the member reads what its lines or its answer depend on).
    virtual void opened() {}
    // The question, asked with ctrl = this scene. Default: the two-option question, its text the
    // row's question line, options "yes" and "no".
    virtual void ask();
    // Whether `sel` means accept. Default: the two-option question's first option.
    virtual bool is_accept() const { return sel == 0; }
    // The answer has arrived, before its bubble is made.
    virtual void answered() {}
    // An accept may give what it offers. False: the accept's lines hand control back when they
    // close, nothing is done and the scene goes, as after a decline.
    virtual bool may_grant() const { return true; }
    // What an accept does at once, before the reward step.
    virtual void accepted() {}
    // The reward step. Default: the reward notice of prize().
    virtual void reward();
    virtual OfferPrize prize() const { return {}; }

    // --- shared steps -------------------------------------------------------------------------
    // A new bubble holding `lines`, each page spoken by the talker or Dadad.
    TXT& bubble(const OfferLines& lines);
    // The notice Aviso2: "itemgot" naming p, its icon; its defaults hand control back.
    void show_prize(const OfferPrize& p);

  private:
    void answer();
};

// A bubble at `where` holding `lines`, each page spoken by `speaker` but the one Dadad speaks.
// Its default hand-back gives control back when it closes.
TXT& offer_bubble(engine::Instance& where, const OfferLines& lines, engine::InstanceId speaker);

// Creates scene S for `talker`, at the talker's place, and opens it. The creator has stopped
// Dadad and taken control.
template <class S>
S& crear_oferta(engine::Instance& talker) {
    S& s = talker.rt().template create<S>(talker.x, talker.y);
    s.talker = talker.id();
    s.open();
    return s;
}

}  // namespace game
