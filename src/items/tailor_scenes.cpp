// The tailor's counter, the sale of a suit and the showing of a bought one. Every bubble here is
// the tailor's but the first talk's few pages that Dadad speaks.
#include "items/tailor_scenes.hpp"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/runtime.hpp"
#include "frame/aviso.hpp"
#include "frame/camera.hpp"
#include "frame/ctrl.hpp"
#include "frame/effects.hpp"
#include "frame/txt.hpp"
#include "items/tailor.hpp"
#include "platform/achievements.hpp"
#include "platform/console_services.hpp"
#include "player/chara0.hpp"
#include "player/suits.hpp"
#include "state/global.hpp"
#include "state/texts.hpp"

namespace game {

// Drives the counter's talks, the sale of a suit and the showing that follows it, each as a chain
// of alarms. The first talk sets the tailor's flag and then brings out the spots one by one, while
// later talks pick their pages by the suits owned. A purchase marks the suit as owned, takes the
// gems and, once its notice is gone, makes an EscenaManiqui. That scene swaps the mannequin,
// brings the camera back and returns control. Ownership must be recorded before the swap, since
// the new mannequin is dressed from global.trajeDadad.
ENGINE_REGISTER(Info_Flor);
ENGINE_REGISTER(VentaTraje);
ENGINE_REGISTER(EscenaManiqui);

namespace {

constexpr int kStatObjeto = 0, kStatProgreso = 2, kSeccionTrajes = 3;

// Reads p.n consecutive pages starting at p.line and closes the cursor again. The result has
// exactly p.n entries, which is why callers may index it directly: kCompra has 2, so l[0] and l[1]
// exist.
std::vector<std::string> lines_of(const PaginasSastre& p) {
    DialogCursor cur;
    dialog_init(cur, kFileSastre, p.line);
    std::vector<std::string> out;
    for (int i = 0; i < p.n; ++i) out.push_back(dialog_get(cur));
    dialog_close(cur);
    return out;
}

std::string with(std::string text, const std::string& value) {
    if (const auto at = text.find("%0%"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

engine::InstanceId sastre_id() {
    const engine::Instance* s = engine::rt().find<Sastre>();
    return s ? s->id() : kHablaNadie;
}

void camera_on_her() {
    set_view_kind(Chara0::static_kind());
    res_view();
}

bool owns_all(std::initializer_list<int> suits) {
    return std::all_of(suits.begin(), suits.end(), [](int s) { return global.trajeDadad[s] == 1; });
}

void set_comprando(double v) {
    if (CTRL* c = engine::rt().find<CTRL>()) c->comprando = v;
}

// Counts suits 1 to 7 with the value 1, the chest suits 1 and 3 included, so the highest result is
// 7.
int trajes_de_la_tienda() {
    int count = 0;
    for (int s = 1; s < kTrajes; ++s)
        if (global.trajeDadad[s] == 1) ++count;
    return count;
}

}  // namespace

PaginasSastre charla_por_trajes() {
    const bool hallados = owns_all({1, 3});
    const bool comprados = owns_all({2, 4, 5, 6, 7});
    // The combined case must be tested first, or the next line would catch it. Owning just 1, 2
    // and 3 gives {30, 3}, since one bought suit does not complete the second group.
    if (hallados && comprados) return {39, 3};
    if (hallados) return {30, 3};
    if (comprados) return {34, 4};
    return {25, 4};
}

// --- the counter ------------------------------------------------------------------------------

void Info_Flor::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("spots_made", spots_made);
}

void Info_Flor::examined(Chara0& /*p*/) {
    if (const engine::Instance* s = rt().find<Sastre>()) set_view(s->id());
    if (global.puzzle[kFlagSastre] == 0)
        first_talk();
    else
        later_talk();
}

void Info_Flor::first_talk() {
    const std::vector<std::string> pages = lines_of(kPrimeraCharla);
    TXT& t = rt().create<TXT>(x, y);
    t.n = double(pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        t.txt[i] = pages[i];
        // The list counts pages from 1 and i from 0, so i = 2 is page 3, which is Dadad's.
        const bool hers = std::find(kPaginasDadad.begin(), kPaginasDadad.end(), int(i) + 1) !=
                          kPaginasDadad.end();
        t.per[i] = hers ? kHablaChara : sastre_id();
    }
    t.dok = 0;
    // Must be set before the spots are made, because check_traje_venta destroys any spot while
    // this flag is 0. It also sends the next examination to later_talk.
    global.puzzle[kFlagSastre] = 1;
    alarm[kTalkOver] = kTalkPoll;
}

void Info_Flor::later_talk() {
    std::vector<std::string> pages = lines_of(kSaludo);
    // The greeting's 3 pages and the 3 or 4 chosen by suits go into one bubble, 6 or 7 pages in
    // all.
    for (std::string& p : lines_of(charla_por_trajes())) pages.push_back(std::move(p));
    TXT& t = rt().create<TXT>(x, y);
    t.n = double(pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        t.txt[i] = pages[i];
        t.per[i] = sastre_id();
    }
    t.dok = 1;
    // The bubble gives control back by itself, so this alarm only polls for that moment to return
    // the camera.
    alarm[kCameraBack] = kControlPoll;
}

void Info_Flor::on_alarm(int n) {
    switch (n) {
        case kTalkOver:
            if (rt().count<TXT>() > 0) {
                alarm[kTalkOver] = kTalkPoll;
                break;
            }
            // spots_made indexes kPuestosPrimeraCharla, so it starts from 0 here. The fall-through
            // makes the first spot at once; the others follow 15, 30 and 45 frames later, and
            // control returns 60 frames after the last, at 105.
            spots_made = 0;
            [[fallthrough]];
        case kNextSpot: {
            const PuestoTraje& p = kPuestosPrimeraCharla[std::size_t(spots_made)];
            check_traje_venta(rt().create<TrajeVenta>(p.x, p.y), p.suit);
            // Placed from the table and not from the spot, which check_traje_venta may just have
            // destroyed.
            rt().create<FX_Boom>(p.x, p.y);
            spots_made += 1;
            if (spots_made < double(kPuestosPrimeraCharla.size()))
                alarm[kNextSpot] = kSpotGap;
            else
                alarm[kGiveBack] = kGiveBackWait;
            break;
        }
        case kGiveBack:
            camera_on_her();
            devolver_control_ctrl(*this);
            break;
        case kCameraBack:
            if (global.ok != 1)
                alarm[kCameraBack] = kControlPoll;
            else
                camera_on_her();
            break;
        default:
            break;
    }
}

// --- the sale ---------------------------------------------------------------------------------

void VentaTraje::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("id_traje", id_traje);
}

void VentaTraje::on_create() { begin(Sastre::static_kind()); }

void VentaTraje::on_alarm(int n) {
    // Only the showing is handled here; the other alarms belong to the sale's common steps in
    // VentaPA.
    if (n != kShowing) {
        VentaPA::on_alarm(n);
        return;
    }
    if (rt().count<Aviso2>() > 0) {
        alarm[kShowing] = kNoticeLook;
        return;
    }
    // The scene takes over the duty of returning control, so the sale can go without doing it.
    rt().create<EscenaManiqui>(x, y).id_traje = id_traje;
    rt().destroy(*this);
}

void VentaTraje::ware_chooser() {
    open_chooser(itemtext_get("item_brief_8"), kSpriteTrajeIcono, id_traje, 1);
}

void VentaTraje::offer() {
    // Keeps the number inside the price table, 0 to 7, and also catches the default -1. Control is
    // returned here because no bubble or chooser will follow.
    if (id_traje < 0 || id_traje >= kTrajes) {
        std::fprintf(stderr, "VentaTraje: no suit %d to sell\n", id_traje);
        devolver_control_ctrl(*this);
        end_step();
        return;
    }
    precio = kPreciosTraje[std::size_t(id_traje)];
    obj = nombre_traje(id_traje);
    // Having exactly the price is enough: for suit 2, 2500 gems open the chooser, while 2499 add a
    // third page with the cost and end the sale.
    if (global.monedas >= precio) {
        speak({esoes_traje(id_traje), desc_traje(id_traje)}, false);
        alarm[kOpenChooser] = kBubbleLook;
    } else {
        speak({esoes_traje(id_traje), desc_traje(id_traje),
               with(systext_get("buycost"), hud_number(precio))},
              true);
        alarm[kEnd] = kEndLook;
    }
}

void VentaTraje::answered() {
    set_comprando(0);
    // Only 1 buys; any other value gets the cancel line.
    if (sel == 1) {
        const std::vector<std::string> l = lines_of(kCompra);
        speak({l[0], l[1]}, false);
        alarm[kReward] = kBubbleLook;
    } else {
        speak({lines_of(kCancela)[0]}, true);
        alarm[kEnd] = kCancelEnd;
    }
}

void VentaTraje::reward() {
    if (bubble_open()) {
        alarm[kReward] = kBubbleLook;
        return;
    }
    const Chara0* p = rt().find<Chara0>();
    Aviso2& notice = rt().create<Aviso2>(p ? p->x : x, p ? p->y : y);
    notice.str = with(systext_get("itemgot"), obj);
    notice.sp = kSpriteTrajeIcono;
    notice.sub = id_traje;
    notice.dok = 0;
    // Set before the count so that the statistic includes the new suit, and before the showing,
    // which dresses the mannequin from this entry.
    global.trajeDadad[id_traje] = 1;
    const int count = trajes_de_la_tienda();
    xbox_send_stat(kStatObjeto, kSeccionTrajes, id_traje, count, count);
    xbox_send_stat(kStatProgreso);
    global.monedas -= precio;
    // The spot has nothing left to sell. The check covers a father that was not set or is already
    // gone.
    if (rt().exists(father)) rt().destroy(father);
    alarm[kShowing] = kShowingWait;
}

// --- the showing ------------------------------------------------------------------------------

void EscenaManiqui::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("id_traje", id_traje);
}

// The maker assigns id_traje after create returns, so the search for the mannequin is left to an
// alarm.
void EscenaManiqui::on_create() { alarm[kFind] = kFindWait; }

void EscenaManiqui::wait_for(engine::InstanceId target, Espera what) {
    target_ = target;
    espera_ = what;
}

void EscenaManiqui::on_step() {
    if (espera_ == Espera::Nada || !vista_.passed(target_, "EscenaManiqui")) return;
    if (espera_ == Espera::Maniqui)
        alarm[kDress] = kDressWait;
    else
        alarm[kEnd] = kEndWait;
    // Clearing the wait makes each arrival set its alarm once; otherwise later steps could keep
    // pushing it back.
    espera_ = Espera::Nada;
}

void EscenaManiqui::on_alarm(int n) {
    switch (n) {
        case kFind: {
            Maniquies* found = nullptr;
            rt().with<Maniquies>([&](Maniquies& m) {
                if (!found && m.id_maniqui == id_traje) found = &m;
            });
            if (!found) {
                std::fprintf(stderr, "EscenaManiqui: no mannequin of suit %d here\n", id_traje);
                // With no mannequin to show, the scene skips to its return leg, so it still
                // reaches kEnd and hands control back.
                camera_back();
                break;
            }
            set_view(found->id());
            wait_for(found->id(), Espera::Maniqui);
            break;
        }
        case kDress:
            dress();
            break;
        case kCameraBack:
            camera_back();
            break;
        case kEnd:
            if (todos_los_trajes()) achieve(kLogroTrajes);
            devolver_control_sastreria(*this);
            rt().destroy(*this);
            break;
        default:
            break;
    }
}

void EscenaManiqui::dress() {
    // Looked up again by id, as the mannequin may have gone during the 120 frames since the camera
    // arrived.
    Maniquies* old = rt().get<Maniquies>(target_);
    if (!old) {
        camera_back();
        return;
    }
    Reemplazo& picture = rt().create<Reemplazo>(old->x, old->y);
    picture.image_index = old->image_index;
    // One deeper than the new mannequin, so the old picture stays behind it while it fades in.
    picture.depth = old->depth + 1;
    picture_ = picture.id();
    Maniquies& dressed = rt().create<Maniquies>(old->x, old->y);
    check_maniqui(dressed, id_traje);
    dressed.depth = old->depth;
    dressed.image_alpha = 0;
    rt().destroy(*old);
    // The 90 frames outlast the fade of about 20 steps, so the picture is hidden by the time
    // camera_back removes it.
    alarm[kCameraBack] = kLookWait;
}

void EscenaManiqui::camera_back() {
    // The picture exists only if dress() got as far as making it; the other paths arrive here
    // without one.
    if (rt().exists(picture_)) rt().destroy(picture_);
    camera_on_her();
    const engine::Instance* her = rt().find<Chara0>();
    wait_for(her ? her->id() : engine::kNoone, Espera::Dadad);
}

}  // namespace game
