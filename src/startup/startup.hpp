// The start-up chain: one object per room, each doing its room's work and handing on to the
// next room (RINIT: INIC, RPelorix: PELOR, RLOAD: LOADER, then the title), and the short chain of
// a new game (the game logo CTRL_LogoFin with its Luna, the glory question CTRL_MODOPAINC).
#pragma once

#include <cmath>

#include "engine/core/instance.hpp"
#include "engine/core/mathx.hpp"
#include "frame/elegir.hpp"
#include "state/texts.hpp"

namespace game {

// One frame of a fade: moves `v` by `delta` and reports whether it has reached `limit` (then it
// holds exactly `limit`, so twenty steps of 0.05 end on 1 and not a hair short of it).
inline bool fade_step(double& v, double delta, double limit) {
    v += delta;
    if ((delta > 0 ? v < limit : v > limit) && std::fabs(v - limit) >= engine::kEpsilon)
        return false;
    v = limit;
    return true;
}

// Start-up: every machine-wide global, folders, migration, gamepad maps, settings, texts and
// fonts; 30 frames later on to the maker's logo.
class INIC : public engine::Instance {
    ENGINE_KIND(INIC, engine::Instance)
  public:
    static constexpr int kHandOnFrames = 30;
    enum : int { kHandOn = 0 };  // alarm: on to the maker's logo
    void on_create() override;
    void on_alarm(int n) override;
};

// The maker's logo: a dark lead-in, the logo fading in and out, a dark tail; then on.
class PELOR : public engine::Instance {
    ENGINE_KIND(PELOR, engine::Instance)
  public:
    static constexpr int kDarkFrames = 60;
    static constexpr int kHoldFrames = 120;
    // Alarms, in the order they run.
    enum : int {
        kLiftCover = 3,
        kRaiseLevel = 0,
        kLowerLevel = 1,
        kDropCover = 2,
        kHandOn = 4,
    };
    double a = 1;      // the cover's alpha; image_alpha is the logo's timer level
    double mitad = 0;  // half the view width
    void on_create() override;
    void on_alarm(int n) override;
    void on_draw_overlay() override;
};

// Silences everything, resets the game state, reads the slot headers and the glory marker.
class LOADER : public engine::Instance {
    ENGINE_KIND(LOADER, engine::Instance)
  public:
    void on_create() override;
};

// The title room's placed object: it makes the title screen Menu_inicial.
class Portada : public engine::Instance {
    ENGINE_KIND(Portada, engine::Instance)
  public:
    void on_create() override;
    void on_draw() override {}
};

// The game's letter logo after "new game", over the turning moon and the drifting sky layer.
class CTRL_LogoFin : public engine::Instance {
    ENGINE_KIND(CTRL_LogoFin, engine::Instance)
  public:
    static constexpr int kHoldFrames = 60 * 6;
    // Alarms.
    enum : int {
        kLiftCover = 0,  // and then the hold
        kDropCover = 1,
        kHandOn = 2,  // on to the glory question
    };
    double mitad = 0;  // image_alpha is the dark cover's alpha
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw_overlay() override;
};

// The moon behind the game logo, slowly turning.
class Luna : public engine::Instance {
    ENGINE_KIND(Luna, engine::Instance)
  public:
    void on_create() override;
    void on_step() override;
};

// Asks whether the new game is played in glory mode, once glory mode is unlocked; then on to
// the opening. The question writes its answer into `sel` and runs kAnswer.
class CTRL_MODOPAINC : public engine::Instance, public Preguntador {
    ENGINE_KIND(CTRL_MODOPAINC, engine::Instance)
  public:
    static constexpr int kQuestionFile = 11;
    static constexpr int kQuestionLine = 83;
    static constexpr int kPauseFrames = 60;
    // Alarms; the question runs kAnswer, the alarm every asker answers on.
    enum : int {
        kAsk = 0,
        kHandOn = 1,  // on to the opening
        kAnswer = Elegir::kAskerAnswer,
    };
    DialogCursor dialog;
    void on_create() override;
    void on_alarm(int n) override;
};

}  // namespace game
