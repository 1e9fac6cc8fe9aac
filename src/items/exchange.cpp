// The exchange chain's table and its one scene kind. A step's talker is asked at every talk;
// the scene itself checks the step again, because a scene made out of step must not trade.
#include "items/exchange.hpp"

#include <cstdio>
#include <string>

#include "engine/core/runtime.hpp"
#include "frame/effects.hpp"
#include "frame/txt.hpp"
#include "items/bd_objetos.hpp"
#include "items/elegir_trade.hpp"
#include "platform/achievements.hpp"
#include "platform/console_services.hpp"
#include "state/global.hpp"
#include "world/barriers.hpp"
#include "world/placed_sprite.hpp"

namespace game {

// Runs the ten trades of the chain as one scene class that finds its step from the name it was
// created under. A talker goes through crear_cam, which calls abrir_cam when the step fits; the
// scene then makes the offer, asks through the trade screen and hands over the prize. All of it
// turns on global.cambios, the number of the item held: reward sets it to the step just done,
// which lets the next talker's step begin.
ENGINE_REGISTER(CAM_Cambio);
ENGINE_REGISTER(FloresRojas);

namespace {

using E = ExtraCambio;

// Lines: file, first line, pages, and the page Dadad speaks (0: none).
// clang-format off
const std::array<PasoCambio, kPasosCambio> kPasos{{
    // step scene     talker       room              opening         accept          decline
    {1,  "CAM_1",  "NPC2",      "CiudadCentral2", {{8, 5, 3},     {8, 11, 2},     {8, 14, 2},     {}}, E::Ninguno},
    {2,  "CAM_2",  "NPC5",      "CasaPrado2",     {{11, 1, 3},    {11, 37, 2},    {11, 40, 2},    {}}, E::Ninguno},
    {3,  "CAM_3",  "NPC2",      "CasaArboleda1",  {{22, 7, 5},    {22, 13, 3},    {22, 17, 4, 3}, {}}, E::Ninguno},
    {4,  "CAM_4",  "NPC1",      "CasaCC3",        {{11, 5, 3},    {11, 43, 2},    {11, 46, 2},    {}}, E::Ninguno},
    {5,  "CAM_5",  "NPC6",      "CasaOtedo",      {{11, 9, 3},    {11, 49, 2},    {11, 52, 2},    {}}, E::Ninguno},
    {6,  "CAM_6",  "NPC1",      "Desierto7",      {{22, 28, 4},   {22, 33, 2},    {22, 36, 3},    {}}, E::Flores},
    {7,  "CAM_7",  "NPC4",      "CasaCumbre",     {{11, 13, 3},   {11, 55, 2},    {11, 58, 2},    {}}, E::Ninguno},
    {8,  "CAM_8",  "NPC3",      "CasaDelta",      {{11, 17, 3},   {11, 61, 2},    {11, 64, 2},    {}}, E::Ninguno},
    {9,  "CAM_9",  "MercaderA", "",               {{11, 21, 3},   {11, 67, 2},    {11, 70, 2},    {}}, E::Ninguno},
    {10, "CAM_10", "NPC1",      "CuevaCambio",    {{11, 25, 3},   {11, 73, 6, 3}, {11, 80, 2},    {}}, E::Barrera},
}};
// clang-format on

constexpr int kStatItem = 0, kStatProgress = 2;
constexpr int kSecCambios = 9;

// Runs while the program starts, and gives each name in the table a factory for the same class. It
// must stay below kPasos, because variables of one file are initialised in the order they are
// written.
[[maybe_unused]] const bool kPasosRegistered = [] {
    for (const PasoCambio& p : kPasos)
        engine::kinds().add(std::string(p.scene), CAM_Cambio::static_kind(), -1,
                            [] { return std::unique_ptr<engine::Instance>(new CAM_Cambio()); });
    return true;
}();

// The name of exchange item n, "" past the chain's ends.
std::string nombre_cambio(double n) {
    TextoFields t;
    return bd_cambios(t, n) ? t._nombre_ : std::string();
}

}  // namespace

const std::array<PasoCambio, kPasosCambio>& pasos_cambio() { return kPasos; }

// A scene made as plain CAM_Cambio matches no row and gets nullptr, so callers have to check.
const PasoCambio* paso_de(std::string_view scene) {
    for (const PasoCambio& p : kPasos)
        if (p.scene == scene) return &p;
    return nullptr;
}

bool crear_cam(int k, engine::Instance& talker) {
    // For example, step 4 opens while item 3 is held; with item 4 already in hand this returns
    // false and creates nothing.
    if (k < 1 || k > kPasosCambio || global.cambios != k - 1) return false;
    abrir_cam(k, talker);
    return true;
}

OfferScene& abrir_cam(int k, engine::Instance& talker) {
    // A k outside 1 to 10 throws here: 0 wraps to a huge index, which at() refuses.
    const PasoCambio& p = kPasos.at(std::size_t(k - 1));
    engine::Instance* made =
        talker.rt().create_kind(engine::kinds().find(p.scene), talker.x, talker.y);
    auto& s = static_cast<CAM_Cambio&>(*made);
    s.talker = talker.id();
    s.open();
    return s;
}

// --- CAM_Cambio -------------------------------------------------------------------------------

void CAM_Cambio::on_create() {
    Parent::on_create();
    paso = paso_de(kind_name());
    // Kept from creation rather than tested later, since reward itself moves global.cambios on to
    // the step and the test would then fail.
    en_orden = paso != nullptr && global.cambios == paso->step - 1;
}

const OfferRow& CAM_Cambio::row() const { return paso ? paso->lines : Parent::row(); }

OfferLines CAM_Cambio::opening_lines() const { return en_orden ? row().opening : row().decline; }

void CAM_Cambio::opened() {
    if (en_orden) return;
    std::fprintf(stderr, "%s: made while the player holds exchange item %d; nothing traded\n",
                 kind_name().c_str(), int(global.cambios));
    // The decline's bubble gives control back when it closes, as after a refused trade.
    const auto bubbles = rt().all_of(TXT::static_kind());
    if (!bubbles.empty()) static_cast<TXT*>(bubbles.back())->dok = 1;
    // Clearing the question's alarm keeps ask from running, so no trade screen appears.
    alarm[kAsk] = -1;
    rt().destroy(*this);
}

void CAM_Cambio::ask() {
    // The screen shows the item held now, and the one after it.
    const double c = global.cambios;
    ElegirTrade& t = rt().create<ElegirTrade>(x, y);
    t.ctrl = id();
    // global.cambios has not moved yet: in CAM_4 it is 3, so the screen shows item 3 given and
    // item 4 got.
    t.str1 = nombre_cambio(c);
    t.str2 = nombre_cambio(c + 1);
    t.ico1 = c;
    t.ico2 = c + 1;
}

void CAM_Cambio::accepted() {
    if (!paso || paso->extra != ExtraCambio::Barrera) return;
    bloqueo_fade_all();
    global.puzzle[kFlagCuevaCambio] = 1;
}

OfferPrize CAM_Cambio::prize() const {
    return {nombre_cambio(step()), rt().sprites().number_of("sp_cambios"), double(step())};
}

void CAM_Cambio::reward() {
    Parent::reward();
    const int k = step();
    // Set to the step rather than increased, so a second run for the same step gives the same
    // number. Items come one at a time, so k serves the report below both as the item and as the
    // count.
    global.cambios = k;
    xbox_send_stat(kStatItem, kSecCambios, k, k);
    xbox_send_stat(kStatProgress);
    if (!paso) return;
    if (paso->extra == ExtraCambio::Flores) {
        // These are fixed positions, not taken from the talker; the burst lies 24 to the right of
        // the flowers' corner and 24 below it.
        rt().create<FloresRojas>(kFloresX, kFloresY);
        rt().create<FX_BoomLight>(kDestelloX, kDestelloY);
    } else if (paso->extra == ExtraCambio::Barrera) {
        achieve(kLogroCambios);
    }
}

// --- FloresRojas ------------------------------------------------------------------------------

void FloresRojas::on_create() {
    show_sprite_if_any(*this, "sp_flores_rojas");
    // Holds the patch on one frame.
    image_speed = 0;
}

}  // namespace game
