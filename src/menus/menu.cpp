// The in-game menu's life: opening over the frozen world, the tab slides, the selection moves of
// the two grids, equipping and drinking, the info box, the taps of a phone, and the closing
// that hands control back once the fade-out is over.
//
// Map tab: the mode is fixed at opening from CTRL.mostrar_llaves. With no room count recorded
// for the current floor, or no floor recorded yet, the tab shows the world map.
#include "menus/menu.hpp"

#include <cmath>

#include "engine/audio/audio.hpp"
#include "engine/core/runtime.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "frame/camera.hpp"
#include "frame/ctrl.hpp"
#include "platform/device_kind.hpp"
#include "platform/gamepad_maper.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/texts.hpp"

namespace game {

// Runs the menu as a small state machine: on_step() counts pasos_ down through the current fase_
// and moves to the next one at zero. Input counts only while ok is 1, which is set when the
// opening or a tab slide ends and cleared as soon as a slide, the info box or the closing begins.
// Keys, pad events and taps end in the same few actions, which read the copies of names and counts
// made at creation. A drunk potion is only noted in accion; its effect waits for closed(), after
// the fade-out.
ENGINE_REGISTER(Menu);

namespace {

constexpr int kFadeFrames = 20;   // the opening and the closing, 0.05 a frame
constexpr int kSlideFrames = 10;  // each half of a tab change, 0.1 a frame
constexpr double kSlideStep = 4;  // pixels a frame
constexpr int kLockFrames = 10;   // the arrow lock lets go by itself after this
constexpr int kFirstBlink = 50, kBlinkFrames = 30;
constexpr double kMusicDuck = 0.3;
constexpr int kMusicFadeMs = 500;
// Must differ from -1, which is the selection value for nothing selected.
constexpr int kNoMove = -2;

// Selection moves, indexed by the selection + 1 (index 0: nothing selected).
// clang-format off
constexpr std::array<int, 14> kRight01{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, kNoMove};
// Left and right run on across rows: left from cell 5 reads index 6 and gives 4. Only cell 0 has
// nowhere to go, and with nothing selected left enters at the end of the top row.
constexpr std::array<int, 14> kLeft01{4, kNoMove, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
// The bottom row has three cells for five columns, so cells 7, 8 and 9 all go down to 12.
constexpr std::array<int, 14> kDown01{0, 5, 6, 7, 8, 9, 10, 11, 12, 12, 12,
                                      kNoMove, kNoMove, kNoMove};
// Not the exact reverse of down: 12 goes up to 7, even when the selection came from 8 or 9.
constexpr std::array<int, 14> kUp01{10, kNoMove, kNoMove, kNoMove, kNoMove, kNoMove,
                                    0, 1, 2, 3, 4, 5, 6, 7};
constexpr std::array<int, 12> kRight23{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, kNoMove};
constexpr std::array<int, 12> kLeft23{3, kNoMove, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
// Rows of four over a bottom row of three: cells 6 and 7 both go down to 10, and 10 goes up to 6.
constexpr std::array<int, 12> kDown23{0, 4, 5, 6, 7, 8, 9, 10, 10, kNoMove, kNoMove, kNoMove};
constexpr std::array<int, 12> kUp23{8, kNoMove, kNoMove, kNoMove, kNoMove, 0, 1, 2, 3, 4, 5, 6};
// clang-format on

template <std::size_t N>
int lookup(const std::array<int, N>& table, int sel) {
    const int i = sel + 1;
    // A selection outside the table gives kNoMove instead of a read past its end.
    return i >= 0 && i < int(N) ? table[std::size_t(i)] : kNoMove;
}

bool first_of_row(int tab, int sel) {
    return tab <= 1 ? (sel == 0 || sel == 5 || sel == 10) : (sel == 0 || sel == 4 || sel == 8);
}
bool last_of_row(int tab, int sel) {
    return tab <= 1 ? (sel == 4 || sel == 9 || sel == 12) : (sel == 3 || sel == 7 || sel == 10);
}
bool is_arrow(int key) {
    using namespace engine::key;
    return key == left || key == right || key == up || key == down;
}

void music_gain(double gain) {
    engine::rt().audio().set_group_gain(engine::SoundGroup::Music, gain, kMusicFadeMs);
}

bool inside(double px, double py, double l, double t, double r, double b) {
    return px > l && px < r && py > t && py < b;
}

}  // namespace

// Cells 4 and 9 end the two rows of five with objects 21 and 22, which shifts the numbers after
// them: cell 5 is object 4, cell 10 is object 8, cell 13 is object 11. Use this mapping wherever a
// cell has to index global.objeto.
int objeto_de_celda(int cell) {
    if (cell >= 0 && cell <= 3) return cell;
    if (cell == 4) return 21;
    if (cell >= 5 && cell <= 8) return cell - 1;
    if (cell == 9) return 22;
    if (cell >= 10 && cell < kObjetoCount) return cell - 2;
    return -1;
}

int mover_seleccion(int tab, int sel, int key) {
    using namespace engine::key;
    if (tab <= 1) {
        if (key == right) return lookup(kRight01, sel);
        if (key == left) return lookup(kLeft01, sel);
        if (key == down) return lookup(kDown01, sel);
        if (key == up) return lookup(kUp01, sel);
    } else if (tab <= 3) {
        if (key == right) return lookup(kRight23, sel);
        if (key == left) return lookup(kLeft23, sel);
        if (key == down) return lookup(kDown23, sel);
        if (key == up) return lookup(kUp23, sel);
    }
    return kNoMove;
}

// The x is relative to the menu's own x, which tap() adds; the y is absolute. Cell 7 of tab 0 lies
// at 84 + 78 * 2 = 240 and 198 + 72 = 270.
Punto centro_celda(int tab, int c) {
    if (tab <= 1) {
        if (c < 10) return {84.0 + 78 * (c % 5), 198.0 + 72 * (c / 5)};
        return {84.0 + 67 * (c - 10), 364};
    }
    if (c < 8) return {86.0 + 103 * (c % 4), 198.0 + 72 * (c / 4)};
    return {86.0 + 67 * (c - 8), 364};
}

int celdas_de(int tab) { return tab <= 1 ? 13 : tab <= 3 ? 11 : 0; }

void Menu::on_create() {
    ok = 0;
    alarm[kBlink] = kFirstBlink;
    music_gain(kMusicDuck * global.bgvolume);
    CTRL* ctrl = rt().find<CTRL>();
    mapa.open(ctrl ? ctrl->mostrar_llaves : -1);
    str_use = systext_get("use");
    str_info = systext_get("info");
    str_equip = systext_get("equip");
    str_details = systext_get("details");
    // Works although ok is still 0, because on_user() handles this event before its ok test.
    on_user(kKeyNames);
    xx_o = {global.ataque_s[0], global.ataque_s[1]};
    desactiva_chara(chara);
    res_view();
    // Centres a 480-pixel-wide menu: a view 640 wide gives 80. xp stays as the resting place that
    // the tab slides start from and return to.
    x = xp = xtre = std::round(rt().view().width / 2) - 240;
    play_FX(S_Menu);
    if (ctrl) ctrl->alarm[CTRL::kDisplayOut] = 1;
    fill_cells();
    fill_texts();
    pestana = 0;
    sel = -1;
    a = b = 0;
    cab = {systext_get("inventory"), systext_get("specialitems"), systext_get("bookpages"),
           systext_get("oneiric"), systext_get("orvanemap")};
    desc = cab[0];
    boton = dvs_is_mobile_new();
    fase_ = Fase::Entrada;
    pasos_ = kFadeFrames;
    // closed() undoes this with activar(), as it undoes desactiva_chara() above.
    desactivar(*this);
}

void Menu::fill_cells() {
    for (int c = 0; c < kObjetoCount; ++c) {
        CeldaObjeto& cell = celdas[std::size_t(c)];
        cell.origo = objeto_de_celda(c);
        ObjetoFields f;
        bd_objetos(f, cell.origo);
        // A copy taken at opening. closed() lowers global.objeto and not this count, which is
        // enough because the menu is destroyed right after.
        cell.canti = global.objeto[cell.origo];
        cell.nom = f._nombre_;
        cell.descripcion = f._desc_;
        cell.maxo = f._max_;
        cell.scr = f._scr_;
        cell.sp = f._spr_;
    }
}

void Menu::fill_texts() {
    TextoFields t;
    for (int n = 0; n < kOniricoCount; ++n) {
        ob_oniricos(t, n);
        o_nombre[std::size_t(n)] = t._nombre_;
        o_desc[std::size_t(n)] = t._desc_;
    }
    if (brazaletes(t, global.brazalete)) {
        carta_nombre = t._nombre_;
        carta_desc = t._desc_;
    }
    extra_nombre = itemtext_get("medallion");
    extra_desc = itemtext_get("medallion_desc");
    // The first test keeps -1, meaning none, from being looked up.
    if (global.cambios > -1 && bd_cambios(t, global.cambios)) {
        cambio_nombre = t._nombre_;
        cambio_desc = t._desc_;
    }
    for (std::size_t i = 0; i < str_book.size(); ++i) {
        // Page 0 takes its title from "chapter0" and its two texts from "chapter0a" and
        // "chapter0b".
        const std::string key = "chapter" + std::to_string(i);
        str_book[i] = itemtext_get(key);
        desc_book[i] = {itemtext_get(key + "a"), itemtext_get(key + "b")};
    }
}

void Menu::visit_fields(engine::FieldVisitor& v) {
    v.field("pestana", pestana);
    v.field("sel", sel);
    v.field("ok", ok);
    v.field("a", a);
    v.field("b", b);
    v.field("accion", accion);
    v.field("presstk", presstk);
    v.field("boton", boton);
    v.field("desc", desc);
}

void Menu::on_step() {
    read_keyboard_events();
    switch (fase_) {
        case Fase::Entrada:
            // The countdown happens inside the expression: the first frame gives 1/20 = 0.05 and
            // the twentieth exactly 1, when input opens.
            a = b = double(kFadeFrames - --pasos_) / kFadeFrames;
            if (pasos_ == 0) {
                fase_ = Fase::Abierto;
                ok = 1;
            }
            break;
        case Fase::SaleTab:
            x += kSlideStep * dir;
            b = double(--pasos_) / kSlideFrames;
            if (pasos_ == 0) {
                // Adding kMenuTabs keeps the fmod argument from going negative: tab 0 with dir +1
                // becomes kMenuTabs - 1, the last tab.
                pestana = std::fmod(pestana - dir + kMenuTabs, kMenuTabs);
                desc = cab[std::size_t(pestana)];
                // Mirrors the offset around xp. After ten frames of 4 pixels the old tab stands 40
                // to one side; the new one starts 40 to the other and keeps moving the same way
                // until it reaches xp.
                x = xp - (x - xp);
                fase_ = Fase::EntraTab;
                pasos_ = kSlideFrames;
            }
            break;
        case Fase::EntraTab:
            x += kSlideStep * dir;
            b = double(kSlideFrames - --pasos_) / kSlideFrames;
            if (pasos_ == 0) {
                x = xp;
                fase_ = Fase::Abierto;
                ok = 1;
            }
            break;
        case Fase::Cierre:
            a = b = double(--pasos_) / kFadeFrames;
            if (pasos_ == 0) closed();
            break;
        case Fase::Abierto:
            break;
    }
}

// S, A and D (I, U and O with WASD) stand in for the pad's info and shoulder buttons only while
// no pad is chosen: with a pad the translator sends those events itself.
void Menu::read_keyboard_events() {
    if (global.bt_gamepad >= -0.5) return;
    const auto& in = rt().input();
    const bool wasd = global._wasd != 0;
    namespace k = engine::key;
    if (in.key_pressed(wasd ? k::i : k::s)) rt().perform_user(*this, kInfo);
    if (in.key_pressed(wasd ? k::u : k::a)) rt().perform_user(*this, kPreviousTab);
    if (in.key_pressed(wasd ? k::o : k::d)) rt().perform_user(*this, kNextTab);
}

void Menu::on_alarm(int n) {
    if (n == kBlink) {
        sub = sub == 0 ? 1 : 0;
        alarm[kBlink] = kBlinkFrames;
    } else if (n == kArrowLock) {
        // Frees the arrows even if no release event arrives.
        presstk = 0;
    }
}

void Menu::on_user(int n) {
    if (n == kKeyNames) {
        get_buttons(teclas);
        interfaz_key = {teclas._bt_atacar, teclas._bt_cambio};
        return;
    }
    // Everything below waits for an open, idle menu; events during a fade or a slide are dropped,
    // not queued.
    if (ok != 1) return;
    switch (n) {
        case kInfo:
            info();
            break;
        case kPreviousTab:
            // The sign is the direction of the slide, opposite to the change in tab number: -1
            // moves the picture left and the tab number up.
            change_tab(+1);
            break;
        case kNextTab:
            change_tab(-1);
            break;
        case kClose:
            close(true);
            break;
        default:
            break;
    }
}

void Menu::on_key_press(int key) {
    if (ok != 1) return;
    namespace k = engine::key;
    if (is_arrow(key)) return move(key);
    if (key == k::escape) return close(true);
    // Using and equipping belong to tab 0 alone; the arrows and Escape were handled above for the
    // other tabs too.
    if (pestana != 0) return;
    if (key == k::z) drink();
    if (key == k::x) equip(0);
    if (key == k::c) equip(1);
}

void Menu::on_key_release(int key) {
    if (is_arrow(key)) presstk = 0;
}

void Menu::move(int key) {
    if (presstk != 0) return;
    const int tab = int(pestana), from = int(sel);
    // On a phone, left and right turn the tab at a row's end, on the map or with nothing selected.
    // Right on cell 4 of tab 0 therefore changes tab, where elsewhere it would go to cell 5.
    if (dvs_is_mobile_raw() == 1 && (key == engine::key::right || key == engine::key::left)) {
        const bool right = key == engine::key::right;
        if (tab == kTabMapa || from < 0 ||
            (right ? last_of_row(tab, from) : first_of_row(tab, from)))
            return change_tab(right ? -1 : +1);
    }
    const int to = mover_seleccion(tab, from, key);
    if (to == kNoMove) return;
    select(to);
    presstk = 1;
    alarm[kArrowLock] = kLockFrames;
}

void Menu::select(int c) {
    sel = c;
    desc = linea_de(c);
    play_FX(S_Click);
}

// Found is not the same as in stock: a count of 0 still shows its name and info, while equip() and
// drink() ask for more than 0. The early return for a negative c also protects the indexing and
// the comparison with size() below.
bool Menu::encontrada(int c) const {
    if (c < 0) return false;
    switch (int(pestana)) {
        case 0:
            return c < 13 && celdas[std::size_t(c)].canti > -1;
        case 1:
            // Tab 1 shares the array with tab 0, whose 13 cells come first: its cell 0 is
            // celdas[13].
            if (c < 10) return celdas[std::size_t(13 + c)].canti > -1;
            if (c == 10) return true;
            if (c == 11) return global.cambios > -1;
            return c == 12 && global.extra > -1;
        case 2:
            return c < global.pagina_libro.size() && global.pagina_libro[std::size_t(c)] != 0;
        case 3:
            // oniricos is a count: at 3, cells 0 to 2 are found.
            return c < kOniricoCount && global.oniricos > c;
        default:
            return false;
    }
}

std::string Menu::linea_de(int c) const {
    // A cell not yet found shows the tab's heading, so its name stays hidden.
    if (!encontrada(c)) return cab[std::size_t(pestana)];
    const auto cell = std::size_t(c);
    switch (int(pestana)) {
        case 0:
            if (c < 10) return celdas[cell].nom + " (" + hud_number(celdas[cell].sp) + "MP)";
            return celdas[cell].nom;
        case 1:
            if (c < 10) return celdas[13 + cell].nom;
            return c == 10 ? carta_nombre : c == 11 ? cambio_nombre : extra_nombre;
        case 2:
            return str_book[cell];
        default:
            return o_nombre[cell];
    }
}

void Menu::change_tab(int d) {
    ok = 0;
    // The new tab may have a different grid, so the old cell number cannot be carried over.
    sel = -1;
    dir = d;
    x = xp;
    play_FX(S_Golpe);
    fase_ = Fase::SaleTab;
    pasos_ = kSlideFrames;
}

void Menu::equip(int slot) {
    if (sel < 0 || sel > 9 || celdas[std::size_t(sel)].canti <= 0) return;
    auto& s = global.ataque_s;
    const int other = 1 - slot;
    // The phone's tap fills slot 1 only, and a spell already in slot 0 is refused here instead of
    // swapped.
    if (slot == 1 && boton == 1 && s[0] == sel) return;
    // Keeps one spell out of both slots by swapping. With slots 2 and 5, equipping 5 in slot 0
    // first puts 2 in slot 1, giving 5 and 2. The slots hold cell numbers, not object numbers.
    if (s[std::size_t(other)] == sel) s[std::size_t(other)] = s[std::size_t(slot)];
    s[std::size_t(slot)] = sel;
    if (CTRL* ctrl = rt().find<CTRL>()) rt().perform_user(*ctrl, CTRL::kRefreshSlots);
    xx_o = {s[0], s[1]};
    play_FX(S_Orbe);
    if (slot == 1 && boton == 1) close(false);
}

void Menu::drink() {
    if (sel < 10 || sel > 12 || celdas[std::size_t(sel)].canti <= 0) return;
    // Has to be set before close(), which looks at accion to decide about the slot labels.
    accion = sel;
    play_FX(S_Orbe);
    close(false);
}

void Menu::info() {
    const int c = int(sel);
    if (pestana == kTabMapa || !encontrada(c)) return;
    ok = 0;
    play_FX(S_Aceptar);
    TXTAyuda& box = rt().create<TXTAyuda>(0, 0);
    const auto cell = std::size_t(c);
    if (pestana == 2) {
        box.n = 2;
        for (std::size_t part = 0; part < 2; ++part)
            box.txt[part] = str_book[cell] + ":#«" + desc_book[cell][part] + "»";
        return;
    }
    std::string about;
    if (pestana == 0)
        about = celdas[cell].descripcion;
    else if (pestana == 3)
        about = o_desc[cell];
    else if (c < 10)
        about = celdas[13 + cell].descripcion;
    else
        about = c == 10 ? carta_desc : c == 11 ? cambio_desc : extra_desc;
    box.n = 1;
    // desc is the line select() left, so a cell below 10 on tab 0 carries its MP cost into the
    // box's heading.
    box.txt[0] = desc + ":#" + about;
}

// The display comes back without handing control over: the menu gives it back itself at the end
// of its fade-out. A drunk potion leaves the slot labels alone.
void Menu::close(bool sound) {
    ok = 0;
    if (CTRL* ctrl = rt().find<CTRL>()) {
        ctrl->alarm[CTRL::kDisplayIn] = 1;
        if (accion < 0) rt().perform_user(*ctrl, CTRL::kRefreshSlots);
        ctrl->dok = 0;
    }
    if (sound) play_FX(S_Menu);
    music_gain(global.bgvolume);
    fase_ = Fase::Cierre;
    pasos_ = kFadeFrames;
}

void Menu::closed() {
    global.ok = 1;
    activa_chara(chara);
    activar(*this);
    if (accion >= 0) {
        CeldaObjeto& cell = celdas[std::size_t(accion)];
        // The script is optional; an object without one is still used up. Both steps come before
        // the HP and MP counters roll and before the slots are tested, so those events follow the
        // change.
        if (cell.scr) cell.scr();
        global.objeto[cell.origo] -= 1;
        if (CTRL* ctrl = rt().find<CTRL>()) {
            ctrl->alarm[CTRL::kRollHp] = 1;
            ctrl->alarm[CTRL::kRollMp] = 1;
            rt().perform_user(*ctrl, CTRL::kTestSlots);
        }
    }
    rt().destroy(*this);
}

void Menu::on_mouse(engine::PointerEvent e, int button) {
    if (e == engine::PointerEvent::Press && button == 1)
        tap(rt().input().mouse_x(), rt().input().mouse_y());
}

void Menu::on_touch(engine::PointerEvent e, int point) {
    if (e == engine::PointerEvent::Press && point == 0)
        tap(rt().input().touch_x(0), rt().input().touch_y(0));
}

void Menu::tap(double px, double py) {
    if (dvs_is_mobile_raw() != 1 || ok != 1) return;
    // The side buttons are tested before the panel's edge because they reach beyond it: at rest
    // the left one spans about mid - 300 to mid - 230, and the panel starts at mid - 239. In the
    // other order most of it would close the menu.
    if (inside(px, py, x - 60, 210, x + 10, 270)) return on_user(kPreviousTab);
    if (inside(px, py, x + 470, 210, x + 540, 270)) return on_user(kNextTab);
    if (inside(px, py, x + 292, 318, x + 452, 408)) return on_user(kInfo);
    const double mid = rt().view().width / 2;
    if (!inside(px, py, mid - 239, 45, mid + 239, 435)) return on_user(kClose);
    if (boton != 1 || pestana == kTabMapa) return;
    const int tab = int(pestana);
    for (int c = 0; c < celdas_de(tab); ++c) {
        const Punto p = centro_celda(tab, c);
        // The bottom row uses a fixed band, 327 to 395, instead of 34 pixels either side of its
        // centre at 364.
        const bool bottom = tab <= 1 ? c >= 10 : c >= 8;
        const double top = bottom ? 327 : p.y - 34, low = bottom ? 395 : p.y + 34;
        if (!inside(px, py, x + p.x - 34, top, x + p.x + 34, low)) continue;
        // The first tap selects, a second on the same cell acts: cells 0 to 9 go to slot 1, 10 to
        // 12 are drunk. On the other tabs a second tap just selects again.
        if (tab == 0 && c == sel) {
            if (c < 10) return equip(1);
            return drink();
        }
        return select(c);
    }
}

}  // namespace game
