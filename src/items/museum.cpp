// The exhibits and signs: their set-up from the collection tables and the bosses' flags, and what
// reading them says.
#include "items/museum.hpp"

#include <array>
#include <string>

#include "engine/core/collision.hpp"
#include "engine/core/runtime.hpp"
#include "engine/input/keys.hpp"
#include "frame/aviso.hpp"
#include "frame/txt.hpp"
#include "items/grants.hpp"
#include "player/chara0.hpp"
#include "state/global.hpp"
#include "state/grant_fields.hpp"
#include "state/texts.hpp"
#include "world/examine.hpp"
#include "world/placed_sprite.hpp"

namespace game {

// Picks the frame each museum stand shows and answers the action key in front of it with a bubble
// of text. The check functions turn the collection tables and the boss flags into an image_index,
// and an exhibit's reading later works from that frame alone, so the frame is both picture and
// number. A key press goes through readable, turn and read in that order, under the control flag
// global.ok. The signs keep the same key handling but turn her their own way and have their own
// readings. museo_medallon stands apart from all this and only gives its prize.
ENGINE_REGISTER(MuseoFijo);
ENGINE_REGISTER(MuseoExpuesto);
ENGINE_REGISTER(MuseoMons);
ENGINE_REGISTER(MuseoKinds);
ENGINE_REGISTER(MuseoBosses);
ENGINE_REGISTER(MuseoCartel);
ENGINE_REGISTER(MuseoMonsIn);
ENGINE_REGISTER(MuseoHistory);

namespace {

constexpr int kSpriteMedallon = 250;
constexpr double kFeet = 10;  // her y + this is tested against a square's rows

constexpr int kSignPage = 25, kCountsLine = 1, kHistoryLine = 5;

void show_exhibit(engine::Instance& i, int n, bool recorded) { i.image_index = recorded ? n : 0; }

// Replaces the first "%0%" only. A text without one comes back unchanged.
std::string with_count(std::string text, int n) {
    if (const auto at = text.find("%0%"); at != std::string::npos)
        text.replace(at, 3, std::to_string(n));
    return text;
}

// Page i of the list goes to txt[i] and its speaker to per[i], so the list must fit both arrays.
// The callers here pass one page or three.
TXT& bubble_of(engine::Instance& at, std::initializer_list<std::string> pages,
               engine::InstanceId speaker) {
    TXT& t = at.rt().create<TXT>(at.x, at.y);
    t.n = int(pages.size());
    std::size_t i = 0;
    for (const std::string& page : pages) {
        t.txt[i] = page;
        t.per[i] = speaker;
        ++i;
    }
    return t;
}

// Opens and closes a cursor of its own for each call, so consecutive lines are better read through
// one shared cursor, as the plaques do.
std::string line_of(int page, int line) {
    DialogCursor cur;
    dialog_init(cur, page, line);
    std::string s = dialog_get(cur);
    dialog_close(cur);
    return s;
}

}  // namespace

// --- the reading rule -------------------------------------------------------------------------

void MuseoFijo::on_create() { image_speed = 0; }

// Being near is not enough: she must also stand over the columns or, where rows count, the rows,
// so a spot diagonally off a corner is refused. The distance must be strictly below reach(), so a
// gap of exactly 8 fails for an exhibit. For a stand at x 100 with span 48, her x may run from 100
// to 148, both ends included.
bool MuseoFijo::readable(const Chara0& p) const {
    const engine::Box mine = rt().box_of(p);
    const engine::Box square = engine::rect_box(x, y, x + span(), y + span());
    if (!mine.valid || engine::box_distance(mine, square) >= reach()) return false;
    const double feet = p.y + kFeet;
    const bool column = p.x >= x && p.x <= x + span();
    const bool row = feet >= y && feet <= y + span();
    return column || (rows_count() && row);
}

// global.ok drops to 0 before the bubble is made, so when two stands are in reach the first one to
// handle the key takes it and the second returns at the top. Each early return leaves her and the
// flag untouched.
void MuseoFijo::on_key_press(int key) {
    if (key != engine::key::z || global.ok != 1) return;
    Chara0* p = rt().find<Chara0>();
    if (!p || !readable(*p)) return;
    detener_chara(*p);
    turn(*p);
    global.ok = 0;
    read(*p);
}

// The sideways tests come first, so she faces up or down only when her x lies within the columns.
// If her feet are also within the rows, no test holds and she keeps her facing.
void MuseoFijo::turn(Chara0& p) const {
    const double feet = p.y + kFeet;
    if (p.x < x)
        p.face_right();
    else if (p.x > x + span())
        p.face_left();
    else if (feet > y + span())
        p.face_up();
    else if (feet < y)
        p.face_down();
}

void MuseoCartel::turn(Chara0& p) const { p.face_up(); }

// --- the exhibits -----------------------------------------------------------------------------

void MuseoExpuesto::read(Chara0&) {
    const int n = int(image_index);
    if (n <= 0) {
        bubble_of(*this, {line_of(kVacioPage, kVacioLine)}, kHablaChara);
        return;
    }
    PlacaFields f;
    plaque(f, n);
    std::string title = systext_get(kPlaca);
    if (const auto at = title.find("%0%"); at != std::string::npos)
        title.replace(at, 3, systext_get(name_key() + std::to_string(n - 1)));
    DialogCursor cur;
    dialog_init(cur, int(f.mu_page_), int(f.mu_index_));
    const std::string first = dialog_get(cur);
    const std::string second = dialog_get(cur);
    dialog_close(cur);
    bubble_of(*this, {title, first, second}, kHablaChara);
}

// The parent's on_create stops the animation. Without that call the frame could advance, and with
// it the exhibit's number.
void MuseoMons::on_create() {
    Parent::on_create();
    show_sprite_if_any(*this, "sp_museo_mons");
}

void MuseoKinds::on_create() {
    Parent::on_create();
    show_sprite_if_any(*this, "sp_museo_razas");
}

void MuseoBosses::on_create() {
    Parent::on_create();
    show_sprite_if_any(*this, "sp_museo_bosses");
}

// n counts from 1, so exhibit 1 reads cell 0. It must stay within the table, as no range is tested
// here.
void check_museo_minimons(engine::Instance& i, int n) {
    show_exhibit(i, n, global.mus_monster[n - 1] != 0);
}

void check_museo_raza(engine::Instance& i, int n) {
    show_exhibit(i, n, global.mus_raza[n - 1] != 0);
}

// The range is tested before the flag table is indexed, so a number outside 1 to 10 shows the
// empty stand. Boss 1 reads puzzle flag 15 and boss 10 reads flag 251.
void check_museo_bosses(engine::Instance& i, int n) {
    const bool known = n >= 1 && n <= kMuseoBosses;
    show_exhibit(i, n, known && global.puzzle[kMuseoBossFlag[std::size_t(n - 1)]] != 0);
}

// --- the signs --------------------------------------------------------------------------------

void MuseoMonsIn::on_create() {
    Parent::on_create();
    show_sprite_if_any(*this, "sp_museo_cartel");
}

// The three lines come from one cursor, so the order of the dialog_get calls decides which count
// goes into which line. The counts are taken at each reading.
void MuseoMonsIn::read(Chara0&) {
    DialogCursor cur;
    dialog_init(cur, kSignPage, kCountsLine);
    const std::string first = dialog_get(cur);
    const std::string kinds = with_count(dialog_get(cur), get_n_mus_monsters());
    const std::string bosses = with_count(dialog_get(cur), get_n_mus_bosses());
    dialog_close(cur);
    bubble_of(*this, {first, kinds, bosses}, kHablaNadie);
}

void MuseoHistory::on_create() {
    Parent::on_create();
    show_sprite_if_any(*this, "sp_museo_historia");
}

void MuseoHistory::read(Chara0&) {
    bubble_of(*this, {line_of(kSignPage, kHistoryLine)}, kHablaNadie);
}

// --- the Derry's medallion --------------------------------------------------------------------

void museo_medallon(engine::Instance& giver) {
    Aviso2& notice = giver.rt().create<Aviso2>(giver.x, giver.y);
    std::string text = systext_get("itemgot");
    if (const auto at = text.find("%0%"); at != std::string::npos)
        text.replace(at, 3, itemtext_get("medallion"));
    notice.str = text;
    notice.sp = kSpriteMedallon;
    notice.sub = 0;
    // medallon_sumar describes its gift in the caller's fields. The notice above already has its
    // text, so g is dropped unread.
    GrantFields g;
    medallon_sumar(g);
}

}  // namespace game
