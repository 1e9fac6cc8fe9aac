// The stationary monsters FlorVeneno (the poison flower), Bobus and Rocky: they never move and
// hurt only by touch; each sways slowly, started at a random frame so that neighbours sway out
// of step. Spells kill Bobus and Rocky (one hit point); the flower is never touched by a spell
// and dies to the dig. Rocky is solid until it is destroyed.
#pragma once

#include <array>
#include <string_view>

#include "families/enemigo.hpp"

namespace game {

// One stationary kind's values (its sprite goes with its row in still_monsters.cpp). A kind without
// a shadow has `sombra` 0; `diff_depth` 0 leaves the drawing order to the template's key of its
// plain y.
struct FilaQuieto {
    std::string_view kind;
    double contacto, contacto_gloria;
    double diff_depth;
    double sombra;  // pixels above the origin the shadow is drawn at; 0 none
    bool solido;
};

inline constexpr std::array<FilaQuieto, 3> kQuietos{{
    {"FlorVeneno", 4, 6, 0, 0, false},
    {"Bobus", 4, 6, -6, 6, false},
    {"Rocky", 4, 6, -6, 0, true},
}};

// The family base of the three, never placed itself; by itself it would take the first row.
class MonstruoQuieto : public Enemigo {
    ENGINE_KIND(MonstruoQuieto, Enemigo)
  public:
    enum : int { kAnimar = 2 };  // alarm: the sway starts

    static constexpr double kFadeIn = 0.1;
    static constexpr double kSway = 0.025;
    static constexpr double kSwayTrasGolpe = 0.05;

    virtual const FilaQuieto& fila() const { return kQuietos[0]; }

    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override;
    void on_destroy() override;
    // The aura is their only leaving: a kill drops nothing.
    Botin botin() const override { return Botin::Nada; }

  private:
    int sp_sombra = -1;
};

class FlorVeneno : public MonstruoQuieto {
    ENGINE_KIND(FlorVeneno, MonstruoQuieto)
  public:
    const FilaQuieto& fila() const override { return kQuietos[0]; }
    ReglaHechizo regla_hechizo() const override { return ReglaHechizo::Intocable; }

    static void declare(engine::KindDecl& d);
    // Never pushed out of walls: the template's first frame is called off.
    void on_create() override;
    // The dig touching it kills it.
    void on_collision(engine::KindId with, engine::Instance& other) override;
};

class Bobus : public MonstruoQuieto {
    ENGINE_KIND(Bobus, MonstruoQuieto)
  public:
    const FilaQuieto& fila() const override { return kQuietos[1]; }
};

class Rocky : public MonstruoQuieto {
    ENGINE_KIND(Rocky, MonstruoQuieto)
  public:
    const FilaQuieto& fila() const override { return kQuietos[2]; }
};

}  // namespace game
