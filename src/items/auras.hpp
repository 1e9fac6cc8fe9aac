// The monster auras: once the museum's keeper has explained the museum (flag 233), a killed
// monster of a kind the museum lacks may leave its aura AuraMons. Touching it plays AuraGet (the
// notice and Dadad's line) and then the tapping challenge AuraChallenge, which wins the kind for
// the museum. AvisoAura is the suit's warning that the room holds a kind still to be won.
// Here too: the room's rule of whether a kill may leave an aura, and the challenge's numbers.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/instance.hpp"

namespace game {

// The challenge's difficulty of each kind, a percentage, in normal and in glory mode.
struct DificultadAura {
    double normal, gloria;
};
// clang-format off
inline constexpr std::array<DificultadAura, 28> kEnemyProb{{
    {20, 30}, {40, 50}, {60, 65}, {85, 90}, {60, 70}, {45, 50}, {70, 80},   // 0-6
    {90, 95}, {30, 40}, {60, 65}, {50, 55}, {75, 80}, {70, 75}, {69, 75},   // 7-13
    {15, 25}, {50, 60}, {75, 80}, {2, 6},   {15, 21}, {55, 60}, {90, 95},   // 14-20
    {35, 45}, {65, 72}, {60, 65}, {75, 80}, {90, 95}, {35, 42}, {50, 60},   // 21-27
}};
// clang-format on

// The rank letter of a difficulty, from floor(7·p/100) clamped to 0..6.
inline constexpr std::array<std::string_view, 7> kRangoAura{"F", "E", "D", "C", "B", "A", "S"};
// How far each bracelet level (global.brazalete 0..6) carries the taps: the demand is divided by
// it, so the weakest bracelet asks four times as many.
inline constexpr std::array<double, 7> kPesoBrazalete{0.25, 0.36, 0.47, 0.62, 0.71, 0.85, 1};

// The room's rule (installed into the monsters' aura_posible as the game loads): no NOAura
// marker in the room, flag 233 set, kind k not yet won and no aura of kind k already lying
// about. False for a kind outside 0..27.
bool regla_aura(int k);
// Puts regla_aura into the monsters' death roll (what the static initialiser does).
void instalar_regla_aura();

// The table's difficulty of kind k for the current mode (global.modopain); 0 outside the table.
double enemy_prob(int k);
// What is left of the challenge's first-try surcharge at difficulty p after `attempts` counted
// failures: clamp(1 - attempts / (5 + 5·p/100), 0, 1); gone after 5 attempts at p 0, 10 at 100.
double bonus_aura(double p, double attempts);
// The same for kind k, p = enemy_prob(k).
double enemy_bonus(int k, double attempts);
// A value in [0, n) (the game's random by default; tests put their own in).
using AzarAura = std::function<double(double n)>;
// The taps demanded at difficulty p with surcharge b and the current bracelet:
// ceil(max(10, base·(1 + 0.1·b + random(0.15·b)))·1.4), base = ceil(40·(p/100)/w).
int aura_get_veces(double p, double b, const AzarAura& azar);
int aura_get_veces(double p, double b);
// The rank letter of difficulty p.
std::string_view rango_aura(double p);
// n as text, two digits below 10 ("07").
std::string bidigit(int n);

// The aura a kill leaves: a glowing wisp that waits to be touched or for the room's end.
class AuraMons : public engine::Instance {
    ENGINE_KIND(AuraMons, engine::Instance)
  public:
    double mid = 0;  // the kind, 0..27

    static void declare(engine::KindDecl& d);
    // Gone at once when its spot is not free of solid scenery.
    void on_create() override;
    void on_step() override;
    // Dadad, not falling into a hole: she stops facing down, control goes, the aura goes and
    // AuraGet takes over with its kind.
    void on_collision(engine::KindId with, engine::Instance& other) override;
    void visit_fields(engine::FieldVisitor& v) override;
};

// The aura's little scene: the find notice, Dadad's line, then the challenge.
class AuraGet : public engine::Instance {
    ENGINE_KIND(AuraGet, engine::Instance)
  public:
    // Alarms; each looks again every kPoll frames while the box before it is still up.
    enum : int { kBubble = 0, kChallenge = 1 };
    static constexpr int kPoll = 30;
    static constexpr int kIcon = 571;  // the aura icon of the find notice
    static constexpr int kFile = 23, kLine = 61;

    double mid = 0;

    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override {}
    void visit_fields(engine::FieldVisitor& v) override;
};

// The suit's warning over Dadad's head: it swells in, settles, waits a second and fades out
// widening.
class AvisoAura : public engine::Instance {
    ENGINE_KIND(AvisoAura, engine::Instance)
  public:
    static constexpr double kAbove = 42;
    static constexpr int kEspera = 60;
    // Swelling in (alpha +0.1, width +0.1 from 0.5), settling back to width 1, waiting, and
    // fading out while widening.
    enum class Fase { Entra, Asienta, Espera, Sale };

    Fase fase = Fase::Entra;
    int paso = 0;  // frames into the phase

    void on_create() override;
    void on_step() override;
    void on_draw() override;

  private:
    void siguiente(Fase f);
};

}  // namespace game
