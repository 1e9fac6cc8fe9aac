// The examine rule: how a fixture that answers the action key (a sign, the save point, the
// fountain) knows that the player is reading it, and what reading it does to her before the
// fixture's own answer: she stops, turns toward it and loses control.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

class Chara0;

inline constexpr double kFixtureSize = 48;  // every such fixture stands on one square
inline constexpr double kExamineReach = 8;  // her box and the fixture's are less apart than this
inline constexpr double kExamineFeet = 10;  // her y + this is tested against the square's rows

// She is close enough and in line with the fixture's square: her x within its columns or her
// y + kExamineFeet within its rows, edges included. Off a corner she is in line with neither.
bool within_examine(const engine::Instance& fixture, const Chara0& p);

// She stops where she stands, as before any talk: the up key let go, her held directions and
// her last pressed direction cleared, standing on her standing frame.
void detener_chara(Chara0& p);

// A press of Z at the fixture: when she has control and within_examine holds, she is stopped,
// turned toward the fixture and control is taken (global.ok = 0); she is returned. Otherwise
// nothing changes and the result is nullptr.
Chara0* examinar(engine::Instance& fixture);

// The base of the fixtures that answer the action key through the rule.
class Examinable : public engine::Instance {
    ENGINE_KIND(Examinable, engine::Instance)
  public:
    void on_key_press(int key) override;

  protected:
    // The rule has held and she is turned toward this fixture. Default: nothing.
    virtual void examined(Chara0& /*p*/) {}
};

}  // namespace game
