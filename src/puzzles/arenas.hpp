// The ambush arenas: five dungeon rooms where a hidden controller, once she walks in, seals the
// way behind her, calls up a wave and, when the wave is beaten, blows the seals away and marks
// the fight won (puzzle flag `pid`). And the castle gauntlet's controller, which holds a room's
// monsters back until she steps in and then lets them loose behind two seals.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/instance.hpp"
#include "families/escena.hpp"
#include "puzzles/controllers.hpp"
#include "puzzles/scene_steps.hpp"

namespace game {

// Where she must be, against the controller's position, for the arena to close.
enum class Entrada {
    ArribaIzquierdaDe720,  // above it and left of x = 720
    ArribaIzquierda,       // above it and left of it
    Arriba,
    Abajo,
    Derecha,
};

// A point relative to the camera marker (seals) or to the arena's centre (the wave), or, with
// `sala`, a place of the room.
struct Punto {
    double x = 0, y = 0;
    bool sala = false;
};

struct Pieza {
    std::string_view kind;  // "" ends the list
    Punto en;
};

// Where the view looks before the seals burst.
enum class FocoFinal {
    SegundoMarcador,  // a second camera marker placed in the room (else the first barrier)
    PrimerBloqueo,
};

struct FilaArena {
    std::string_view member;
    int pid;
    Entrada entrada;
    int espera;  // frames between her crossing and the view's flight
    std::array<Punto, 3> sellos;
    int n_sellos;
    Punto centro;
    std::array<Pieza, 5> oleada;
    bool velas;                 // the wave is the room's ghost candles' ghosts
    std::string_view vigilado;  // "" every monster
    FocoFinal foco;
    int musica;  // what plays once the fight is won
};

// clang-format off
inline constexpr std::array<FilaArena, 5> kArenas{{
    {"EscenaEneBiblio", 32, Entrada::ArribaIzquierdaDe720, 30,
     {{{0, 0}}}, 1, {408, 336},
     {{{"Braro", {-64, 0}}, {"Braro", {64, 0}}}}, false,
     "Braro", FocoFinal::SegundoMarcador, 58},
    {"EscenaEneBosqueF", 59, Entrada::ArribaIzquierda, 30,
     {{{0, 0}, {48, 0}}}, 2, {480, 432},
     {{{"Deadfa", {-192, 0}}, {"Deadfa", {192, 0}}}}, false,
     "", FocoFinal::SegundoMarcador, 60},
    {"EscenaEneTorreE", 72, Entrada::Arriba, 30,
     {{{0, 0}}}, 1, {480, 432},
     {{{"Deadfa", {-192, 0}}, {"Deadfa", {192, 0}}, {"Deadfa", {0, -96}},
       {"Braro2", {0, 96}}, {"Gholest", {504, 456, true}}}}, false,
     "", FocoFinal::PrimerBloqueo, 61},
    {"EscenaEneDunas", 174, Entrada::Abajo, 120,
     {{{0, 0}, {-48, 0}, {240, 240, true}}}, 3, {480, 528},
     {{{"Deadfa2", {-192, 0}}, {"Deadfa2", {192, 0}}, {"Deadfa", {0, -96}},
       {"Deadfa", {0, 96}}}}, false,
     "", FocoFinal::PrimerBloqueo, 62},
    {"EscenaEneInfernal", 179, Entrada::Derecha, 60,
     {{{0, 0}, {0, -48}}}, 2, {504, 600},
     {}, true,
     "", FocoFinal::PrimerBloqueo, 63},
}};
// clang-format on

// The arenas' one step machine; each member only names its row. Alarm kPaso moves `paso` on by
// one, so the steps that act are the even ones between the waits.
class EscenaEne : public Escena {
  public:
    enum : int {
        kPaso = 0,    // alarm: the next step
        kMirar = 11,  // alarm: is the wave beaten?
    };
    static constexpr int kMirarCada = 30;

    int pid = -1;
    int paso = 0;

    virtual const FilaArena& fila() const = 0;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void visit_fields(engine::FieldVisitor& v) override;

    // Has she crossed the row's entry line?
    bool cruzada(double px, double py) const;

  private:
    EsperaEnVista vista_;
    engine::InstanceId marcador_ = engine::kNoone;  // the camera marker it moves
    bool marcador_propio_ = false;                  // it made the marker itself
    engine::InstanceId foco_ = engine::kNoone;

    engine::Instance* marcador();
    void sellar();
    void oleada();
    void despertar_velas();
    bool vencida() const;
    engine::InstanceId foco_final();
    void terminar();
};

// The five arenas, each its row of the table.
class EscenaEneBiblio : public EscenaEne {
    ENGINE_KIND(EscenaEneBiblio, Escena)
  public:
    const FilaArena& fila() const override { return kArenas[0]; }
};
class EscenaEneBosqueF : public EscenaEne {
    ENGINE_KIND(EscenaEneBosqueF, Escena)
  public:
    const FilaArena& fila() const override { return kArenas[1]; }
};
class EscenaEneTorreE : public EscenaEne {
    ENGINE_KIND(EscenaEneTorreE, Escena)
  public:
    const FilaArena& fila() const override { return kArenas[2]; }
};
class EscenaEneDunas : public EscenaEne {
    ENGINE_KIND(EscenaEneDunas, Escena)
  public:
    const FilaArena& fila() const override { return kArenas[3]; }
};
class EscenaEneInfernal : public EscenaEne {
    ENGINE_KIND(EscenaEneInfernal, Escena)
  public:
    const FilaArena& fila() const override { return kArenas[4]; }
};

// The gauntlet's controller. A frame after the room's set-up it takes the room's monsters and
// its enemy watcher away, if the room is not yet cleared, and keeps what they were; when she is
// above it, they come back with two seals behind her.
class CTRL_CastilloPi : public HiddenController {
    ENGINE_KIND(CTRL_CastilloPi, HiddenController)
  public:
    enum : int { kRecordar = 0 };  // alarm
    int set = 0;
    int n_enemigos = 0;
    std::vector<engine::KindId> tipo;
    std::vector<double> ex, ey;
    int puz = -1;

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void visit_fields(engine::FieldVisitor& v) override;
};

}  // namespace game
