// The player's spell shot Ataque: a wind, fire or lightning shot that flies straight at the
// speed and in the direction casting gives it, at full strength for its alarm kFullFlight's
// frames, then fades out over 15 frames and goes on the 16th.
#pragma once

#include <string>

#include "engine/core/instance.hpp"

namespace game {

class Ataque : public engine::Instance {
    ENGINE_KIND(Ataque, engine::Instance)
  public:
    double poder = 0;   // power: wind 1, fire 2, lightning 0.33, blasts 3
    std::string tipo;   // element: "viento", "fuego", "rayo"; blasts "inde"
    double poder_ = 0;  // damage worked out for one hit
    double a = 1;       // drawing alpha
    double arriba = 0;  // crossed a one-way ledge in its own direction
    double init = 0;    // counted as a light by a darkness overlay
    double elim_ = 0;   // destruction scheduled (alarm kEnd)

    enum : int {
        kEnd = 0,         // scheduled destruction
        kNightLight = 1,  // a fire shot joins the lights of a dark room
        kGone = 10,
        kFullFlight = 11,  // full flight over, then each frame of the fade
    };
    static constexpr double kFadeStep = 0.07;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_outside_room() override;
    void on_draw() override;

    // Destroys the shot next frame, once; it still touches things until then.
    void schedule_end();
};

}  // namespace game
