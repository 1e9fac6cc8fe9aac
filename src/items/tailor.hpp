// The tailor's shop: the tailor himself, the mannequins that wear the suits the player owns, and
// the suits on sale. A mannequin shows suit n (frame n) once it is hers; until then frame 9 for
// suits 1 and 3 (found in chests, covered until then) and frame 8, bare, for the suits on sale.
// A dressed mannequin lets her put its suit on; the spot in front of a bare one sells its suit.
#pragma once

#include <array>
#include <string>

#include "engine/core/instance.hpp"
#include "families/npc.hpp"
#include "frame/elegir.hpp"
#include "world/examine.hpp"

namespace game {

class Chara0;

inline constexpr int kTrajes = 8;
// Gems a suit costs, by suit. Only 2, 4, 5, 6 and 7 are ever on sale.
inline constexpr std::array<double, kTrajes> kPreciosTraje = {100,  100, 2500, 100,
                                                              4200, 900, 7200, 1600};
// Flags of global.puzzle: the tailor's first talk, and the truffle collector's (suit 6 is
// offered only once she has met him).
inline constexpr int kFlagSastre = 297, kFlagTrufas = 75;

// The suit's name, its description and the "esoes" line that names it.
std::string nombre_traje(int n);
std::string desc_traje(int n);
std::string esoes_traje(int n);
// Suits 1 to 7, all of them owned.
bool todos_los_trajes();

// The tailor: the speaker of the shop's bubbles and what the camera looks at while she talks.
class Sastre : public npc {
    ENGINE_KIND(Sastre, npc)
  public:
    void on_create() override;
};

class Maniquies : public Examinable, public Preguntador {
    ENGINE_KIND(Maniquies, Examinable)
  public:
    // Alarms: the question once her bubble is gone, then the try-on's beats.
    enum : int {
        kAsk = 0,
        kSide = 1,
        kChange = 2,
        kMirror = 3,
        kPose = 4,
        kAnswer = Elegir::kAskerAnswer,
        kDone = 6,
    };
    static constexpr int kPoll = 10;
    static constexpr int kReceiveFrames = 20, kBeat = 8, kPoseFrames = 90;
    static constexpr double kFadeStep = 0.05;  // a new mannequin fades in by this a frame
    static constexpr int kCovered = 9, kBare = 8;

    int id_maniqui = -1;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    // Only a dressed mannequin answers: the bare and covered ones have nothing to try on.
    void on_key_press(int key) override;
    void visit_fields(engine::FieldVisitor& v) override;

  protected:
    void examined(Chara0& p) override;

  private:
    void try_on_pose();
};

// Makes `m` the mannequin of suit n, dressed as global.trajeDadad[n] says.
void check_maniqui(Maniquies& m, int n);

// The pose her try-on ends on, from a draw r of 0 to 6: fanfare 3 chances in 7, surprise 2,
// lying 1, throwing 1.
const char* pose_final_prueba(int r);

// A suit on sale in front of its mannequin: frame k shows suit k. The action key opens its sale
// (VentaTraje) when she stands within kReach of it and kSpan of its x and no sale runs; a spot
// made invisible has nothing to sell and says so.
class TrajeVenta : public engine::Instance {
    ENGINE_KIND(TrajeVenta, engine::Instance)
  public:
    static constexpr double kReach = 32;
    static constexpr double kSpan = 24;

    void on_create() override;
    void on_key_press(int key) override;
    bool serves() const;
};

// The shop's set-up of the spot of suit n: it shows the suit and goes when the suit is owned,
// before the tailor's first talk, and for suit 6 before she has met the truffle collector.
// True when it stays.
bool check_traje_venta(engine::Instance& spot, int n);

// The still picture of a mannequin being replaced, under the new one as it fades in.
class Reemplazo : public engine::Instance {
    ENGINE_KIND(Reemplazo, engine::Instance)
  public:
    void on_create() override;
};

// The control hand-back of the shop's scenes: the world thawed with the display fading back in
// and the gem counter rolling 30 frames on.
void devolver_control_sastreria(engine::Instance& caller);

}  // namespace game
