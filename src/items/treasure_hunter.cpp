// The chest lists of the places, their counts and prices, and the statue's offer.
#include "items/treasure_hunter.hpp"

#include <algorithm>
#include <string>

#include "engine/core/runtime.hpp"
#include "frame/ctrl.hpp"
#include "frame/txt.hpp"
#include "items/elegir_venta.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"
#include "state/texts.hpp"

namespace game {

// Counts the unopened chests of a place and sells that number through a statue's offer. Each
// region has two lists of chest ranges that index global.cofre: a positive place code counts both,
// a negative one only the dungeon's. crear_cam_treasureh fixes place and price before it opens the
// offer; ask() then makes the chooser, and accepted() writes the count into the bubble and takes
// the gems. Counts are worked out on each call, so the player gets the state at the moment of
// paying.
ENGINE_REGISTER(CAM_TreasureH);

namespace {

// clang-format off
// Each region: its dungeon's chests, then its other chests.
constexpr Tramo kVolcanoLv[] = {{252, 254}, {260, 271}, {274, 274}, {422, 422}, {445, 445},
                                {582, 584}, {608, 608}};
// Both ends of a range belong to it, and a single chest is written as a range of one. This list
// holds 10 + 1 + 4 + 1 + 1 + 1 + 1 = 19 chests.
constexpr Tramo kVolcano[]   = {{106, 115}, {249, 249}, {300, 303}, {380, 380}, {434, 434},
                                {537, 537}, {603, 603}};

constexpr Tramo kHillLv[] = {{4, 4}, {6, 7}, {10, 11}, {13, 16}, {577, 577}, {602, 602}};
// Interleaves with the dungeon's list: 0 to 3 here, 4 there, 5 here, 6 and 7 there. A chest must
// stand in one of the two only, as toda_la_region adds both and would count it twice. Numbers in
// neither, such as 9 and 12, are not counted for this region.
constexpr Tramo kHill[]   = {{0, 3}, {5, 5}, {8, 8}, {21, 21}, {23, 23}, {239, 242}, {255, 255},
                             {272, 272}, {359, 359}, {423, 429}, {610, 610}};

constexpr Tramo kCapeLv[] = {{183, 210}, {212, 216}, {579, 579}};
constexpr Tramo kCape[]   = {{24, 24}, {26, 34}, {182, 182}, {370, 373}, {417, 419}, {433, 433},
                             {490, 492}, {528, 528}};

constexpr Tramo kCityLv[] = {{60, 73}, {90, 90}};
constexpr Tramo kCity[]   = {{25, 25}, {35, 58}, {374, 374}, {416, 416}, {446, 446}, {485, 489},
                             {563, 576}, {599, 601}, {604, 607}};

constexpr Tramo kLakeLv[] = {{217, 237}, {447, 448}, {580, 580}};
constexpr Tramo kLake[]   = {{20, 20}, {59, 59}, {74, 88}, {91, 97}, {243, 243}, {256, 256},
                             {353, 355}, {375, 379}, {397, 409}, {430, 430}, {435, 435},
                             {449, 449}, {493, 493}, {618, 618}};

constexpr Tramo kMeadow[] = {{98, 105}, {539, 539}, {598, 598}};

constexpr Tramo kBridge[] = {{116, 124}, {179, 181}, {257, 257}, {432, 432}, {444, 444},
                             {529, 534}};

constexpr Tramo kOtedoLv[] = {{141, 166}, {168, 168}, {578, 578}};
constexpr Tramo kOtedo[]   = {{125, 140}, {169, 178}, {381, 384}, {431, 431}, {535, 535}};

constexpr Tramo kDelta[] = {{258, 259}, {360, 369}, {411, 411}, {494, 494}};

constexpr Tramo kSnowyLv[] = {{244, 248}, {250, 250}, {317, 331}, {450, 452}, {581, 581},
                              {585, 586}};
constexpr Tramo kSnowy[]   = {{304, 316}, {386, 391}, {393, 396}, {410, 410}, {538, 538}};

constexpr Tramo kPeakLv[] = {{275, 283}, {297, 299}, {332, 349}, {351, 351}, {453, 455}};
constexpr Tramo kPeak[]   = {{284, 296}, {385, 385}, {421, 421}, {536, 536}, {617, 617}};

constexpr Tramo kPiaLv[] = {{436, 443}, {597, 597}};
constexpr Tramo kPia[]   = {{412, 415}, {420, 420}};

constexpr Tramo kIndigoLv[] = {{456, 460}, {587, 595}, {609, 609}};
constexpr Tramo kIndigo[]   = {{476, 484}, {540, 556}, {558, 562}, {596, 596}};

constexpr Tramo kDesertLv[] = {{461, 464}, {467, 475}};
constexpr Tramo kDesert[]   = {{465, 465}, {495, 527}};

// Rows must stay in code order without gaps, because region(n) takes row n - 1 and does not look
// at the code in the row. Regions 6, 7 and 9 have an empty dungeon list, which counts as 0.
const std::array<CofresRegion, 14> kRegiones{{
    {1,  kVolcanoLv, kVolcano},
    {2,  kHillLv,    kHill},
    {3,  kCapeLv,    kCape},
    {4,  kCityLv,    kCity},
    {5,  kLakeLv,    kLake},
    {6,  {},         kMeadow},
    {7,  {},         kBridge},
    {8,  kOtedoLv,   kOtedo},
    {9,  {},         kDelta},
    {10, kSnowyLv,   kSnowy},
    {11, kPeakLv,    kPeak},
    {12, kPiaLv,     kPia},
    {13, kIndigoLv,  kIndigo},
    {14, kDesertLv,  kDesert},
}};

// The place codes and their routines.
struct Lugar {
    int codigo;
    int (*contar)();
};
// Pairs each code with its count. There is no -6, -7 or -9, matching the regions whose dungeon
// list is empty.
constexpr Lugar kLugares[] = {
    {1, gnc_volcano},   {2, gnc_hill},    {3, gnc_cape},    {4, gnc_city},   {5, gnc_lake},
    {6, gnc_meadow},    {7, gnc_bridge},  {8, gnc_otedo},   {9, gnc_delta},  {10, gnc_snowy},
    {11, gnc_peak},     {12, gnc_pia},    {13, gnc_indigo}, {14, gnc_desert},
    {-1, gnc_volcano_lv}, {-2, gnc_hill_lv},  {-3, gnc_cape_lv},  {-4, gnc_city_lv},
    {-5, gnc_lake_lv},    {-8, gnc_otedo_lv}, {-10, gnc_snowy_lv}, {-11, gnc_peak_lv},
    {-12, gnc_pia_lv},    {-13, gnc_indigo_lv}, {-14, gnc_desert_lv},
};

// Prices: a region's statue, the dungeons' up to code -11, and the three last dungeons'.
constexpr int kPrecioRegion = 120, kPrecioMazmorra = 140;
constexpr int kPrecioOdio = 220, kPrecioFinal = 180;
// clang-format on

const CofresRegion& region(int n) { return kRegiones[std::size_t(n - 1)]; }
// The region's total includes its dungeon, so code 4 is never less than code -4.
int toda_la_region(int n) {
    return cofres_sin_abrir(region(n).mazmorra) + cofres_sin_abrir(region(n).resto);
}
int su_mazmorra(int n) { return cofres_sin_abrir(region(n).mazmorra); }

constexpr OfferLines kOpening{26, 34, 2};
constexpr OfferLines kBuy{26, 39, 3, 1};
constexpr OfferLines kCancel{26, 43, 1, 1};
constexpr const char* kCountMark = "%0%";

CTRL* ctrl() { return engine::rt().find<CTRL>(); }

}  // namespace

// Adds up the chests whose entry is still 0; any other value counts as opened. For {6, 7} and {10,
// 11} with only chest 7 opened the result is 3. An empty list gives 0.
int cofres_sin_abrir(std::span<const Tramo> lista) {
    int n = 0;
    for (const Tramo& t : lista)
        for (int c = t.primero; c <= t.ultimo; ++c)
            if (global.cofre[c] == 0) ++n;
    return n;
}

const std::array<CofresRegion, 14>& cofres_regiones() { return kRegiones; }

int gnc_volcano() { return toda_la_region(1); }
int gnc_hill() { return toda_la_region(2); }
int gnc_cape() { return toda_la_region(3); }
int gnc_city() { return toda_la_region(4); }
int gnc_lake() { return toda_la_region(5); }
int gnc_meadow() { return toda_la_region(6); }
int gnc_bridge() { return toda_la_region(7); }
int gnc_otedo() { return toda_la_region(8); }
int gnc_delta() { return toda_la_region(9); }
int gnc_snowy() { return toda_la_region(10); }
int gnc_peak() { return toda_la_region(11); }
int gnc_pia() { return toda_la_region(12); }
int gnc_indigo() { return toda_la_region(13); }
int gnc_desert() { return toda_la_region(14); }

int gnc_volcano_lv() { return su_mazmorra(1); }
int gnc_hill_lv() { return su_mazmorra(2); }
int gnc_cape_lv() { return su_mazmorra(3); }
int gnc_city_lv() { return su_mazmorra(4); }
int gnc_lake_lv() { return su_mazmorra(5); }
int gnc_otedo_lv() { return su_mazmorra(8); }
int gnc_snowy_lv() { return su_mazmorra(10); }
int gnc_peak_lv() { return su_mazmorra(11); }
int gnc_pia_lv() { return su_mazmorra(12); }
int gnc_indigo_lv() { return su_mazmorra(13); }
int gnc_desert_lv() { return su_mazmorra(14); }

int gnc_get(int place) {
    const auto it = std::find_if(std::begin(kLugares), std::end(kLugares),
                                 [&](const Lugar& l) { return l.codigo == place; });
    // An unlisted code gives 0, the same answer as a place with every chest opened.
    return it == std::end(kLugares) ? 0 : it->contar();
}

// The order of the tests matters, since each relies on the ones before it. Code 5 costs 120; -5
// and -11 cost 140; -13 costs 220; -12 and -14 fall through to 180. The price depends on the code
// alone, not on how many chests are left.
int gnc_precio(int place) {
    if (place > 0) return kPrecioRegion;
    if (place > -12) return kPrecioMazmorra;
    if (place == -13) return kPrecioOdio;
    return kPrecioFinal;
}

// --- CAM_TreasureH ----------------------------------------------------------------------------

void CAM_TreasureH::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("idlugar", idlugar);
    v.field("precio", precio);
}

// The row is built on the first call and shared by all the statues' offers, so the returned
// reference stays valid.
const OfferRow& CAM_TreasureH::row() const {
    static const OfferRow kRow{kOpening, kBuy, kCancel, {}};
    return kRow;
}

void CAM_TreasureH::ask() {
    // Raised while the chooser is up and lowered again in answered(); both skip it when there is
    // no CTRL.
    if (CTRL* c = ctrl()) c->comprando = 1;
    ElegirTreasures& e = rt().create<ElegirTreasures>(x, y);
    e.ctrl = id();
    e.str_potion = systext_get("looking_for_chest");
    e.desc_potion = systext_get("looking_for_chest_desc");
    e.sp_potion = rt().sprites().number_of("sp_icono_cofre");
    e.sub_potion = 0;
    // The chooser is given the price here; accepted() later subtracts the same field without
    // comparing it to the gems held.
    e.precio = precio;
    e.max_potion = 1;
}

void CAM_TreasureH::answered() {
    if (CTRL* c = ctrl()) c->comprando = 0;
}

void CAM_TreasureH::accepted() {
    play_FX(S_Gema);
    // The accept's bubble has just been made and is the only one; unlike the other offers it
    // hands control back itself, as no notice follows it.
    if (TXT* t = rt().find<TXT>()) {
        t->dok = 1;
        // The number belongs on the second page. If that page has no mark it stays as it is, and
        // the payment below still goes through.
        std::string& page = t->txt[1];
        // The count is made now, not when the offer opened. For place -4 the lists hold 14 + 1 =
        // 15 chests, so with 5 opened the mark becomes 10. The cast is for gnc_get, which takes a
        // whole number.
        if (const auto at = page.find(kCountMark); at != std::string::npos)
            page.replace(at, 3, std::to_string(gnc_get(int(idlugar))));
    }
    global.monedas -= precio;
    // monedas has already changed in full; the alarm only starts the counter on the display
    // rolling towards it.
    if (CTRL* c = ctrl()) c->alarm[CTRL::kRollGems] = kRollDelay;
}

// Place and price must be set before open(), because the offer's later steps read them from the
// object. The price is fixed at this point, while the count waits for accepted(). The offer is
// made at the statue's position with no speaker for its bubbles.
CAM_TreasureH& crear_cam_treasureh(engine::Instance& statue, int place) {
    CAM_TreasureH& s = statue.rt().create<CAM_TreasureH>(statue.x, statue.y);
    s.talker = kHablaNadie;
    s.idlugar = place;
    s.precio = gnc_precio(place);
    s.open();
    return s;
}

}  // namespace game
