// The treasure hunter's trade: an awake statue sells, for gems, how many chests of its place are
// still closed. Here are the chest lists of the places (the gnc_ routines), the count and the
// price of a place code, and the offer scene CAM_TreasureH that the statue opens.
//
// Place codes: 1 to 14 a region, minus a region's number that region's dungeon.
#pragma once

#include <array>
#include <span>

#include "engine/core/instance.hpp"
#include "items/offer_scene.hpp"

namespace game {

// Chests first to last, both included.
struct Tramo {
    int primero, ultimo;
};

// A region's chests: those of its dungeon (empty for the three regions without one) and the
// rest. The region's list is both together, so a dungeon's chests are always its region's too.
struct CofresRegion {
    int region;
    std::span<const Tramo> mazmorra;
    std::span<const Tramo> resto;
};

// Closed chests of one run of chest lists.
int cofres_sin_abrir(std::span<const Tramo> lista);

// The regions, code 1 to 14 in order.
const std::array<CofresRegion, 14>& cofres_regiones();

// Closed chests of each region (dungeon included)...
int gnc_volcano();
int gnc_hill();
int gnc_cape();
int gnc_city();
int gnc_lake();
int gnc_meadow();
int gnc_bridge();
int gnc_otedo();
int gnc_delta();
int gnc_snowy();
int gnc_peak();
int gnc_pia();
int gnc_indigo();
int gnc_desert();
// ... and of each dungeon alone.
int gnc_volcano_lv();
int gnc_hill_lv();
int gnc_cape_lv();
int gnc_city_lv();
int gnc_lake_lv();
int gnc_otedo_lv();
int gnc_snowy_lv();
int gnc_peak_lv();
int gnc_pia_lv();
int gnc_indigo_lv();
int gnc_desert_lv();

// The closed chests of place code `place`; 0 for a code that names no list.
int gnc_get(int place);
// What the statue of `place` asks for the count, in gems, the same in both game modes.
int gnc_precio(int place);

// The statue's offer. The statue sets idlugar and precio right after creating it.
class CAM_TreasureH : public OfferScene {
    ENGINE_KIND(CAM_TreasureH, OfferScene)
  public:
    static constexpr int kRollDelay = 30;  // frames before the gem counter rolls down

    double idlugar = 0;
    double precio = 0;

    void visit_fields(engine::FieldVisitor& v) override;

  protected:
    const OfferRow& row() const override;
    void ask() override;
    bool is_accept() const override { return sel == 1; }
    void answered() override;
    // Pays and puts the count of this moment into the accept's second page.
    void accepted() override;
    // The count was the whole reward: no notice follows.
    void reward() override {}
};

// Opens the offer of the statue `statue` of place `place`: the statue's voice has no speaker
// of its own, so its pages have no tail. The statue has stopped Dadad and taken control.
CAM_TreasureH& crear_cam_treasureh(engine::Instance& statue, int place);

}  // namespace game
