// The two oracles of the sisters' house by the lake: one names where a medallion still waits,
// the other where a buried treasure has not been dug yet. Each sits behind an invisible counter;
// the action key there draws a hint among the targets still open and a sale offers it for gems
// through the service chooser. The hint is all that is bought, paid once its bubble is closed.
#pragma once

#include <string>
#include <vector>

#include "families/npc.hpp"
#include "items/oracle_hints.hpp"
#include "items/shops.hpp"

namespace game {

inline constexpr int kOrbeDeCavar = 4;   // the digging orb: the truffle oracle serves its owners
inline constexpr int kObjetoTrufa = 16;  // the truffle, whose icon the truffle hint shows

// --- the figures: speakers and the camera's targets, with no behaviour ------------------------

class OraMedallones : public npc {
    ENGINE_KIND(OraMedallones, npc)
  public:
    void on_create() override;
};

class OraTrufas : public npc {
    ENGINE_KIND(OraTrufas, npc)
  public:
    void on_create() override;
};

// --- the sales --------------------------------------------------------------------------------

// What tells the two hint sales apart. The dialogue lines are of file 13; the offer and the
// too-few-gems bubbles are two lines each, the price in the second.
struct TarifaPista {
    double precio, precio_gloria;  // gems in a normal game and in glory mode (global.modopain)
    int oferta, pocas;             // the first line of each two-page bubble
    const char* nombre;            // the chooser's name and description (system texts)
    const char* desc;
    int gracias, n_gracias;  // the pages after OK
    bool pista_en_gracias;   // the hint fills "%0%" of the first of them, else it is a page before
};

inline constexpr TarifaPista kTarifaMedallones{
    300, 500, 5, 8, "looking_for_medal", "looking_for_medal_desc", 17, 1, false};
inline constexpr TarifaPista kTarifaTrufas{
    500, 700, 11, 14, "looking_for_truffle", "looking_for_truffle_desc", 20, 3, true};
inline constexpr int kLineaAdios = 18;  // file 13: the goodbye after a cancel, both oracles

// A hint sale, created by its counter with the hint already drawn (`resultado`). Not a kind of
// its own: the two sales differ only in their TarifaPista, their figure and their icon.
class VentaPista : public VentaPA {
  public:
    std::string resultado;

    void on_create() override;
    void visit_fields(engine::FieldVisitor& v) override;

    // The pages told once OK is chosen.
    std::vector<std::string> paginas_pista() const;

  protected:
    virtual const TarifaPista& tarifa() const = 0;
    virtual engine::KindId figura() const = 0;
    // The chooser's icon and its sub-image.
    virtual int icono() const = 0;

  private:
    void offer() override;
    void open_ware() override;
    void answered() override;
    void reward() override;
    void ended() override;
};

class VentaMedallones : public VentaPista {
    ENGINE_KIND(VentaMedallones, VentaPista)
  protected:
    const TarifaPista& tarifa() const override { return kTarifaMedallones; }
    engine::KindId figura() const override { return OraMedallones::static_kind(); }
    int icono() const override;
};

class VentaTrufas : public VentaPista {
    ENGINE_KIND(VentaTrufas, VentaPista)
  protected:
    const TarifaPista& tarifa() const override { return kTarifaTrufas; }
    engine::KindId figura() const override { return OraTrufas::static_kind(); }
    int icono() const override;
};

// --- the counters -----------------------------------------------------------------------------

// An oracle's counter: the counter rule of the shops; the hint is drawn anew at every press,
// before the gems are looked at, and the sale tells exactly that hint. With nothing to tell, the
// oracle says so in a bubble of her own and no sale starts.
class MostradorOraculo : public Mostrador, public PistaOraculo {
  public:
    // Dialogue file 27: nothing left to find, and (the truffle oracle) no orb to dig with.
    static constexpr int kFileNada = 27, kLineaNada = 72, kLineaSinOrbe = 76, kPaginasNada = 3;

    void on_create() override;
    void visit_fields(engine::FieldVisitor& v) override;

  protected:
    void served() override;
    // Draws the hint into posible and resultado.
    virtual void pick() = 0;
    // The dialogue line of the oracle's three-page refusal, or 0 when she sells.
    virtual int refusal() const;
    virtual engine::KindId figura() const = 0;
    // Creates the sale with the hint.
    virtual void start_sale() = 0;

  private:
    void say_refusal(int line);
};

class Ora_Medal : public MostradorOraculo {
    ENGINE_KIND(Ora_Medal, MostradorOraculo)
  protected:
    void pick() override { res_medallones(*this); }
    engine::KindId figura() const override { return OraMedallones::static_kind(); }
    void start_sale() override;
};

class Ora_Trufas : public MostradorOraculo {
    ENGINE_KIND(Ora_Trufas, MostradorOraculo)
  protected:
    void pick() override { res_trufas(*this); }
    int refusal() const override;
    engine::KindId figura() const override { return OraTrufas::static_kind(); }
    void start_sale() override;
};

}  // namespace game
