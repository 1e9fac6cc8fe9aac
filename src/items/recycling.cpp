// The bins, registered under their four names, and their sale.
#include "items/recycling.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/collision.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/keys.hpp"
#include "frame/aviso.hpp"
#include "frame/ctrl.hpp"
#include "frame/txt.hpp"
#include "items/bd_objetos.hpp"
#include "items/elegir_reciclar.hpp"
#include "player/chara0.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"
#include "state/texts.hpp"
#include "world/examine.hpp"
#include "world/placed_sprite.hpp"

namespace game {

ENGINE_REGISTER(Contenedor);
ENGINE_REGISTER(CAM_Objetos);

namespace {

// Runs during static initialisation, so the four table names exist as kinds before a room asks for
// one. Each name builds the same Contenedor, and on_create tells them apart by kind_name(). The
// bool is only there to give the lambda a moment to run.
[[maybe_unused]] const bool kBinsRegistered = [] {
    for (const Reciclaje& r : kReciclajes)
        engine::kinds().add(r.bin, Contenedor::static_kind(), -1,
                            [] { return std::unique_ptr<engine::Instance>(new Contenedor()); });
    return true;
}();

// The sale's lines: what is said of a sale, and Dadad's answer to a cancel with some held or
// with none.
constexpr OfferLines kVendido{26, 24, 1};
constexpr OfferLines kCancelado{26, 26, 1, 1};
constexpr OfferLines kNadaQueVender{27, 70, 1, 1};

CTRL* ctrl() { return engine::rt().find<CTRL>(); }

// The description broken into lines ("#") that fit the chooser's rows, in the font it is drawn
// in: the shops' descriptions are one short line, the materials' is longer.
std::string fitted(const std::string& text) {
    // A greedy wrap: a word joins the row while the joined text still fits, otherwise the row
    // closes with "#" and the word starts the next one. A single word wider than the chooser is
    // kept whole on its own row, because an empty row takes any word.
    engine::Canvas& c = engine::rt().canvas();
    const int font = c.font();
    // string_width measures in the current font, so the drawing font must be set before the loop
    // and the caller's font put back after it.
    c.set_font(int(global.trueFont2));
    const double width = ElegirReciclar::kRightX - ElegirReciclar::kLeftX;
    std::string out, row;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t to = text.find(' ', from);
        if (to == std::string::npos) to = text.size();
        const std::string word = text.substr(from, to - from);
        const std::string longer = row.empty() ? word : row + " " + word;
        if (!row.empty() && c.string_width(longer) > width) {
            out += row + "#";
            row = word;
        } else {
            row = longer;
        }
        // Steps over the space. After the last word this is one past the end of the text, which
        // ends the loop.
        from = to + 1;
    }
    c.set_font(font);
    return out + row;
}

// A bin without a valid box of its own is measured as a square of kWidth a side from its position,
// so the reach test still works.
engine::Box bin_box(const engine::Instance& bin) {
    const engine::Box b = engine::rt().box_of(bin);
    if (b.valid) return b;
    return engine::rect_box(bin.x, bin.y, bin.x + Contenedor::kWidth, bin.y + Contenedor::kWidth);
}

}  // namespace

// The result points into kReciclajes itself. Contenedor::on_create relies on that when it
// subtracts the table's start to get the frame.
const Reciclaje* reciclaje_of(std::string_view bin) {
    for (const Reciclaje& r : kReciclajes)
        if (bin == r.bin) return &r;
    return nullptr;
}

// --- the bins ---------------------------------------------------------------------------------

void Contenedor::on_create() {
    image_speed = 0;
    if (const Reciclaje* r = reciclaje_of(kind_name())) {
        item = r->item;
        precio = r->precio;
        show_sprite_if_any(*this, "sp_contenedores");
        // The frame is the row number: ContendorKohel is the third row, so it shows frame 2.
        // Reordering the table changes the pictures.
        image_index = double(r - kReciclajes.data());
    }
}

void Contenedor::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("item", item);
    v.field("precio", precio);
}

bool Contenedor::serves() const {
    // An item below 0 means the kind name matched no row, so a plain Contenedor never serves.
    if (global.ok != 1 || item < 0) return false;
    const Chara0* p = rt().find<Chara0>();
    if (!p) return false;
    const engine::Box mine = rt().box_of(*p);
    if (!mine.valid || engine::box_distance(mine, bin_box(*this)) >= kReach) return false;
    // Both ends are excluded: for a bin at x 100 she must stand between 100 and 148, at neither of
    // them.
    return p->x > x && p->x < x + kWidth;
}

void Contenedor::on_key_press(int key) {
    if (key != engine::key::z || !serves()) return;
    Chara0& p = *rt().find<Chara0>();
    detener_chara(p);
    // She turns towards the bin's middle: with the bin at y 200, below 224 on the screen she faces
    // up, otherwise down.
    if (p.y > y + kWidth / 2)
        p.face_up();
    else
        p.face_down();
    // With control gone serves() fails, so another Z cannot open a second sale.
    global.ok = 0;
    crear_cam_objetos(*this, item, precio);
}

// --- the sale ---------------------------------------------------------------------------------

CAM_Objetos& crear_cam_objetos(engine::Instance& bin, double item, double precio) {
    // create() runs on_create before the item and price are set, so on_create must not read them;
    // the first alarm comes kFirstLook frames later.
    CAM_Objetos& s = bin.rt().create<CAM_Objetos>(bin.x, bin.y);
    s.item = item;
    s.precio = precio;
    return s;
}

void CAM_Objetos::on_create() {
    Parent::on_create();
    // Nobody stands behind a bin: the sale's own line has no speaker.
    talker = kHablaNadie;
    alarm[kAsk] = kFirstLook;
}

void CAM_Objetos::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("item", item);
    v.field("precio", precio);
    v.field("cantidad_sell", cantidad_sell);
    v.field("sel", sel);
}

// An item outside the list or with a negative count is read as 0, so callers never see less than
// nothing held.
double CAM_Objetos::held() const {
    if (!global.objeto.in_range(item)) return 0;
    return std::max(global.objeto[item], 0.0);
}

const OfferRow& CAM_Objetos::row() const {
    // Static because the row is returned by reference and must outlive the call.
    static const OfferRow kRow{{}, kVendido, kCancelado, {}};
    return kRow;
}

OfferLines CAM_Objetos::decline_lines() const { return held() > 0 ? kCancelado : kNadaQueVender; }

void CAM_Objetos::ask() {
    if (CTRL* c = ctrl()) c->comprando = 1;
    ObjetoFields f;
    bd_objetos(f, item);
    ElegirReciclar& e = rt().create<ElegirReciclar>(x, y);
    e.ctrl = id();
    e.desc_potion = fitted(itemtext_get("item_brief_1"));
    e.str_potion = f._nombre_;
    e.precio = precio;
    e.sp_potion = int(f._spr_);
    e.sub_potion = 0;
    e.max_potion = held();
    // The count starts at the whole stock, the same value as its maximum.
    e.current_potion = held();
}

void CAM_Objetos::answered() {
    if (CTRL* c = ctrl()) c->comprando = 0;
}

void CAM_Objetos::accepted() { play_FX(S_Venta); }

void CAM_Objetos::reward() {
    // The sale is capped again by what is held now. With 7 bones asked and 5 held, 5 are sold for
    // 25 gems.
    const double sold = std::min(cantidad_sell, held());
    const double gems = sold * precio;
    Aviso2& notice = rt().create<Aviso2>(x, y);
    std::string text = systext_get(kGemsGot);
    if (const auto at = text.find("%0%"); at != std::string::npos)
        text.replace(at, 3, hud_number(gems));
    notice.str = text;
    if (rt().sprites().has("sp_gemas_cen")) notice.sp = rt().sprites().number_of("sp_gemas_cen");
    global.monedas += gems;
    global.objeto[item] -= sold;
    // The gems are already added; only the counter's roll on the display waits, for kRollDelay
    // frames.
    if (CTRL* c = ctrl()) c->alarm[CTRL::kRollGems] = kRollDelay;
}

}  // namespace game
