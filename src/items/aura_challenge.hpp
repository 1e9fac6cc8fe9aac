// The tapping challenge an aura sets: over a darkened screen a bar fills with each press of the
// accept key, and the demand must be met within seven seconds. A win sends the kind to the
// museum; a loss counts an attempt (unless given up at once), which makes the next try easier.
// The pause stays shut while it exists (the player's pause key looks for it by name).
#pragma once

#include <string>

#include "engine/core/instance.hpp"

namespace game {

class AuraChallenge : public engine::Instance {
    ENGINE_KIND(AuraChallenge, engine::Instance)
  public:
    // Alarms.
    enum : int {
        kRank = 0,     // the rank letter, once the creator has set mid
        kStart = 1,    // the demand is fixed and the taps count
        kEnd = 2,      // the fade out after a win or a loss
        kUnblock = 3,  // a tap's hold on the cancel keys is over
        kMuseum = 4,   // once the win's notice is gone: the museum's line
    };
    static constexpr double kTime = 420;        // frames on the clock
    static constexpr double kFreeCancel = 300;  // a cancel above this many left costs nothing
    static constexpr int kStartDelay = 60;      // frames of full opacity before it starts
    static constexpr int kEndDelay = 60;        // frames between the result and the fade out
    static constexpr int kCancelHold = 40;      // a tap keeps the cancel keys off this long
    static constexpr int kBarFrames = 10;       // the bar moves to its new share in this many
    static constexpr int kPoll = 30;
    static constexpr int kIcon = 574;            // the caught-monster icon
    static constexpr int kVeilColour = 4210752;  // 0x404040, a dark grey
    static constexpr double kVeilAlpha = 0.7;
    // Where the overlay draws, from the view's middle (x) and its top (y).
    static constexpr double kBarDx = -150, kBarY = 258, kFillDx = 6, kFillY = 288;
    static constexpr double kRankY = 183, kRankSep = 22, kRankWidth = 260;
    static constexpr double kClockDx = 112, kFiguresY = 249;
    static constexpr double kHelpX = 10, kHelpLowY = 450, kHelpTopY = 3;

    enum class Fase { Entra, Espera, Reto, Resultado, Sale, Museo };

    double mid = 0;
    double tiempo = kTime;  // frames left
    double veces = 0;       // taps made
    double pedidas = 80;    // taps demanded; fixed when it starts
    double a = 0;           // opacity
    double ok = 0;          // taps count
    double empezado = 0;    // the clock runs from the first tap
    double pulsar = 0;      // a tap asked for, made at the next step
    double bloqueo = 0;     // the cancel keys are held off
    double temprano = 0;    // given up with more than kFreeCancel frames left
    double ganado = 0;
    double lleno = 0;  // the share of the demand met
    double barra = 0;  // the share the bar shows
    Fase fase = Fase::Entra;
    std::string str_rango, str_pulsa, str_cancela, str_tiempo, str_lleno;
    std::string _bt_aceptar, _bt_cancelar;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    // The accept key (Z; J in the W, A, S, D layout without the touch pad) asks for a tap; X, C,
    // Escape and Enter (and K in that layout) give up.
    void on_key_press(int key) override;
    void on_draw() override {}
    void on_draw_overlay() override;
    void visit_fields(engine::FieldVisitor& v) override;

    // The clock as the overlay shows it: seconds and hundredths, two digits each ("06:58").
    static std::string reloj(double frames);

  private:
    void empezar();
    void tap();
    void cancelar();
    void resultado(bool win);
    void fade_step();
    void terminar();
    void perder();
    void ganar();
    void bar_step();

    int paso_ = 0;  // frames into the fade of the current phase
    int paso_barra_ = kBarFrames;
    double barra_desde_ = 0;  // where the bar's move started
};

}  // namespace game
