// The shops: the potion seller's two counters and his information counter, and the travelling
// explorer's counter, whose ware changes as the game goes on. The action key at a counter opens
// its sale, a dialogue in the seller's bubbles that asks the quantity chooser (ElegirVentaP)
// and pays and grants what was bought.
#pragma once

#include <optional>
#include <string>

#include "engine/core/instance.hpp"
#include "families/npc.hpp"
#include "items/elegir_venta.hpp"

namespace game {

// --- the explorer's offers ----------------------------------------------------------------

inline constexpr int kLlaveExplorador = -1;  // the ware `ido` of the dungeon-6 key
inline constexpr int kMazmorraLlave = 6;     // the dungeon that key opens
inline constexpr int kPasoLlave = 28;        // the story step at which he sells it
inline constexpr int kIconoLlave = 263;      // the key icon a key grant shows

// The pictures the explorer's counter shows: an item's icon, the chest key, or its own sprite.
enum class DibujoExplorador { Ob1, Ob5, Ob7, Ob8, PocimaRoja, PocimaAzul, Llave, Propio };

struct OfertaExplorador {
    int ido;                   // the item sold, or kLlaveExplorador
    double precio;             // gems
    int cod_ido;               // its description: item text "item_brief_" + cod_ido
    DibujoExplorador picture;  // the counter's picture
    int frame;                 // and its frame
};

// What the explorer offers now, from global.compras, global.hacer and global.oniricos; nothing
// when no row of his ladder holds.
std::optional<OfertaExplorador> oferta_explorador();

// --- the figures: speakers and the camera's targets, with no behaviour -----------------------

class Vendedor1 : public npc {
    ENGINE_KIND(Vendedor1, npc)
  public:
    void on_create() override;
};

class Vendedor2 : public npc {
    ENGINE_KIND(Vendedor2, npc)
  public:
    void on_create() override;
};

// --- the sales ------------------------------------------------------------------------------

// Every sale is of this kind, so that a counter can tell that one is running. The steps the
// sales share are here; the kind itself does nothing.
class VentaPA : public engine::Instance, public Comprador {
    ENGINE_KIND(VentaPA, engine::Instance)
  public:
    // Alarms. kAnswer is the chooser's answer (Chooser::kAskerAnswer).
    enum : int { kStart = 0, kOpenChooser = 1, kReward = 2, kEnd = 3, kAnswer = 5 };
    static constexpr int kStartWait = 60;
    static constexpr int kBubbleLook = 30;  // the wait between two looks for an open bubble
    static constexpr int kEndLook = 10;
    static constexpr int kRewardEnd = 20, kCancelEnd = 30;
    static constexpr int kRollGems = 30;

    double precio = 0;
    double ido = -1;
    std::string obj;  // the ware's name

    void on_draw() override {}
    // The sale's steps, each run by its alarm through the hooks below.
    void on_alarm(int n) override;
    void visit_fields(engine::FieldVisitor& v) override;

  protected:
    // --- the steps a sale fills in ------------------------------------------------------------
    // kStart: the seller's offer.
    virtual void offer() {}
    // kOpenChooser. Default: once no bubble is open, the ware's chooser.
    virtual void open_ware();
    virtual void ware_chooser() {}
    // kAnswer. Default: answer().
    virtual void answered() { answer(); }
    // kReward.
    virtual void reward() {}
    // kEnd. Default: end_step().
    virtual void ended() { end_step(); }

    // Control off, the world frozen and the camera on the seller.
    void begin(engine::KindId seller);
    // A bubble of `pages` spoken by the seller; dok 1 gives control back as it closes.
    void speak(std::initializer_list<std::string> pages, bool dok);
    void speak_line(int file, int line, bool dok);
    bool bubble_open() const;
    // The chooser for this ware, with `comprando` of the room controller raised.
    ElegirVentaP& open_chooser(const std::string& desc, int icon, double sub, double max);
    // The end: once no bubble is open the camera goes back to her and the sale goes.
    void end_step();
    // The chooser's answer: `comprando` down, then the thanks (the reward once no bubble is
    // open) or the goodbye that gives control back (the end after it).
    void answer();
    engine::InstanceId seller_ = engine::kNoone;
};

// One counter's potion: the values that tell the two potion sales apart.
struct PocionEnVenta {
    int ido;
    double precio;
    const char* desc;  // item text
};

// The potion sales: the name and stack limit from the item table, the chooser up to what the
// gems pay and the stack holds, one grant a unit. Not a kind of its own: the two sales are kinds
// of VentaPA that differ only in their PocionEnVenta.
class VentaPocion : public VentaPA {
  public:
    double limite = 0;
    int icono = -1;

    void on_create() override;
    // The most the chooser offers: what the gems pay for and what the stack has room for (a
    // count of -1, never held, taken as 0).
    double max_compra() const;

  protected:
    virtual const PocionEnVenta& pocion() const = 0;

  private:
    void offer() override;
    void ware_chooser() override;
    void reward() override;
};

class VentaPAzul : public VentaPocion {
    ENGINE_KIND(VentaPAzul, VentaPocion)
  protected:
    const PocionEnVenta& pocion() const override;
};

class VentaPRoja : public VentaPocion {
    ENGINE_KIND(VentaPRoja, VentaPocion)
  protected:
    const PocionEnVenta& pocion() const override;
};

// The explorer's sale of the ware his ladder gives.
class VentaOrbeEx : public VentaPA {
    ENGINE_KIND(VentaOrbeEx, VentaPA)
  public:
    double venta = 0;  // an offer applies
    double cod_ido = 0;
    int icono = -1;
    double icono_sub = 0;

    void on_create() override;
    void visit_fields(engine::FieldVisitor& v) override;

  private:
    void offer() override;
    void ware_chooser() override;
    void reward() override;
    void ended() override;
    void replace_counter();
};

// The seller's talk about his shop.
class VentaVendedor : public VentaPA {
    ENGINE_KIND(VentaVendedor, VentaPA)
  public:
    void on_create() override;

  private:
    void offer() override;
};

// --- the counters ---------------------------------------------------------------------------

// Whether she may be served at `counter`: she has control, stands less than `reach` from it
// and within `span` of its x, and no sale (VentaPA) runs.
bool puede_atender(const engine::Instance& counter, double reach, double span);

// A counter answers the action key when she has control, stands less than kReach from it and
// within kSpan of its x, and no sale runs: she stops facing up, control goes and its sale
// starts.
class Mostrador : public engine::Instance {
    ENGINE_KIND(Mostrador, engine::Instance)
  public:
    static constexpr double kReach = 8;
    static constexpr double kSpan = 24;

    void on_key_press(int key) override;
    // The rule's test, without the key.
    bool serves() const;

  protected:
    // The rule has held: what the counter opens. Default: its sale, the display fading out.
    virtual void served();
    virtual void open_sale() {}
};

class Ve_PAzul : public Mostrador {
    ENGINE_KIND(Ve_PAzul, Mostrador)
  public:
    void on_create() override;

  protected:
    void open_sale() override;
};

class Ve_PRoja : public Mostrador {
    ENGINE_KIND(Ve_PRoja, Mostrador)
  public:
    void on_create() override;

  protected:
    void open_sale() override;
};

class InfoVendedor : public Mostrador {
    ENGINE_KIND(InfoVendedor, Mostrador)
  public:
    void on_create() override;

  protected:
    void open_sale() override;
};

// Shows the ware on offer, still; with none it is invisible and only says so.
class Ve_Explo : public Mostrador {
    ENGINE_KIND(Ve_Explo, Mostrador)
  public:
    void on_create() override;

  protected:
    void served() override;
    void open_sale() override;
};

// The bubble of an empty explorer's counter, by language.
inline constexpr const char* kNadaQueVenderEs[3] = {
    "¡Buenas!", "No tengo nada que vender ahora mismo.",
    "Vuelve más tarde, seguro que tengo algo interesante."};
inline constexpr const char* kNadaQueVenderEn[3] = {
    "Hi!", "I have nothing to sell you at this moment.", "Come back later."};

}  // namespace game
