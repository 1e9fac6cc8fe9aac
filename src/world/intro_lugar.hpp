// The place banner IntroLugar: the name of the place the player has just entered, on a plate
// that slides in at the bottom of the screen (at the top in touch mode), holds a few seconds and
// fades away. A bubble or a notice sends it away at once, so it never sits over one.
#pragma once

#include <string>

#include "engine/core/instance.hpp"

namespace game {

class IntroLugar : public engine::Instance {
    ENGINE_KIND(IntroLugar, engine::Instance)
  public:
    // Alarms.
    enum : int {
        kFadeIn = 0,  // the banner stays unseen until it runs
        kHold = 1,    // the fade-out starts when it runs
        kWatch = 2,   // looks for a bubble or a notice
    };
    static constexpr int kWaitFrames = 60;
    static constexpr int kHoldFrames = 300;
    static constexpr int kFirstWatch = 20;
    static constexpr int kWatchEvery = 10;
    static constexpr double kStep = 0.05;     // opacity a frame, in and out
    static constexpr double kFastStep = 0.2;  // opacity a frame when sent away
    static constexpr double kSlide = 2;       // pixels down a frame while fading
    static constexpr double kDeskY = 370, kTouchY = -50;

    enum class Phase { Waiting, FadingIn, Holding, FadingOut, SentAway };

    std::string lugar;  // the text shown; "#" breaks the line
    double opacity = 0;
    Phase phase = Phase::Waiting;

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_overlay() override;
    void on_destroy() override;
    void on_room_end() override;
    void visit_fields(engine::FieldVisitor& v) override;

  private:
    void send_away();
};

}  // namespace game
