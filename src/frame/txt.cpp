// The dialogue bubble: page layout (measure, re-wrap by words, place the bubble and the tail's
// range), the fades and the typewriter shared with the information box, the accept key and the
// hand-back when the last page goes.
#include "frame/txt.hpp"

#include <algorithm>
#include <cmath>

#include "families/npc.hpp"
#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "frame/border_text.hpp"
#include "frame/ctrl.hpp"
#include "frame/freeze.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "platform/buttons.hpp"
#include "platform/gamepad_maper.hpp"
#include "state/system.hpp"
#include "families/jugador.hpp"

namespace game {

ENGINE_REGISTER(TXT);

namespace {

constexpr int kTick = 3;  // frames per typed character
constexpr double kFadeStep = 0.05;
constexpr int S_Tecleo = 22, S_Cierra = 16, S_Pasa = 91;

// Where the line being built starts: after the last "#" that breaks a line ("\#" is a "#").
std::size_t line_start(const std::string& s) {
    for (std::size_t i = s.size(); i-- > 0;)
        if (s[i] == '#' && (i == 0 || s[i - 1] != '\\')) return i + 1;
    return 0;
}

// Length in bytes of the UTF-8 character that starts at s[i].
std::size_t char_length(std::string_view s, std::size_t i) {
    std::size_t n = 1;
    while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
    return n;
}

// Sets the canvas font for a measure and puts the caller's back afterwards.
class FontScope {
  public:
    FontScope(engine::Canvas& c, int font) : c_(c), old_(c.font()) { c_.set_font(font); }
    ~FontScope() { c_.set_font(old_); }
    FontScope(const FontScope&) = delete;
    FontScope& operator=(const FontScope&) = delete;

  private:
    engine::Canvas& c_;
    int old_;
};

}  // namespace

// Only the line being built is measured: measuring the whole result would, after one word too
// wide for any line, break before every later word.
std::string rewrap_words(const engine::Canvas& canvas, std::string_view page, double wi) {
    std::string out;
    std::size_t from = 0;
    while (from <= page.size()) {
        std::size_t to = page.find(' ', from);
        const bool last = to == std::string_view::npos;
        if (last) to = page.size();
        std::string piece(page.substr(from, to - from));
        if (!last) piece += ' ';
        const std::string line = out.substr(line_start(out));
        if (!line.empty() && canvas.string_width(line + piece) > wi) {
            while (!out.empty() && out.back() == ' ') out.pop_back();
            out += '#';
        }
        out += piece;
        from = to + 1;
    }
    return out;
}

// --- what the bubble and the information box share -------------------------------------------

int Bocadillo::pages() const {
    if (!(n >= 1)) return 1;  // also not-a-number
    return int(std::min<double>(std::floor(n), kMaxPages));
}

void Bocadillo::start_bubble() {
    check_gamepad(*this);
    get_buttons(*this);
    strok = prompt_text();
    f = int(global.trueFont2);
    const int vw = engine::rt().view().width;
    mitad = std::floor(vw / 2.0);
    wi = std::ceil(0.75 * vw);
    yplusj = os_type() == OsKind::Windows ? 1 : 0;
}

void Bocadillo::measure_page() {
    engine::Canvas& c = engine::rt().canvas();
    FontScope font(c, f);
    w = c.string_width_ext(page(), kLineSep, wi);
    h = c.string_height_ext(page(), kLineSep, wi);
}

void Bocadillo::lay_out_text() {
    engine::Canvas& c = engine::rt().canvas();
    FontScope font(c, f);
    page() = rewrap_words(c, page(), wi);
    w = c.string_width_ext(page(), kLineSep, wi);
    h = engine::round_even(c.string_height_ext(page(), kLineSep, wi));
    rapido = 0;
    char_ = 1;
}

bool Bocadillo::fade_in_step() {
    a += kFadeStep;
    if (a < 1 - engine::kEpsilon) {
        alarm[1] = 1;
        return false;
    }
    a = 1;
    acel = 1;
    alarm[4] = 1;
    return true;
}

bool Bocadillo::type_tick() {
    const std::string& p = page();
    if (str.size() >= p.size()) {
        acel = 0;
        ok = 1;
        return true;
    }
    if (rapido != 0) {
        str = p;
    } else {
        str += p.substr(str.size(), char_length(p, str.size()));
        char_ += 1;
    }
    play_FX(S_Tecleo);
    alarm[4] = kTick;
    return false;
}

bool Bocadillo::fade_out_step() {
    a -= kFadeStep;
    if (a > engine::kEpsilon) {
        alarm[2] = 1;
        return false;
    }
    a = 0;
    return true;
}

void Bocadillo::next_page_or_go() {
    m += 1;
    if (m < pages())
        alarm[0] = 1;
    else
        rt().destroy(*this);
}

bool Bocadillo::accept_page() {
    if (ok != 0) {
        ok = 0;
        alarm[2] = 1;
        return true;
    }
    if (acel != 0) rapido = 1;
    return false;
}

void Bocadillo::on_step() {
    if (!on_phone_os()) return;
    for (int p = 0; p < engine::Input::touch_points; ++p)
        if (rt().input().touch_pressed(p)) {
            rt().perform_key(*this, engine::key::z, true);
            return;
        }
}

void Bocadillo::draw_body() const {
    engine::Canvas& c = engine::rt().canvas();
    c.set_alpha(a);
    c.set_color(engine::rgba(255, 255, 255));
    const double half = std::floor(w / 2);
    c.draw_roundrect(mitad - half - 12, yp, mitad + half + 12, yp + h + 25, false);
}

void Bocadillo::draw_text_and_prompt() const {
    engine::Canvas& c = engine::rt().canvas();
    c.set_alpha(a);
    c.set_color(engine::rgba(0, 0, 0));
    c.set_halign(engine::HAlign::Left);
    c.set_valign(engine::VAlign::Top);
    c.set_font(f);
    c.draw_text_ext(mitad - std::floor(w / 2), yp + 12, str, kLineSep, wi);
    if (ok != 0) {
        c.set_font(int(global.trueFont2));
        draw_border(10, 450, strok);
    }
    c.set_alpha(1);
}

// --- the dialogue bubble ----------------------------------------------------------------------

TXT::TXT() {
    per.fill(kHablaNadie);
    xpress.fill(-1);
}

engine::Instance* TXT::speaker(int i) const {
    if (i < 0 || i >= kMaxPages) return nullptr;
    const engine::InstanceId p = per[std::size_t(i)];
    if (p == kHablaNadie) return nullptr;
    if (p == kHablaChara) return rt().find<Jugador>();
    if (p >= engine::kFirstPlacedId) return rt().get(p);
    const engine::KindId k = engine::kinds().find_number(int(p));
    return k >= 0 ? rt().first(k) : nullptr;
}

void TXT::on_create() {
    global.ok = 0;
    if (CTRL* ctrl = rt().find<CTRL>()) ctrl->alarm[3] = 1;
    start_bubble();
    desactivar(*this);
    alarm[0] = 1;
}

void TXT::on_alarm(int n) {
    switch (n) {
        case 0:
            lay_out_page();
            break;
        case 1:
            if (fade_in_step()) end_fade_in();
            break;
        case 4: type_tick(); break;
        case 2:
            if (fade_out_step()) end_fade_out();
            break;
        default:
            break;
    }
}

void TXT::lay_out_page() {
    m = std::clamp(m, 0.0, double(pages() - 1));
    str.clear();
    // The place and the tail's range come from the page as written; the re-wrap, which may
    // break a line earlier, comes after them (a speaker's bubble follows the new height when
    // it is drawn, the narrator's keeps its place).
    measure_page();
    const engine::Instance* sp = speaker();
    const Jugador* hero = rt().find<Jugador>();
    factormov = 0;
    if (sp && sp->is<Jugador>()) {
        const double hx = sp->x;
        if (const engine::Instance* near = rt().nearest(hx, sp->y + 13, npc::static_kind()))
            factormov = hx > near->x ? 32 : -32;
        else
            factormov = hx - rt().view().x < mitad ? 32 : -32;
    } else if (sp && hero) {
        factormov = hero->x > sp->x ? -32 : 32;
    }
    limitw1 = std::max(mitad - (w / 2 - 48), 0.0);
    limitw2 = mitad + std::max(w / 2 - 48, 0.0);
    yp = sp ? engine::round_even(sp->y - rt().view().y - 96 - h)
            : engine::round_even((200 - h) * 5 / 12);
    yp = std::max(yp, 12.0);
    alarm[1] = 1;
    lay_out_text();
}

// Speakers named by object number whose object descends from object 510.
void TXT::set_talking_frame(int page, double sub) const {
    if (page < 0 || page >= pages()) return;
    const engine::InstanceId p = per[std::size_t(page)];
    if (p == kHablaNadie || p == kHablaChara || p >= engine::kFirstPlacedId) return;
    const engine::KindId k = engine::kinds().find_number(int(p));
    if (k < 0 || !engine::kinds().is_a(k, npcHabla::static_kind())) return;
    rt().each(k, [sub](engine::Instance& i) { i.image_index = sub; });
}

void TXT::end_fade_in() {
    set_talking_frame(int(m), 1);
    const int face = xpress[std::size_t(m)];
    if (face != -1)
        if (Jugador* hero = rt().find<Jugador>()) hero->sprite_index = face;
}

void TXT::end_fade_out() {
    const int i = int(m);
    if (i + 1 >= pages() || per[std::size_t(i + 1)] != per[std::size_t(i)]) set_talking_frame(i, 0);
    next_page_or_go();
}

void TXT::on_key_press(int key) {
    if (key == engine::key::z) accept();
}

void TXT::accept() {
    if (!accept_page()) return;
    if (last_page() && dok == 1) {
        play_FX(S_Cierra);
        if (CTRL* ctrl = rt().find<CTRL>()) {
            ctrl->dok = 0;
            ctrl->alarm[2] = 1;
        }
    } else {
        play_FX(S_Pasa);
    }
}

void TXT::follow_speaker() {
    const engine::Instance* sp = speaker();
    tail = false;
    if (!sp) {
        xtri = mitad;
        return;
    }
    const double sx = sp->x - rt().view().x, sy = sp->y - rt().view().y;
    yp = std::max(24.0, engine::round_even(sy - 96 - h));
    xtri = std::min(std::max(sx + factormov, limitw1), limitw2);
    tail = sy - 2 > yp + h + 25;
    factormov2 = xtri == limitw2 ? 0 : 12 * engine::sign(sx - xtri);
}

void TXT::on_draw_overlay() {
    follow_speaker();
    draw_body();
    if (const engine::Instance* sp = speaker(); sp && tail) {
        const double sx = sp->x - rt().view().x, sy = sp->y - rt().view().y;
        const double base = yp + h + 24 + yplusj;
        rt().canvas().draw_triangle(xtri - 16, base, xtri + 16, base, sx - factormov2, sy - 29,
                                    false);
    }
    draw_text_and_prompt();
}

void TXT::on_destroy() {
    if (dok == 1) {
        global.ok = 1;
        activar(*this);
    } else if (actv == 1) {
        activar(*this);
    }
    if (Jugador* hero = rt().find<Jugador>()) {
        hero->vert = 0;
        hero->hor = 0;
    }
}

}  // namespace game
