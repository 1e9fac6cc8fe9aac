// The tailor's scenes: her counter's talks (the first one puts four suits on sale), the sale of
// a suit, and the showing of a bought suit on its mannequin.
#pragma once

#include <array>

#include "engine/core/instance.hpp"
#include "families/escena.hpp"
#include "items/shops.hpp"
#include "puzzles/scene_steps.hpp"
#include "world/examine.hpp"

namespace game {

// A run of pages of the tailor's dialogue file.
struct PaginasSastre {
    int line, n;
};
inline constexpr int kFileSastre = 27;
inline constexpr PaginasSastre kPrimeraCharla{1, 19};
// The pages of the first talk that Dadad speaks, counted from 1.
inline constexpr std::array<int, 5> kPaginasDadad = {3, 6, 8, 13, 17};
inline constexpr PaginasSastre kSaludo{21, 3};

// What the tailor adds after her greeting, by the suits she owns.
PaginasSastre charla_por_trajes();

// The spots the first talk puts on sale, in the order they appear.
struct PuestoTraje {
    int suit;
    double x, y;
};
inline constexpr std::array<PuestoTraje, 4> kPuestosPrimeraCharla{{
    {7, 504, 288},
    {2, 552, 288},
    {4, 648, 288},
    {5, 696, 288},
}};

// The tailor's counter: an invisible square in front of her, through which Dadad talks to her.
class Info_Flor : public Examinable {
    ENGINE_KIND(Info_Flor, Examinable)
  public:
    // Alarms.
    enum : int {
        kTalkOver = 0,    // the first talk's bubble is gone: the spots start to appear
        kNextSpot = 1,    // the next spot, with its puff
        kGiveBack = 2,    // the first talk hands control back
        kCameraBack = 3,  // a later talk: the camera back to her once she has control
    };
    static constexpr int kTalkPoll = 10, kSpotGap = 15, kGiveBackWait = 60, kControlPoll = 5;

    double spots_made = 0;

    void visit_fields(engine::FieldVisitor& v) override;
    void on_alarm(int n) override;

  protected:
    void examined(Chara0& p) override;

  private:
    void first_talk();
    void later_talk();
};

// The sale of suit id_traje at its spot `father`. The gems are tested before the chooser opens:
// too few and the tailor only names the price.
class VentaTraje : public VentaPA {
    ENGINE_KIND(VentaTraje, VentaPA)
  public:
    // Alarms besides the sale's: the notice is gone, the showing starts.
    enum : int { kShowing = 4 };
    static constexpr int kShowingWait = 10, kNoticeLook = 5;
    static constexpr PaginasSastre kCompra{45, 2};
    static constexpr PaginasSastre kCancela{43, 1};

    int id_traje = -1;
    engine::InstanceId father = engine::kNoone;

    void on_create() override;
    void on_alarm(int n) override;
    void visit_fields(engine::FieldVisitor& v) override;

  private:
    void offer() override;
    void ware_chooser() override;
    void answered() override;
    void reward() override;
};

// The showing of a bought suit: the camera goes to its mannequin, which changes from bare to
// dressed, and back to her; buying the last of suits 1 to 7 earns its achievement at the end.
class EscenaManiqui : public Escena {
    ENGINE_KIND(EscenaManiqui, Escena)
  public:
    // Alarms.
    enum : int {
        kFind = 0,        // the camera to the mannequin
        kDress = 1,       // the dressed mannequin replaces the bare one
        kCameraBack = 2,  // the camera back to her
        kEnd = 3,         // control back
    };
    static constexpr int kFindWait = 25, kDressWait = 120, kLookWait = 90, kEndWait = 30;
    static constexpr int kLogroTrajes = 50;  // ACH_TRAJES

    int id_traje = -1;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void visit_fields(engine::FieldVisitor& v) override;

  private:
    enum class Espera { Nada, Maniqui, Dadad };
    void wait_for(engine::InstanceId target, Espera what);
    void dress();
    void camera_back();

    Espera espera_ = Espera::Nada;
    engine::InstanceId target_ = engine::kNoone;
    engine::InstanceId picture_ = engine::kNoone;
    EsperaEnVista vista_;
};

}  // namespace game
