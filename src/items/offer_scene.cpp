// The steps every offer scene shares: the opening bubble, the question once no bubble is left,
// the answer's bubble, and the reward step once that bubble is gone.
#include "items/offer_scene.hpp"

#include <algorithm>

#include "frame/aviso.hpp"
#include "frame/txt.hpp"
#include "items/chooser.hpp"
#include "state/texts.hpp"

namespace game {

// Runs an offer as a chain of alarms, each step setting up the next. The opening bubble is polled
// until it has gone, then the question is asked, and its answer comes back as the kAnswer alarm.
// An accept that may give something polls again for its own bubble before the reward, and any
// other answer ends the scene at once. Between steps the scene remembers its place only through
// its pending alarm, so a member that overrides a step must keep that chain going.
ENGINE_REGISTER(OfferScene);

namespace {

// Any bubble counts, not just the scene's own, so another one on screen also holds the next step
// back.
bool bubble_up(const engine::Runtime& rt) { return rt.exists_kind(TXT::static_kind()); }

std::string with_name(std::string text, const std::string& name) {
    if (const auto at = text.find("%0%"); at != std::string::npos) text.replace(at, 3, name);
    return text;
}

}  // namespace

void OfferScene::open() {
    TXT& t = bubble(opening_lines());
    // With its default hand-back, the bubble would return control on closing, up to 30 frames
    // before the question appears.
    t.dok = 0;
    alarm[kAsk] = kPoll;
    opened();
}

void OfferScene::on_alarm(int n) {
    switch (n) {
        case kAsk:
            if (bubble_up(rt()))
                alarm[kAsk] = kPoll;
            else
                ask();
            break;
        case kAnswer:
            answer();
            break;
        case kReward:
            if (bubble_up(rt())) {
                alarm[kReward] = kPoll;
                break;
            }
            // The reward runs before the scene is destroyed because it uses the scene's place and
            // talker.
            reward();
            rt().destroy(*this);
            break;
        default:
            break;
    }
}

// answered() runs first, so a member can still change what is_accept() and the line hooks see. An
// accept that may not give anything still plays the accept lines, but keeps the default hand-back
// and ends like a decline.
void OfferScene::answer() {
    answered();
    const bool yes = is_accept();
    TXT& t = bubble(yes ? accept_lines() : decline_lines());
    if (yes && may_grant()) {
        t.dok = 0;
        accepted();
        alarm[kReward] = kPoll;
        return;
    }
    // The bubble's own hand-back (dok 1) gives control back when it closes.
    rt().destroy(*this);
}

// Only a chooser whose ctrl is this scene counts; one opened by something else does not block the
// pause here.
bool OfferScene::blocks_pause() const {
    bool asking = false;
    rt().with<Chooser>([&](Chooser& c) { asking = asking || c.ctrl == id(); });
    return asking;
}

void OfferScene::ask() {
    Elegir& q = rt().create<Elegir>(x, y);
    q.ctrl = id();
    DialogCursor cur;
    set_cartel(cur, q.txt, row().question.file, row().question.line);
    q.op1 = systext_get("yes");
    q.op2 = systext_get("no");
}

// The static row keeps the returned reference valid after the call.
const OfferRow& OfferScene::row() const {
    static const OfferRow kNone{};
    return kNone;
}

void OfferScene::reward() { show_prize(prize()); }

TXT& OfferScene::bubble(const OfferLines& lines) { return offer_bubble(*this, lines, talker); }

TXT& offer_bubble(engine::Instance& where, const OfferLines& lines, engine::InstanceId speaker) {
    TXT& t = where.rt().create<TXT>(where.x, where.y);
    // At least one page is made even for a run of 0 lines, and a run longer than kMaxPages is cut.
    const int pages = std::clamp(lines.n, 1, kMaxPages);
    t.n = pages;
    DialogCursor cur;
    dialog_init(cur, lines.file, lines.line);
    for (int i = 0; i < pages; ++i) {
        t.txt[std::size_t(i)] = dialog_get(cur);
        // dadad counts from 1 and i from 0: a dadad of 3 matches i = 2, and 0 matches no page.
        t.per[std::size_t(i)] = i + 1 == lines.dadad ? kHablaChara : speaker;
    }
    dialog_close(cur);
    return t;
}

void OfferScene::show_prize(const OfferPrize& p) {
    Aviso2& notice = rt().create<Aviso2>(x, y);
    notice.str = with_name(systext_get(kItemGot), p.name);
    notice.sp = p.sprite;
    notice.sub = p.frame;
}

}  // namespace game
