// The oracles' counters and their hint sales. A sale never gives control back itself: its last
// bubble does as it closes, and the gems go only once that bubble is gone.
#include "items/oracles.hpp"

#include <string>

#include "engine/core/fields.hpp"
#include "engine/core/runtime.hpp"
#include "frame/ctrl.hpp"
#include "frame/txt.hpp"
#include "items/bd_objetos.hpp"
#include "player/chara0.hpp"
#include "state/global.hpp"
#include "state/texts.hpp"
#include "world/examine.hpp"
#include "world/placed_sprite.hpp"

namespace game {

// Only the concrete kinds are registered; VentaPista and MostradorOraculo keep pure virtual
// methods and serve as shared bases.
ENGINE_REGISTER(OraMedallones);
ENGINE_REGISTER(OraTrufas);
ENGINE_REGISTER(VentaMedallones);
ENGINE_REGISTER(VentaTrufas);
ENGINE_REGISTER(Ora_Medal);
ENGINE_REGISTER(Ora_Trufas);

namespace {

constexpr double kOk = 1;
constexpr int kFileVenta = 13;
constexpr int kOfferLook = 20;  // the first look for the offer's bubble gone; later ones 30 apart

// Fills only the first "%0%", whose three characters are the length replaced; a text without the
// mark comes back unchanged.
std::string with(std::string text, const std::string& value) {
    if (const auto at = text.find("%0%"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

// Takes n successive lines from a single cursor, so the pages of a bubble must stand next to each
// other in the dialogue file.
std::vector<std::string> lines(int file, int first, int n) {
    DialogCursor cur;
    dialog_init(cur, file, first);
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(dialog_get(cur));
    dialog_close(cur);
    return out;
}

CTRL* ctrl() { return engine::rt().find<CTRL>(); }

// Like arm_ctrl, does nothing when no CTRL exists.
void set_comprando(double v) {
    if (CTRL* c = ctrl()) c->comprando = v;
}

void arm_ctrl(int alarm, int frames) {
    if (CTRL* c = ctrl()) c->alarm[std::size_t(alarm)] = frames;
}

engine::InstanceId first_of(engine::KindId kind) {
    const engine::Instance* i = engine::rt().first(kind);
    return i ? i->id() : kHablaNadie;
}

// A bubble of `pages`, every one spoken by `speaker`.
void bubble(const std::vector<std::string>& pages, engine::InstanceId speaker, bool dok) {
    TXT& t = engine::rt().create<TXT>(0, 0);
    // Pages beyond the room in TXT are dropped, and t.n counts only those stored.
    const std::size_t n = std::min(pages.size(), t.txt.size());
    for (std::size_t i = 0; i < n; ++i) {
        t.txt[i] = pages[i];
        t.per[i] = speaker;
    }
    t.n = double(n);
    // Set for the bubbles that end the talk; the offer to a player who can pay leaves it 0,
    // because the chooser still follows.
    t.dok = dok ? 1 : 0;
}

}  // namespace

// --- figures ----------------------------------------------------------------------------------

void OraMedallones::on_create() { show_sprite_if_any(*this, "sp_ora_medallones"); }
void OraTrufas::on_create() { show_sprite_if_any(*this, "sp_ora_trufas"); }

// --- the hint sales ---------------------------------------------------------------------------

void VentaPista::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("resultado", resultado);
}

void VentaPista::on_create() {
    // The price is settled once, before begin(), so the offer, the chooser and the payment use the
    // same figure: 300 or 500 for a medallion hint, by modopain. The hint is not there yet, as
    // start_sale assigns it after create returns.
    const TarifaPista& t = tarifa();
    precio = global.modopain != 0 ? t.precio_gloria : t.precio;
    obj = systext_get(t.nombre);
    begin(figura());
}

// The gem roll is armed only if no bubble is open, but end_step runs in either case.
void VentaPista::ended() {
    if (!bubble_open()) arm_ctrl(CTRL::kRollGems, kRollGems);
    end_step();
}

void VentaPista::offer() {
    const TarifaPista& t = tarifa();
    // Holding exactly the price is enough: 300 gems buy a 300-gem hint.
    const bool pays = global.monedas >= precio;
    std::vector<std::string> pages = lines(kFileVenta, pays ? t.oferta : t.pocas, 2);
    pages[1] = with(pages[1], hud_number(precio));
    bubble(pages, seller_, !pays);
    // The branch chooses the next step: the chooser for a player who can pay, the end of the sale
    // otherwise.
    if (pays)
        alarm[kOpenChooser] = kOfferLook;
    else
        alarm[kEnd] = kEndLook;
}

void VentaPista::open_ware() {
    // Looks again later while the offer is still being read, so the chooser never opens over its
    // own bubble.
    if (bubble_open()) {
        alarm[kOpenChooser] = kBubbleLook;
        return;
    }
    // Stays set while the chooser is up; answered clears it for both answers.
    set_comprando(1);
    ElegirTreasures& e = rt().create<ElegirTreasures>(x, y);
    // Ties the chooser to this sale by id.
    e.ctrl = id();
    e.str_potion = obj;
    e.desc_potion = systext_get(tarifa().desc);
    e.sp_potion = icono();
    e.sub_potion = 0;
    e.precio = precio;
    e.max_potion = 1;
}

std::vector<std::string> VentaPista::paginas_pista() const {
    const TarifaPista& t = tarifa();
    std::vector<std::string> pages = lines(kFileVenta, t.gracias, t.n_gracias);
    if (t.pista_en_gracias)
        pages[0] = with(pages[0], resultado);
    else
        pages.insert(pages.begin(), resultado);
    return pages;
}

// Any answer but kOk counts as a cancel, which goes straight to the end step and leaves the gems
// alone.
void VentaPista::answered() {
    if (sel == kOk) {
        bubble(paginas_pista(), seller_, true);
        alarm[kReward] = kBubbleLook;
    } else {
        bubble(lines(kFileVenta, kLineaAdios, 1), seller_, true);
        alarm[kEnd] = kCancelEnd;
    }
    set_comprando(0);
}

void VentaPista::reward() {
    // Rearms itself until the hint's bubble is gone; the gems are taken on the first look that
    // finds it closed, and only then is the end scheduled.
    if (bubble_open()) {
        alarm[kReward] = kBubbleLook;
        return;
    }
    global.monedas -= precio;
    arm_ctrl(CTRL::kRollGems, kRollGems);
    alarm[kEnd] = kRewardEnd;
}

int VentaMedallones::icono() const { return rt().sprites().number_of("sp_medallon"); }

// The icon comes from the truffle's entry in the object table, whose sprite field is converted to
// an int.
int VentaTrufas::icono() const {
    ObjetoFields f;
    bd_objetos(f, kObjetoTrufa);
    return int(f._spr_);
}

// --- the counters -----------------------------------------------------------------------------

void MostradorOraculo::on_create() {
    show_sprite_if_any(*this, "sp_mesa_oraculo");
    // Comes after the sprite call, so the counter ends up hidden whatever that call does to
    // visibility.
    visible = false;
}

void MostradorOraculo::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("posible", posible);
    v.field("resultado", resultado);
}

// Reads the result of the latest pick, so it means something only after pick() has run.
int MostradorOraculo::refusal() const { return posible != 0 ? 0 : kLineaNada; }

// pick() has to come first, because refusal() judges posible and start_sale() passes on resultado.
// A refusal returns before any sale is created or kDisplayOut is armed.
void MostradorOraculo::served() {
    pick();
    Chara0* p = rt().find<Chara0>();
    detener_chara(*p);
    p->face_up();
    global.ok = 0;
    if (const int line = refusal(); line != 0) {
        say_refusal(line);
        return;
    }
    start_sale();
    arm_ctrl(CTRL::kDisplayOut, 1);
}

void MostradorOraculo::say_refusal(int line) {
    bubble(lines(kFileNada, line, kPaginasNada), first_of(figura()), true);
}

// The sale gets its own copy of the hint, so a later pick at the counter cannot change what was
// sold.
void Ora_Medal::start_sale() { rt().create<VentaMedallones>(x, y).resultado = resultado; }

int Ora_Trufas::refusal() const {
    if (global.objeto[kOrbeDeCavar] <= -1) return kLineaSinOrbe;
    return MostradorOraculo::refusal();
}

void Ora_Trufas::start_sale() { rt().create<VentaTrufas>(x, y).resultado = resultado; }

}  // namespace game
