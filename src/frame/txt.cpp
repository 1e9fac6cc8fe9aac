// The dialogue bubble: page layout (measure, re-wrap by words, place the bubble and the tail's
// range), the typewriter shared with the information box, the accept key and the hand-back when
// the last page goes.
#include "frame/txt.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/draw_state.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "families/jugador.hpp"
#include "families/npc.hpp"
#include "frame/freeze.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"
#include "state/system.hpp"

namespace game {

ENGINE_REGISTER(Bocadillo);
ENGINE_REGISTER(TXT);

namespace {

constexpr int kTick = 3;  // frames per typed character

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
        // The space after the line's last word stays before the break: the bubble's width is
        // measured with it.
        if (!line.empty() && canvas.string_width(line + piece) > wi) out += '#';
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

void Bocadillo::on_create() {
    Parent::on_create();
    yplusj = os_type() == OsKind::Windows ? 1 : 0;
    alarm[kLayOut] = 1;
}

void Bocadillo::on_alarm(int n) {
    switch (n) {
        case kLayOut:
            lay_out_page();
            break;
        case kTypewriter:
            if (type_tick()) page_typed();
            break;
        default:
            Parent::on_alarm(n);
            break;
    }
}

// The place and the tail's range come from the page as written; the re-wrap, which may break a
// line earlier, comes after them (a speaker's bubble follows the new height when it is drawn,
// the narrator's keeps its place).
void Bocadillo::lay_out_page() {
    m = std::clamp(m, 0.0, double(pages() - 1));
    str.clear();
    measure_page();
    place_page();
    start_fade_in();
    lay_out_text();
}

void Bocadillo::measure_page() {
    engine::Canvas& c = engine::rt().canvas();
    engine::DrawStateGuard keep(c);
    c.set_font(f);
    w = c.string_width_ext(page(), kLineSep, wi);
    h = c.string_height_ext(page(), kLineSep, wi);
}

void Bocadillo::lay_out_text() {
    engine::Canvas& c = engine::rt().canvas();
    engine::DrawStateGuard keep(c);
    c.set_font(f);
    page() = rewrap_words(c, page(), wi);
    w = c.string_width_ext(page(), kLineSep, wi);
    h = engine::round_even(c.string_height_ext(page(), kLineSep, wi));
    rapido = 0;
    char_ = 1;
}

void Bocadillo::shown() {
    acel = 1;
    alarm[kTypewriter] = 1;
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
    play_FX(S_Tecla);
    alarm[kTypewriter] = kTick;
    return false;
}

void Bocadillo::hidden() {
    m += 1;
    if (m < pages())
        alarm[kLayOut] = 1;
    else
        Parent::hidden();
}

void Bocadillo::on_key_press(int key) {
    if (key == engine::key::z && ok == 0 && acel != 0) rapido = 1;
    Parent::on_key_press(key);
}

void Bocadillo::on_step() {
    if (!on_phone_os()) return;
    for (int p = 0; p < engine::Input::touch_points; ++p)
        if (rt().input().touch_pressed(p)) {
            rt().perform_key(*this, engine::key::z, true);
            return;
        }
}

void Bocadillo::draw_text_and_prompt() const {
    engine::Canvas& c = engine::rt().canvas();
    c.set_alpha(a);
    c.set_color(engine::rgba(0, 0, 0));
    c.set_halign(engine::HAlign::Left);
    c.set_valign(engine::VAlign::Top);
    c.set_font(f);
    c.draw_text_ext(mitad - std::floor(w / 2), yp + 12, str, kLineSep, wi);
    draw_prompt();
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

void TXT::place_page() {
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

void TXT::shown() {
    Parent::shown();
    set_talking_frame(int(m), 1);
    const int face = xpress[std::size_t(m)];
    if (face != -1)
        if (Jugador* hero = rt().find<Jugador>()) hero->sprite_index = face;
}

void TXT::hidden() {
    const int i = int(m);
    if (i + 1 >= pages() || per[std::size_t(i + 1)] != per[std::size_t(i)]) set_talking_frame(i, 0);
    Parent::hidden();
}

int TXT::closing_sound() const { return closes_dialogue() ? S_Aceptar : S_Pagina; }

// The display fades back in at once; control and the thaw wait for the bubble to go.
void TXT::closing() {
    if (closes_dialogue()) display_back(false);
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
