// The recycling bins: each buys one of the four brewing materials for gems. Z at a bin opens the
// sale CAM_Objetos, an offer scene with no opening lines: it asks the quantity at once with its
// own chooser (ElegirReciclar), pays for what was sold and takes it.
#pragma once

#include <array>

#include "engine/core/instance.hpp"
#include "items/offer_scene.hpp"

namespace game {

// One bin: its kind name, the item it buys and the gems it pays a unit. A bin shows the frame of
// the bins' strip that is its row's place in the table.
struct Reciclaje {
    const char* bin;
    int item;
    double precio;
};

// clang-format off
inline constexpr std::array<Reciclaje, 4> kReciclajes{{
    {"ContenedorHueso", 11, 5},  // monster's bone
    {"ContenedorVital", 12, 4},  // life flower
    {"ContendorKohel",  13, 2},  // Kohel herb (the kind is spelled so)
    {"ContenedorOtedo", 14, 3},  // Otedo leaf
}};
// clang-format on

// The row of a bin's kind name, nullptr for another name.
const Reciclaje* reciclaje_of(std::string_view bin);

// Every bin is this kind under its own name; the name picks its row of kReciclajes.
class Contenedor : public engine::Instance {
    ENGINE_KIND(Contenedor, engine::Instance)
  public:
    static constexpr double kWidth = 48;  // her x must lie strictly inside this
    static constexpr double kReach = 10;  // her box less than this from the bin's

    double item = -1;
    double precio = 0;

    void on_create() override;
    void on_key_press(int key) override;
    void visit_fields(engine::FieldVisitor& v) override;

    // Z would open the sale now: she has control and stands at the bin's front or back.
    bool serves() const;
};

// The sale. The bin sets `item` and `precio` right after creating it.
class CAM_Objetos : public OfferScene {
    ENGINE_KIND(CAM_Objetos, OfferScene)
  public:
    static constexpr int kFirstLook = 2;   // frames from creation to the chooser
    static constexpr int kRollDelay = 20;  // frames from the notice to the gem counter's roll
    static constexpr const char* kGemsGot = "gemsget2";

    double item = -1;
    double precio = 0;
    double cantidad_sell = 0;  // written by the chooser with its answer

    void on_create() override;
    void visit_fields(engine::FieldVisitor& v) override;

    // What the player holds of the item: 0 when it was never owned.
    double held() const;

  protected:
    const OfferRow& row() const override;
    OfferLines decline_lines() const override;
    void ask() override;
    bool is_accept() const override { return sel == 1; }
    void answered() override;
    void accepted() override;
    // The gems notice, the gems paid and the items taken.
    void reward() override;
};

// Creates the sale of `bin`'s item at its price.
CAM_Objetos& crear_cam_objetos(engine::Instance& bin, double item, double precio);

}  // namespace game
