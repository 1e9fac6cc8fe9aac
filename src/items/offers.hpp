// The offers outside the exchange chain, each asked with the two-option question: the two
// travels (to the dream world and to the end), the portal toll, the bracelet upgrade, the three
// collectors' hand-overs, the souls keeper's offer and the princess's tear.
//
// Each has a creator routine that its talker calls at the talk: it creates the scene when the
// talker's condition holds. The routines answer whether they took the talk over (a scene, or the
// talker's own lines for a refused offer, which hand control back as they close); false leaves
// control with the talker, to give back itself.
#pragma once

#include "engine/core/instance.hpp"
#include "items/offer_scene.hpp"

namespace game {

// The red witch, at story step 35.
bool crear_cam_sueno(engine::Instance& talker);
// The spell book, with every oneiric object; else Dadad's two lines.
bool crear_ir_fin(engine::Instance& talker);
// A portal guard (its `pid`), for five feathers; else the guard's four lines.
bool crear_cam_portal(engine::Instance& talker);
// The bracelet witch, once met, while the bracelet is below level 5 and its medallions are held.
bool crear_cam_medallon(engine::Instance& talker);
// The truffle collector, once met, for 45 truffles.
bool crear_cam_trufas(engine::Instance& talker);
// The pearl collector, once met, for 12 pearls.
bool crear_cam_perlas(engine::Instance& talker);
// The souls keeper, once met, for 8 souls.
bool crear_cam_animas(engine::Instance& talker);
// The candy girl, for 40 candies.
bool crear_cam_caramelos(engine::Instance& talker);
// The princess, once met, while fewer than 99 tears are held.
bool crear_cam_lagrimas(engine::Instance& talker);

// The two travels: the accept stops the house's music before its lines, and the reward step
// starts the travel, which changes the room; the scene stays until then and gives no control
// back.
class OfertaViaje : public OfferScene {
    ENGINE_KIND(OfertaViaje, OfferScene)
  public:
    void on_alarm(int n) override;

  protected:
    void answered() override;
};

// Dream travel, offered by the red witch.
class CAM_SUENO : public OfertaViaje {
    ENGINE_KIND(CAM_SUENO, OfertaViaje)
  protected:
    const OfferRow& row() const override;
    void reward() override;
};

// Travel to the end, offered by the spell book and spoken by Dadad.
class IR_FIN : public OfertaViaje {
    ENGINE_KIND(IR_FIN, OfertaViaje)
  protected:
    const OfferRow& row() const override;
    void reward() override;
};

// The portal toll: five feathers open portal `pid`, and the guard walks up into it.
class CAM_Portal : public OfferScene {
    ENGINE_KIND(CAM_Portal, OfferScene)
  public:
    double pid = 0;  // the guard's portal, set by its creator

    void visit_fields(engine::FieldVisitor& v) override;

  protected:
    const OfferRow& row() const override;
    void accepted() override;
    void reward() override;
};

// The bracelet upgrade: the medallions the next level asks for buy it.
class CAM_Medallon : public OfferScene {
    ENGINE_KIND(CAM_Medallon, OfferScene)
  protected:
    const OfferRow& row() const override;
    // Page 3 of the opening and the question name the medallions asked.
    void opened() override;
    void ask() override;
    void reward() override;
};

// A collector takes the whole collection and leaves: the reward step starts its leaving scene,
// sets its flag and empties the count. No notice.
class OfertaColeccion : public OfferScene {
    ENGINE_KIND(OfertaColeccion, OfferScene)
  protected:
    struct Coleccion {
        int item = -1;  // what is handed over, every one of it
        int flag = -1;  // set once it is
    };
    virtual Coleccion coleccion() const { return {}; }
    // Creates the collector's leaving scene.
    virtual void despedida() {}
    void reward() override;
};

class CAM_Trufas : public OfertaColeccion {
    ENGINE_KIND(CAM_Trufas, OfertaColeccion)
  protected:
    const OfferRow& row() const override;
    Coleccion coleccion() const override;
    void despedida() override;
};

class CAM_Perlas : public OfertaColeccion {
    ENGINE_KIND(CAM_Perlas, OfertaColeccion)
  protected:
    const OfferRow& row() const override;
    Coleccion coleccion() const override;
    void despedida() override;
};

class CAM_Caramelos : public OfertaColeccion {
    ENGINE_KIND(CAM_Caramelos, OfertaColeccion)
  protected:
    const OfferRow& row() const override;
    Coleccion coleccion() const override;
    void despedida() override;
};

// The souls keeper's offer is his trap: whatever the answer, the music stops, the room's
// barriers go (not its exits) and the fight follows, told by the answer whether the souls are
// handed over when it is won.
class CAM_Animas : public OfferScene {
    ENGINE_KIND(CAM_Animas, OfferScene)
  protected:
    const OfferRow& row() const override;
    // Both answers lead on to the fight; their lines differ.
    bool is_accept() const override { return true; }
    OfferLines accept_lines() const override;
    void answered() override;
    void reward() override;
};

// The princess's gift of one mermaid's tear.
class CAM_Lagrimas : public OfferScene {
    ENGINE_KIND(CAM_Lagrimas, OfferScene)
  protected:
    const OfferRow& row() const override;
    OfferPrize prize() const override;
    void reward() override;
};

}  // namespace game
