// The exchange chain: ten townsfolk each take the exchange item the player holds and give the
// next one, from the old boot (item 0) to the wishing stone (item 10). Step k is the offer scene
// CAM_k, one kind under ten names that reads its step from the chain table; its question is the
// trade screen ElegirTrade. The last step opens the way on in the exchange cave.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/instance.hpp"
#include "items/offer_scene.hpp"

namespace game {

inline constexpr int kPasosCambio = 10;
inline constexpr int kFlagCuevaCambio = 145;  // the exchange cave's barrier is gone
inline constexpr int kLogroCambios = 17;      // ACH_TRADE: the chain completed

// What a step does besides the trade.
enum class ExtraCambio {
    Ninguno,
    Flores,   // at the reward: the red flowers grow where the talker stands, with a light burst
    Barrera,  // at the answer: the room's barriers fade and the cave flag is set
};

// One step of the chain: scene `scene` gives item `step` for item `step` - 1. The talker and the
// room are where the step is met in the world.
struct PasoCambio {
    int step;
    std::string_view scene, talker, room;
    OfferRow lines;
    ExtraCambio extra;
};

// The chain, step 1 first.
const std::array<PasoCambio, kPasosCambio>& pasos_cambio();
// The step whose scene has that kind name; nullptr for another name.
const PasoCambio* paso_de(std::string_view scene);

// Where CAM_6's reward puts the red flowers (their corner) and the light burst.
inline constexpr double kFloresX = 624, kFloresY = 432;
inline constexpr double kDestelloX = 648, kDestelloY = 456;

// The talker of step k calls this at every talk: it opens scene k only while the player holds
// item k - 1, and says so. The talker has stopped Dadad and taken control.
bool crear_cam(int k, engine::Instance& talker);
template <int K>
bool crear_cam_n(engine::Instance& talker) {
    return crear_cam(K, talker);
}
// Opens scene k for `talker` whatever the player holds (a scene out of step trades nothing).
OfferScene& abrir_cam(int k, engine::Instance& talker);

// Scene CAM_k (registered as CAM_1 ... CAM_10).
class CAM_Cambio : public OfferScene {
    ENGINE_KIND(CAM_Cambio, OfferScene)
  public:
    const PasoCambio* paso = nullptr;  // from the kind's name
    bool en_orden = false;             // the player held item k - 1 when the scene was made

    void on_create() override;
    int step() const { return paso ? paso->step : 0; }

  protected:
    const OfferRow& row() const override;
    // Out of step the scene only declines: its decline lines open it and hand control back.
    OfferLines opening_lines() const override;
    void opened() override;
    void ask() override;
    bool is_accept() const override { return sel == 0; }
    void accepted() override;
    OfferPrize prize() const override;
    void reward() override;
};

// A still patch of red flowers.
class FloresRojas : public engine::Instance {
    ENGINE_KIND(FloresRojas, engine::Instance)
  public:
    void on_create() override;
};

}  // namespace game
