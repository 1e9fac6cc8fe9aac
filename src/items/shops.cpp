// The counters, the sales and the explorer's ladder. A sale never gives control back itself:
// its last bubble, or the notice of what was bought, does as it closes.
#include "items/shops.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/core/collision.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/runtime.hpp"
#include "engine/input/keys.hpp"
#include "frame/aviso.hpp"
#include "frame/camera.hpp"
#include "frame/ctrl.hpp"
#include "frame/effects.hpp"
#include "frame/freeze.hpp"
#include "frame/txt.hpp"
#include "items/bd_objetos.hpp"
#include "items/grants.hpp"
#include "platform/console_services.hpp"
#include "player/chara0.hpp"
#include "state/global.hpp"
#include "state/texts.hpp"
#include "world/examine.hpp"
#include "world/placed_sprite.hpp"

namespace game {

ENGINE_REGISTER(Vendedor1);
ENGINE_REGISTER(Vendedor2);
ENGINE_REGISTER(VentaPA);
// VentaPocion, the base of the two potion sales, has no registration: it is abstract and declares
// no kind.
ENGINE_REGISTER(VentaPAzul);
ENGINE_REGISTER(VentaPRoja);
ENGINE_REGISTER(VentaOrbeEx);
ENGINE_REGISTER(VentaVendedor);
ENGINE_REGISTER(Mostrador);
ENGINE_REGISTER(Ve_PAzul);
ENGINE_REGISTER(Ve_PRoja);
ENGINE_REGISTER(InfoVendedor);
ENGINE_REGISTER(Ve_Explo);

namespace {

constexpr double kOk = 1;
constexpr int kFileTienda = 12, kLineaGracias = 60, kLineaOtroDia = 61;
constexpr int kFileExplorador = 13, kLineaNadaMas = 1, kLineasNadaMas = 3;
constexpr int kLineaInfo = 24, kLineasInfo = 8;
constexpr int kOrbeCavar = 4;  // the digging orb
constexpr int kStatProgreso = 2;

// --- the explorer's ladder ------------------------------------------------------------------

constexpr int kAny = -1;
using D = DibujoExplorador;
// Both ends of the purchase range are included, so the last row, 10 to 14, can sell five times.
// Past 14 purchases only the key's row can still hold.
struct Peldano {
    int compras_lo, compras_hi;  // kAny: whatever
    int hacer;                   // kAny: whatever
    int oniricos;                // at least
    OfertaExplorador oferta;
};

// Tested from the top; the first row that holds is the offer.
constexpr Peldano kEscalera[] = {
    {0, 0, kAny, 0, {17, 500, 2, D::Ob7, 0}},
    {1, 1, kAny, 0, {11, 100, 1, D::Ob1, 0}},
    {kAny, kAny, kPasoLlave, 0, {kLlaveExplorador, 1500, 3, D::Llave, 0}},
    {2, 2, kAny, 2, {kOrbeCavar, 5000, 4, D::Propio, 4}},
    {3, 3, kAny, 3, {18, 300, 1, D::Ob8, 0}},
    {4, 4, kAny, 3, {8, 50, 5, D::PocimaRoja, 0}},
    {5, 5, kAny, 4, {15, 3000, 6, D::Ob5, 0}},
    {6, 6, kAny, 4, {18, 400, 1, D::Ob8, 0}},
    {7, 7, kAny, 5, {9, 60, 7, D::PocimaAzul, 0}},
    {8, 8, kAny, 5, {18, 300, 1, D::Ob8, 0}},
    {9, 9, kAny, 5, {17, 1600, 2, D::Ob7, 0}},
    {10, 14, kAny, 5, {18, 500, 1, D::Ob8, 0}},
};

// There is no default, so a new DibujoExplorador value needs its own case here or the sprite stays
// as it was.
void show_dibujo(engine::Instance& i, DibujoExplorador d) {
    switch (d) {
        case D::Ob1:
            show_sprite_if_any(i, "sp_ob1");
            break;
        case D::Ob5:
            show_sprite_if_any(i, "sp_ob5");
            break;
        case D::Ob7:
            show_sprite_if_any(i, "sp_ob7");
            break;
        case D::Ob8:
            show_sprite_if_any(i, "sp_ob8");
            break;
        case D::PocimaRoja:
            show_sprite_if_any(i, "sp_pocima_roja");
            break;
        case D::PocimaAzul:
            show_sprite_if_any(i, "sp_pocima_azul");
            break;
        case D::Llave:
            show_sprite_if_any(i, "sp_llave_cofre");
            break;
        case D::Propio:
            show_sprite_if_any(i, "sp_ve_explo");
            break;
    }
}

// compras_hi is ignored when compras_lo is kAny. Every condition must hold: with 3 purchases and 2
// oniricos the fourth-purchase row fails, and unless the key's row holds there is no offer.
bool holds(const Peldano& p) {
    const double compras = global.compras;
    if (p.compras_lo != kAny && (compras < p.compras_lo || compras > p.compras_hi)) return false;
    if (p.hacer != kAny && global.hacer != p.hacer) return false;
    return global.oniricos >= p.oniricos;
}

// --- the potion counters --------------------------------------------------------------------

constexpr PocionEnVenta kPocionAzul{kPocimaAzul, 80, "pot2_brief"};
constexpr PocionEnVenta kPocionRoja{kPocimaRoja, 140, "pot1_brief"};

// --- small steps ----------------------------------------------------------------------------

std::string whole(double v) { return hud_number(v); }

// Replaces only the first "%0%"; a text without the mark comes back unchanged.
std::string with(std::string text, const std::string& value) {
    if (const auto at = text.find("%0%"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

CTRL* ctrl() { return engine::rt().find<CTRL>(); }

void set_comprando(double v) {
    if (CTRL* c = ctrl()) c->comprando = v;
}

// Called after the gems have been taken, so the display catches up with a total that has already
// changed.
void roll_gems() {
    if (CTRL* c = ctrl()) c->alarm[CTRL::kRollGems] = VentaPA::kRollGems;
}

// Reads a count of -1 as 0. The index must not be negative: the key's ido of -1 would turn into a
// huge one, so callers rule the key out first.
double held(int ido) { return std::max(0.0, global.objeto[std::size_t(ido)]); }

void notice(const std::string& text, int icon, double sub) {
    Chara0* p = engine::rt().find<Chara0>();
    auto& n = engine::rt().create<Aviso2>(p ? p->x : 0, p ? p->y : 0);
    n.str = text;
    n.sp = icon;
    n.sub = sub;
}

}  // namespace

std::optional<OfertaExplorador> oferta_explorador() {
    // Row order decides between rows that hold together. The key's row comes before the row for 2
    // purchases, so at story step 28 with 2 purchases the key is offered first; with 0 or 1
    // purchases the rows above it win.
    for (const Peldano& p : kEscalera)
        if (holds(p)) return p.oferta;
    return std::nullopt;
}

// --- figures --------------------------------------------------------------------------------

void Vendedor1::on_create() { show_sprite_if_any(*this, "sp_vendedor1"); }
void Vendedor2::on_create() { show_sprite_if_any(*this, "sp_vendedor2"); }

// --- VentaPA --------------------------------------------------------------------------------

void VentaPA::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("precio", precio);
    v.field("ido", ido);
    v.field("obj", obj);
    v.field("cantidad_sell", cantidad_sell);
    v.field("sel", sel);
}

// Derived sales call this from on_create. With no seller in the room seller_ stays kNoone, the
// camera is left alone and the bubbles have no speaker. The offer follows kStartWait frames later.
void VentaPA::begin(engine::KindId seller) {
    global.ok = 0;
    desactivar(*this);
    if (const engine::Instance* s = rt().first(seller)) {
        seller_ = s->id();
        set_view(seller_);
    }
    alarm[kStart] = kStartWait;
}

// Pass dok false when something else will follow the bubble, such as the chooser or the notice,
// and true when the bubble is the last thing said, since closing it then hands control back.
void VentaPA::speak(std::initializer_list<std::string> pages, bool dok) {
    TXT& t = rt().create<TXT>(x, y);
    int i = 0;
    for (const std::string& page : pages) {
        t.txt[std::size_t(i)] = page;
        t.per[std::size_t(i)] = seller_ != engine::kNoone ? seller_ : kHablaNadie;
        ++i;
    }
    t.n = i;
    t.dok = dok ? 1 : 0;
}

void VentaPA::speak_line(int file, int line, bool dok) {
    DialogCursor cur;
    dialog_init(cur, file, line);
    const std::string page = dialog_get(cur);
    dialog_close(cur);
    speak({page}, dok);
}

// Counts any TXT in the room, not only the one this sale made, so another bubble holds the sale's
// steps up as well.
bool VentaPA::bubble_open() const { return rt().count<TXT>() > 0; }

ElegirVentaP& VentaPA::open_chooser(const std::string& desc, int icon, double sub, double max) {
    set_comprando(1);
    ElegirVentaP& e = rt().create<ElegirVentaP>(x, y);
    // The chooser gets this sale's id so that its answer comes back here, as the kAnswer alarm.
    // Until then the sale has no alarm of its own running.
    e.ctrl = id();
    e.str_potion = obj;
    e.desc_potion = desc;
    e.sp_potion = icon;
    e.sub_potion = sub;
    e.precio = precio;
    e.max_potion = max;
    return e;
}

// Looks again every kEndLook frames while a bubble is open. Only TXT bubbles are waited for, so
// after a purchase the sale can go while the notice is still up.
void VentaPA::end_step() {
    if (bubble_open()) {
        alarm[kEnd] = kEndLook;
        return;
    }
    set_view_kind(Chara0::static_kind());
    res_view();
    // Kept last, since the sale itself is what goes.
    rt().destroy(*this);
}

// --- the potion sales -----------------------------------------------------------------------

const PocionEnVenta& VentaPAzul::pocion() const { return kPocionAzul; }
const PocionEnVenta& VentaPRoja::pocion() const { return kPocionRoja; }

// The item's name, stack limit and icon come from the item table, while its price comes from the
// counter's own PocionEnVenta.
void VentaPocion::on_create() {
    const PocionEnVenta& p = pocion();
    ObjetoFields f;
    bd_objetos(f, p.ido);
    ido = p.ido;
    precio = p.precio;
    obj = f._nombre_;
    limite = f._max_;
    icono = int(f._spr_);
    begin(Vendedor1::static_kind());
}

double VentaPocion::max_compra() const {
    // Rounded down to whole potions: 500 gems at 80 pay for 6. If the stack then had room for only
    // 4, the chooser would stop at 4. offer() opens the chooser only with one affordable and room
    // left, so the maximum is at least 1 there.
    const double pays = std::floor(global.monedas / precio);
    return std::min(pays, limite - held(int(ido)));
}

void VentaPocion::ware_chooser() {
    open_chooser(itemtext_get(pocion().desc), icono, 0, max_compra());
}

void VentaPocion::offer() {
    // A full stack is tested before the gems, so a player who lacks both room and money hears
    // about the room.
    if (global.objeto[std::size_t(ido)] >= limite) {
        speak({with(systext_get("buywhat"), obj), systext_get("buynospace")}, true);
        alarm[kEnd] = kEndLook;
    } else if (global.monedas >= precio) {
        speak({with(systext_get("interested_buy"), obj)}, false);
        // The chooser waits for the question to be closed; open_ware looks for that every
        // kBubbleLook frames.
        alarm[kOpenChooser] = kBubbleLook;
    } else {
        speak({with(systext_get("buywhat"), obj), with(systext_get("buycost"), whole(precio))},
              true);
        alarm[kEnd] = kEndLook;
    }
}

// Each step arms the alarm of the next one, so the usual path is kStart, kOpenChooser, kAnswer,
// kReward, kEnd. A refused offer jumps from kStart to kEnd and a cancel from kAnswer to kEnd.
void VentaPA::on_alarm(int n) {
    switch (n) {
        case kStart:
            offer();
            break;
        case kOpenChooser:
            open_ware();
            break;
        case kAnswer:
            answered();
            break;
        case kReward:
            reward();
            break;
        case kEnd:
            ended();
            break;
        default:
            break;
    }
}

void VentaPA::open_ware() {
    if (bubble_open())
        alarm[kOpenChooser] = kBubbleLook;
    else
        ware_chooser();
}

void VentaPA::answer() {
    set_comprando(0);
    // Any sel other than kOk counts as a cancel.
    if (sel == kOk) {
        // The thanks do not give control back, because the notice made in reward() does so when it
        // closes. The goodbye below has no notice after it, so it gives control back itself.
        speak_line(kFileTienda, kLineaGracias, false);
        alarm[kReward] = kBubbleLook;
    } else {
        speak_line(kFileTienda, kLineaOtroDia, true);
        alarm[kEnd] = kCancelEnd;
    }
}

void VentaPocion::reward() {
    // Nothing is paid or granted until the thanks have been closed.
    if (bubble_open()) {
        alarm[kReward] = kBubbleLook;
        return;
    }
    std::string text = with(systext_get("itemgot"), obj);
    if (cantidad_sell > 1) text += " (x" + whole(cantidad_sell) + ")";
    notice(text, icono, 0);
    // Payment and grant go unit by unit, with fresh GrantFields each time. Three red potions at
    // 140 take 420 gems in three steps.
    for (int i = 0; i < int(cantidad_sell); ++i) {
        global.monedas -= precio;
        GrantFields g;
        objetos_sumar(g, ido);
    }
    roll_gems();
    alarm[kEnd] = kRewardEnd;
}

// --- the explorer's sale --------------------------------------------------------------------

void VentaOrbeEx::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("venta", venta);
    v.field("cod_ido", cod_ido);
}

void VentaOrbeEx::on_create() {
    // The ware is copied into the sale's own fields here. The reward changes the counters the
    // ladder reads, so asking it again later could name another ware.
    if (const auto o = oferta_explorador()) {
        venta = 1;
        ido = o->ido;
        precio = o->precio;
        cod_ido = o->cod_ido;
        // The key is not in the item table, so its name and icon are set by hand.
        if (o->ido == kLlaveExplorador) {
            obj = itemtext_get("key");
            icono = kIconoLlave;
        } else {
            ObjetoFields f;
            bd_objetos(f, o->ido);
            obj = f._nombre_;
            icono = int(f._spr_);
            if (o->ido == kOrbeCavar) {
                // The digging orb replaces the table's icon with its frame on the orbs' sheet.
                icono = kHojaOrbes;
                icono_sub = orbe_frame(kOrbeCavar);
            }
        }
    }
    begin(Vendedor2::static_kind());
}

void VentaOrbeEx::ware_chooser() {
    // The maximum is 1: the explorer sells one unit at a time, whatever the ware.
    open_chooser(itemtext_get("item_brief_" + whole(cod_ido)), icono, icono_sub, 1);
}

void VentaOrbeEx::ended() {
    set_comprando(0);
    end_step();
}

void VentaOrbeEx::offer() {
    // The counter chose its look when it was created, and the ladder is read again for the sale.
    // This branch covers an offer that stopped holding in between.
    if (venta == 0) {
        DialogCursor cur;
        dialog_init(cur, kFileExplorador, kLineaNadaMas);
        std::string lines[kLineasNadaMas];
        for (std::string& l : lines) l = dialog_get(cur);
        dialog_close(cur);
        speak({lines[0], lines[1], lines[2]}, true);
        alarm[kEnd] = kEndLook;
        return;
    }
    ObjetoFields f;
    // The key is tested first, so neither the item table nor held() is asked about an ido of -1.
    // For other wares a failed table lookup counts as no room.
    const bool room = ido == kLlaveExplorador || (bd_objetos(f, ido) && held(int(ido)) < f._max_);
    if (!room) {
        speak({systext_get("buyva"), with(systext_get("buywhat"), obj), systext_get("buynospace")},
              true);
        alarm[kEnd] = kEndLook;
    } else if (global.monedas >= precio) {
        speak({systext_get("buyva"), with(systext_get("interested_buy"), obj)}, false);
        alarm[kOpenChooser] = kBubbleLook;
    } else {
        speak({systext_get("buyva"), with(systext_get("buywhat"), obj),
               with(systext_get("buycost"), whole(precio))},
              true);
        alarm[kEnd] = kEndLook;
    }
}

void VentaOrbeEx::reward() {
    if (bubble_open()) {
        alarm[kReward] = kBubbleLook;
        return;
    }
    notice(with(systext_get("itemgot"), obj), icono, icono_sub);
    if (ido == kOrbeCavar) xbox_send_stat(kStatProgreso);
    global.monedas -= precio;
    if (ido == kLlaveExplorador) {
        global.llaves[kMazmorraLlave] += 1;
        // Moving the story step on makes the key's row fail, so the key is sold once at that step.
        // Purchases are not counted for it: after buying it at 2 purchases, the ladder goes on
        // from the row for 2.
        global.hacer = kPasoLlave + 1;
    } else {
        GrantFields g;
        objetos_sumar(g, ido);
        // Each item bought moves the ladder one rung up.
        global.compras += 1;
    }
    // Must come after the counters above have changed, because the new counter reads the ladder as
    // it is created.
    replace_counter();
    roll_gems();
    alarm[kEnd] = kRewardEnd;
}

// The counter shows the next ware at once: a new one is made where it stood, with a flash.
void VentaOrbeEx::replace_counter() {
    Ve_Explo* old = rt().find<Ve_Explo>();
    if (!old) return;
    // The position is saved first, since the old counter is destroyed before the flash and the new
    // one are placed on it.
    const double cx = old->x, cy = old->y;
    rt().destroy(*old);
    rt().create<FX_BoomLight>(cx, cy);
    rt().create<Ve_Explo>(cx, cy);
}

// --- the information talk -------------------------------------------------------------------

void VentaVendedor::on_create() { begin(Vendedor1::static_kind()); }

void VentaVendedor::offer() {
    DialogCursor cur;
    dialog_init(cur, kFileExplorador, kLineaInfo);
    TXT& t = rt().create<TXT>(x, y);
    t.n = kLineasInfo;
    // Each dialog_get gives the next line, so the pages must be read in order and before
    // dialog_close.
    for (int i = 0; i < kLineasInfo; ++i) {
        t.txt[std::size_t(i)] = dialog_get(cur);
        t.per[std::size_t(i)] = seller_ != engine::kNoone ? seller_ : kHablaNadie;
    }
    dialog_close(cur);
    t.dok = 1;
    alarm[kEnd] = kEndLook;
}

// --- counters -------------------------------------------------------------------------------

bool puede_atender(const engine::Instance& counter, double reach, double span) {
    if (global.ok != 1) return false;
    engine::Runtime& rt = counter.rt();
    const Chara0* p = rt.find<Chara0>();
    // Control alone is not enough: a sale's last bubble gives it back as it closes, but the sale
    // lives on until its kEnd alarm finds no bubble. Without this count a quick key press could
    // start a second sale in that gap.
    if (!p || rt.count<VentaPA>() > 0) return false;
    const engine::Box mine = rt.box_of(*p), its = rt.box_of(counter);
    if (!mine.valid || !its.valid || engine::box_distance(mine, its) >= reach) return false;
    // Unlike the reach, the span includes its ends: for a counter at x 100 she may stand from 76
    // to 124.
    return std::fabs(p->x - counter.x) <= span;
}

bool Mostrador::serves() const { return puede_atender(*this, kReach, kSpan); }

void Mostrador::on_key_press(int key) {
    if (key == engine::key::z && serves()) served();
}

void Mostrador::served() {
    // Not tested for null, because serves() has just found her. A new caller must make the same
    // test first.
    Chara0* p = rt().find<Chara0>();
    detener_chara(*p);
    p->face_up();
    global.ok = 0;
    open_sale();
    if (CTRL* c = ctrl()) c->alarm[CTRL::kDisplayOut] = 1;
}

void Ve_PAzul::on_create() { show_sprite_if_any(*this, "sp_ve_pazul"); }
void Ve_PAzul::open_sale() { rt().create<VentaPAzul>(x, y); }

void Ve_PRoja::on_create() { show_sprite_if_any(*this, "sp_ve_proja"); }
void Ve_PRoja::open_sale() { rt().create<VentaPRoja>(x, y); }

void InfoVendedor::on_create() { show_sprite_if_any(*this, "sp_info_vendedor"); }
void InfoVendedor::open_sale() { rt().create<VentaVendedor>(x, y); }

// The offer is read only here, so a change in the story or the purchases shows once the counter is
// created again, as replace_counter() does after a sale.
void Ve_Explo::on_create() {
    image_speed = 0;
    show_sprite_if_any(*this, "sp_ve_explo");
    const auto o = oferta_explorador();
    // Also the flag that served() reads to choose between the sale and the empty answer.
    visible = o.has_value();
    if (!o) return;
    show_dibujo(*this, o->picture);
    image_index = o->frame;
}

void Ve_Explo::served() {
    if (visible) {
        Mostrador::served();
        return;
    }
    Chara0* p = rt().find<Chara0>();
    detener_chara(*p);
    global.ok = 0;
    const auto& lines = lang_esp() ? kNadaQueVenderEs : kNadaQueVenderEn;
    TXT& t = rt().create<TXT>(x, y);
    // No sale is created on this path, so the speaker is looked up directly and the camera stays
    // where it is. With no explorer in the room the lines have no speaker.
    const engine::Instance* s = rt().find<Vendedor2>();
    t.n = 3;
    for (int i = 0; i < 3; ++i) {
        t.txt[std::size_t(i)] = lines[i];
        t.per[std::size_t(i)] = s ? s->id() : kHablaNadie;
    }
    // No sale follows, so closing this bubble is what gives control back.
    t.dok = 1;
}

void Ve_Explo::open_sale() { rt().create<VentaOrbeEx>(x, y); }

}  // namespace game
