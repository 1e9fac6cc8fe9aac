// The countdown of the timed areas: TIMER, placed in each timed room, shows the clock and takes a
// second off it every second; once it reads 0 she loses hit points each second until she leaves
// or falls. RESET_TIMER, placed where a timed area is left, puts the count away. The count lives
// in global.tiempo_restante (-1: none) so that it runs on from room to room of one area.
#pragma once

#include <array>
#include <string_view>

#include "puzzles/controllers.hpp"

namespace game {

// The timed rooms and the seconds their set-up starts the count at (set_timer, which only starts
// it when none runs).
struct SalaCronometrada {
    std::string_view room;
    int seconds;
};
inline constexpr std::array<SalaCronometrada, 9> kSalasCronometradas{{
    {"GrutaInfernal3", 300},
    {"GrutaInfernal8", 300},
    {"GrutaInfernal20", 300},
    {"GrutaInfernalJefe", 180},
    {"CastilloDeidad1", 900},
    {"CastilloDeidad13", 900},
    {"CastilloDeidad15", 900},
    {"CValor1", 420},
    {"CValor13", 420},
}};

class TIMER : public HiddenController {
    ENGINE_KIND(TIMER, HiddenController)
  public:
    enum : int {
        kShow = 0,    // the frame after creation: the clock comes up
        kSecond = 1,  // each second: a second off, or the drain at 0
    };
    static constexpr int kFirstSecond = 90;
    static constexpr int kSecondFrames = 60;
    static constexpr double kDrain = 3;

    void on_create() override;
    void on_alarm(int n) override;
};

class RESET_TIMER : public HiddenController {
    ENGINE_KIND(RESET_TIMER, HiddenController)
  public:
    void on_create() override;
};

// No count runs: continuing after a death and loading a game start without one, so that a
// checkpoint inside a timed area never brings her back to a clock already at 0.
void reset_countdown();

}  // namespace game
