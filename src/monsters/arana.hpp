// The spiders Arana, Arana2, Arana3 and Arana4: walkers on the four axes that stand still most
// of the time and, standing, spit one shot along their facing axis at a player lined up with
// them and in reach. One behaviour; the kinds differ only by their row of the member table.
#pragma once

#include <array>
#include <string_view>

#include "families/enemigo.hpp"

namespace game {

// One spider kind's values; its sprites (side, up, down, shot) go with its row in arana.cpp.
// Contact damage is `contacto` (glory mode `contacto_gloria`); the shot's power is always twice the
// contact damage in force.
struct FilaArana {
    std::string_view kind;
    double hp;
    double contacto, contacto_gloria;
    std::string_view debil, fuerte;
    double alcance;       // reach of the shot, between the two origins, exclusive
    double vel_h, vel_v;  // shot speed along x and along y
    int vuelo;            // frames of the shot's full flight before it fades
    double moid_prob;     // aura chance
};

inline constexpr std::array<FilaArana, 4> kAranas{{
    {"Arana", 4, 1, 2, "fuego", "nada", 140, 9, 6.5, 4, 18},
    {"Arana2", 10, 3, 6, "rayo", "viento", 152, 9, 6.5, 6, 15},
    {"Arana3", 20, 4, 8, "viento", "nada", 164, 9, 6.5, 7, 10},
    {"Arana4", 50, 6, 12, "nada", "nada", 186, 10.5, 7.5, 9, 80},
}};

// The family base of the four, never placed itself; by itself it would take the first row.
class FamiliaArana : public Enemigo {
    ENGINE_KIND(FamiliaArana, Enemigo)
  public:
    enum : int { kRecarga = 2 };  // alarm: the shot is ready again

    static constexpr double kLinea = 23;       // |dx| below this: lined up in the column
    static constexpr double kFilaArriba = 15;  // dy above -this ...
    static constexpr double kFilaAbajo = 36;   // ... and below this: lined up in the row
    static constexpr double kVecino = 48;      // another monster this close keeps it walking
    static constexpr int kEsperaDisparo = 60;

    double whdir = 1;  // the sense it turns at walls: +1 a quarter left, -1 a quarter right
    double atak = 0;   // 1 while a shot is ready
    int at_sp = -1;    // the shot's sprite
    double at_se = 0, at_se2 = 0;  // speed of a horizontal and of a vertical shot
    int at_time = 0;               // the shot's full flight, in frames
    int sp_lado = -1, sp_arriba = -1, sp_abajo = -1, sp_sombra = -1;

    virtual const FilaArana& fila() const { return kAranas[0]; }

    static void declare(engine::KindDecl& d);
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
    void on_collision(engine::KindId with, engine::Instance& other) override;
    void visit_fields(engine::FieldVisitor& v) override;

    // The sprite and mirror of the current direction (brought into 0 to 359 first).
    void encarar();
    // The step of one frame from the direction and `sp`, each part rounded to a whole pixel.
    void calcular_paso();
    // Whether a player at (px, py) stands where this spider would shoot at her.
    bool alineado(double px, double py) const;

  private:
    void pensar();
    bool puede_disparar() const;
    void disparar();
    void girar();
};

class Arana : public FamiliaArana {
    ENGINE_KIND(Arana, FamiliaArana)
  public:
    const FilaArana& fila() const override { return kAranas[0]; }
};

class Arana2 : public FamiliaArana {
    ENGINE_KIND(Arana2, FamiliaArana)
  public:
    const FilaArana& fila() const override { return kAranas[1]; }
};

class Arana3 : public FamiliaArana {
    ENGINE_KIND(Arana3, FamiliaArana)
  public:
    const FilaArana& fila() const override { return kAranas[2]; }
};

class Arana4 : public FamiliaArana {
    ENGINE_KIND(Arana4, FamiliaArana)
  public:
    const FilaArana& fila() const override { return kAranas[3]; }
};

}  // namespace game
