// The nine offers outside the exchange chain: their lines, their talkers' conditions and what an
// accept gives. The skeleton (bubble, question, answer, reward) is the offer scenes' own.
#include "items/offers.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/runtime.hpp"
#include "frame/elegir.hpp"
#include "frame/txt.hpp"
#include "items/bd_objetos.hpp"
#include "items/museum_counts.hpp"
#include "items/offer_standins.hpp"
#include "monsters/barreras.hpp"
#include "platform/achievements.hpp"
#include "platform/console_services.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"
#include "state/texts.hpp"
#include "world/exits.hpp"

namespace game {

ENGINE_REGISTER(OfertaViaje);
ENGINE_REGISTER(CAM_SUENO);
ENGINE_REGISTER(IR_FIN);
ENGINE_REGISTER(CAM_Portal);
ENGINE_REGISTER(CAM_Medallon);
ENGINE_REGISTER(OfertaColeccion);
ENGINE_REGISTER(CAM_Trufas);
ENGINE_REGISTER(CAM_Perlas);
ENGINE_REGISTER(CAM_Caramelos);
ENGINE_REGISTER(CAM_Animas);
ENGINE_REGISTER(CAM_Lagrimas);

namespace {

// Items by number.
constexpr int kCaramelos = 15, kTrufas = 16, kPlumas = 17, kLagrimas = 18, kPerlas = 19,
              kAnimas = 20;

// Quest flags (global.puzzle[]): the talkers' first talks, and the collections handed over.
constexpr int kFlagBrujaAma = 23, kFlagTrufo = 75, kFlagPrincesa = 143, kFlagChungo = 229,
              kFlagNPCAnimas = 250;
constexpr int kFlagTrufas = 141, kFlagCaramelos = 144, kFlagPerlas = 230;

// What the talkers ask.
constexpr double kPasoSueno = 35;  // the story step at which the red witch offers the dream
constexpr double kPeaje = 5;       // feathers a portal guard takes
constexpr double kTrufasPedidas = 45, kPerlasPedidas = 12, kAnimasPedidas = 8,
                 kCaramelosPedidos = 40;
constexpr double kLagrimasMax = 99;
constexpr double kBrazaleteDeLaBruja = 5;  // the witch raises the bracelet up to this level

// The guardians' race of the museum comes with the fifth open portal.
constexpr int kRazaGuardianes = 7, kPortalesRaza = 5;
constexpr int kLogroGuardianes = 21;  // ACH_GUARDIAN
constexpr int kLogroPlumas = 37;      // ACH_FEATHERS: every portal open

// Statistics events (kind, section).
constexpr int kStatItem = 0, kStatProgress = 2, kStatUsed = 4, kStatStatue = 5, kStatPuzzle = 10;
constexpr int kSecEstatuas = 1, kSecPortales = 10;

// The lines of each offer: opening, accept, decline (dialogue file, first line, pages, and the
// page Dadad speaks), then the question's line.
// clang-format off
constexpr OfferRow kSueno        {{11, 87, 3},    {12, 26, 5},    {12, 32, 2},    {12, 84, 1}};
constexpr OfferRow kFin          {{11, 91, 2},    {12, 35, 5},    {12, 41, 2},    {12, 85, 1}};
constexpr OfferRow kPortal       {{12,  1, 4},    {12, 44, 3},    {12, 48, 2},    {12, 86, 1}};
constexpr OfferRow kMedallon     {{12,  6, 4},    {12, 51, 2},    {12, 54, 2},    {12, 87, 1}};
constexpr OfferRow kTrufasRow    {{12, 16, 2},    {12, 63, 2},    {12, 66, 2},    {12, 89, 1}};
constexpr OfferRow kPerlasRow    {{21, 83, 3},    {21, 89, 2},    {21, 92, 2},    {21, 87, 1}};
constexpr OfferRow kAnimasRow    {{21, 29, 7, 6}, {21, 39, 3, 3}, {21, 43, 4, 3}, {21, 37, 1}};
constexpr OfferRow kCaramelosRow {{12, 19, 3},    {12, 69, 5},    {12, 75, 2},    {12, 90, 1}};
constexpr OfferRow kLagrimasRow  {{12, 23, 2},    {12, 78, 2},    {12, 81, 2},    {12, 91, 1}};
// clang-format on

// The page of the bracelet offer's opening that names the medallions asked (from 1).
constexpr int kPaginaMedallones = 3;

// What the talkers of a refused offer say instead.
constexpr OfferLines kSinOniricos{13, 49, 2};  // Dadad, before the spell book
constexpr OfferLines kSinPlumas{14, 1, 4};     // the guard

double tiene(int item) { return global.objeto[item]; }
bool hecho(int flag) { return global.puzzle[flag] != 0; }

int sprite(const char* name) { return engine::rt().sprites().number_of(name); }

// The talker's number field `pid` (a guard's portal); 0 for a talker without one.
double pid_de(engine::Instance& talker) {
    struct Lector : engine::FieldVisitor {
        double value = 0;
        void field(std::string_view n, double& v) override {
            if (n == "pid") value = v;
        }
        void field(std::string_view n, int& v) override {
            if (n == "pid") value = v;
        }
        void field(std::string_view, std::string&) override {}
    } lector;
    talker.visit_fields(lector);
    return lector.value;
}

std::string con_numero(std::string text, double n) {
    if (const auto at = text.find("%0%"); at != std::string::npos)
        text.replace(at, 3, std::to_string(int(n)));
    return text;
}

int razas_en_museo() {
    const auto& razas = global.mus_raza.cells();
    return int(std::count_if(razas.begin(), razas.end(), [](double v) { return v != 0; }));
}

int portales_abiertos() {
    const auto& p = global.portal.cells();
    return int(std::count_if(p.begin(), p.end(), [](double v) { return v != 0; }));
}

}  // namespace

// --- creators ---------------------------------------------------------------------------------

bool crear_cam_sueno(engine::Instance& talker) {
    if (global.hacer != kPasoSueno) return false;
    crear_oferta<CAM_SUENO>(talker);
    return true;
}

bool crear_ir_fin(engine::Instance& talker) {
    if (global.oniricos < kOniricoCount) {
        offer_bubble(talker, kSinOniricos, kHablaChara);
        return true;
    }
    // The book does not speak: Dadad reads its offer herself.
    IR_FIN& s = talker.rt().create<IR_FIN>(talker.x, talker.y);
    s.talker = kHablaChara;
    s.open();
    return true;
}

bool crear_cam_portal(engine::Instance& talker) {
    if (tiene(kPlumas) < kPeaje) {
        offer_bubble(talker, kSinPlumas, talker.id());
        return true;
    }
    crear_oferta<CAM_Portal>(talker).pid = pid_de(talker);
    return true;
}

bool crear_cam_medallon(engine::Instance& talker) {
    if (!hecho(kFlagBrujaAma) || global.brazalete >= kBrazaleteDeLaBruja || check_medallones() == 0)
        return false;
    crear_oferta<CAM_Medallon>(talker);
    return true;
}

bool crear_cam_trufas(engine::Instance& talker) {
    if (!hecho(kFlagTrufo) || tiene(kTrufas) < kTrufasPedidas) return false;
    crear_oferta<CAM_Trufas>(talker);
    return true;
}

bool crear_cam_perlas(engine::Instance& talker) {
    if (!hecho(kFlagChungo) || tiene(kPerlas) < kPerlasPedidas) return false;
    crear_oferta<CAM_Perlas>(talker);
    return true;
}

bool crear_cam_animas(engine::Instance& talker) {
    if (!hecho(kFlagNPCAnimas) || tiene(kAnimas) < kAnimasPedidas) return false;
    crear_oferta<CAM_Animas>(talker);
    return true;
}

bool crear_cam_caramelos(engine::Instance& talker) {
    if (tiene(kCaramelos) < kCaramelosPedidos) return false;
    crear_oferta<CAM_Caramelos>(talker);
    return true;
}

bool crear_cam_lagrimas(engine::Instance& talker) {
    if (!hecho(kFlagPrincesa) || tiene(kLagrimas) >= kLagrimasMax) return false;
    crear_oferta<CAM_Lagrimas>(talker);
    return true;
}

// --- the travels ------------------------------------------------------------------------------

void OfertaViaje::on_alarm(int n) {
    if (n == kReward && !rt().exists_kind(TXT::static_kind())) {
        reward();  // the room change ends the scene
        return;
    }
    Parent::on_alarm(n);
}

void OfertaViaje::answered() {
    if (is_accept()) stop_music(M_Hogar);
}

const OfferRow& CAM_SUENO::row() const { return kSueno; }
void CAM_SUENO::reward() { rt().create<FX_MSU>(x, y); }

const OfferRow& IR_FIN::row() const { return kFin; }
void IR_FIN::reward() { rt().create<FX_MSU2>(x, y); }

// --- the portal toll --------------------------------------------------------------------------

const OfferRow& CAM_Portal::row() const { return kPortal; }

void CAM_Portal::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("pid", pid);
}

void CAM_Portal::accepted() {
    global.portal[pid] = 1;
    global.objeto[kPlumas] -= kPeaje;
    // From the fifth on every toll grants these again; a second grant changes nothing.
    if (portales_abiertos() >= kPortalesRaza) {
        global.mus_raza[kRazaGuardianes] = 1;
        achieve(kLogroGuardianes);
        const double monstruos = get_n_mus_monsters();
        xbox_send_stat(kStatStatue, kSecEstatuas, kRazaGuardianes, monstruos,
                       monstruos + razas_en_museo());
    }
}

void CAM_Portal::reward() {
    if (engine::Instance* guard = rt().get(talker)) {
        guard->sprite_index = sprite("sp_guardia_arriba");
        guard->image_index = 0;
        guard->image_speed = 0.15;
        guard->direction = 90;
        guard->speed = 1;
        guard->solid = false;
    }
    rt().create<GuardiaAlPortal>(x, y);
    const int abiertos = portales_abiertos();
    xbox_send_stat(kStatUsed, kSecPortales, 0, abiertos);
    xbox_send_stat(kStatPuzzle);
    xbox_send_stat(kStatProgress);
    if (abiertos == global.portales) achieve(kLogroPlumas);
}

// --- the bracelet -----------------------------------------------------------------------------

const OfferRow& CAM_Medallon::row() const { return kMedallon; }

void CAM_Medallon::opened() {
    if (TXT* t = rt().find<TXT>()) {
        std::string& page = t->txt[std::size_t(kPaginaMedallones - 1)];
        page = con_numero(page, nv_brazalete(global.brazalete));
    }
}

void CAM_Medallon::ask() {
    Parent::ask();
    rt().with<Elegir>([&](Elegir& q) {
        if (q.ctrl == id()) q.txt = con_numero(q.txt, nv_brazalete(global.brazalete));
    });
}

void CAM_Medallon::reward() {
    global.brazalete += 1;
    const double nivel = global.brazalete;
    xbox_send_stat(kStatItem, 0, nivel, 1);
    xbox_send_stat(kStatProgress);
    achieve(nivel);  // ACH_BRACELET_n
    TextoFields b;
    brazaletes(b, nivel);
    show_prize({b._nombre_, sprite("sp_brazalete"), nivel});
    global.extra -= nv_brazalete(nivel - 1);
}

// --- the collectors ---------------------------------------------------------------------------

void OfertaColeccion::reward() {
    despedida();
    const Coleccion c = coleccion();
    global.puzzle[c.flag] = 1;
    global.objeto[c.item] = 0;  // all of them, however many more than asked
    xbox_send_stat(kStatProgress);
}

const OfferRow& CAM_Trufas::row() const { return kTrufasRow; }
OfertaColeccion::Coleccion CAM_Trufas::coleccion() const { return {kTrufas, kFlagTrufas}; }
void CAM_Trufas::despedida() { rt().create<ES_Trufo>(x, y); }

const OfferRow& CAM_Perlas::row() const { return kPerlasRow; }
OfertaColeccion::Coleccion CAM_Perlas::coleccion() const { return {kPerlas, kFlagPerlas}; }
void CAM_Perlas::despedida() { rt().create<ES_Chungo>(x, y); }

const OfferRow& CAM_Caramelos::row() const { return kCaramelosRow; }
OfertaColeccion::Coleccion CAM_Caramelos::coleccion() const { return {kCaramelos, kFlagCaramelos}; }
void CAM_Caramelos::despedida() { rt().create<ES_Caramelos>(x, y); }

// --- the souls keeper -------------------------------------------------------------------------

const OfferRow& CAM_Animas::row() const { return kAnimasRow; }

OfferLines CAM_Animas::accept_lines() const { return sel == 0 ? row().accept : row().decline; }

void CAM_Animas::answered() {
    stop_music_all();
    // The fight needs the room open; the exits stay so that it can be left afterwards.
    for (engine::Instance* i : rt().all_of(NoEnemigo::static_kind(), true))
        if (!i->is<CustomR>()) rt().destroy(*i);
}

void CAM_Animas::reward() { rt().create<ES_Animas>(x, y).quitar = sel; }

// --- the princess -----------------------------------------------------------------------------

const OfferRow& CAM_Lagrimas::row() const { return kLagrimasRow; }

OfferPrize CAM_Lagrimas::prize() const {
    ObjetoFields f;
    bd_objetos(f, kLagrimas);
    return {f._nombre_, int(f._spr_), 0};
}

void CAM_Lagrimas::reward() {
    Parent::reward();
    global.objeto[kLagrimas] = std::max(global.objeto[kLagrimas], 0.0) + 1;
}

}  // namespace game
