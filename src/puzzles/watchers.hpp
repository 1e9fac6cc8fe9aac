// The watchers of a room's puzzle: hidden objects that set puzzle flag `pid` once the room's
// fight is won, its holes are all filled or its turning screens all show one picture, and then
// show the barriers going; the turning screens themselves; the flame across a path; the hill
// gate of the first chapter and the gates that the switches of other rooms open.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/instance.hpp"
#include "families/blanco.hpp"
#include "families/puzle.hpp"
#include "puzzles/controllers.hpp"
#include "state/texts.hpp"

namespace game {

// The fight rooms and the flags of their watchers, as the rooms' set-up gives them.
struct SalaEnemigos {
    std::string_view room;
    int flag;
};
// clang-format off
inline constexpr std::array<SalaEnemigos, 60> kSalasEnemigos{{
    {"CuevaLlamaC1", 48},      {"GrutaInfernal5", 84},    {"GrutaInfernal12", 86},
    {"GrutaInfernal7", 85},    {"GrutaInfernal14", 89},   {"GrutaInfernal16", 91},
    {"GrutaInfernal23", 180},  {"D_Colina1", 121},        {"BosqueFeericoD1", 51},
    {"BosqueFeericoD9", 57},   {"BosqueFeericoD13", 58},  {"CuevaG12", 124},
    {"CuevaG13", 125},         {"CuevaG14", 126},         {"BibliotecaI1", 26},
    {"CuevaLlamaB1", 46},      {"CuevaModoke3", 107},     {"TorreED5", 67},
    {"TorreE4", 71},           {"TorreEint1", 68},        {"TorreEint2", 69},
    {"TorreEint3", 70},        {"TorreEint5", 164},
    {"CastilloP2", 131},       {"CastilloP3", 132},       {"CastilloP4", 133},
    {"CastilloP5", 134},       {"CastilloP6", 135},       {"CastilloP7", 136},
    {"CastilloP8", 137},       {"CastilloP9", 138},       {"CastilloP10", 139},
    {"CastilloP11", 140},
    {"CuevaLlamaA1", 44},
    {"EPO11", 109},            {"EPO12", 110},            {"EPO13", 111},
    {"EPO14", 112},
    {"EPO21", 117},            {"EPO22", 118},            {"EPO23", 119},
    {"EPO24", 120},
    {"EPO31", 113},            {"EPO32", 114},            {"EPO33", 115},
    {"EPO34", 116},
    {"Delta5", 122},           {"GrutaSecreta2", 142},    {"CuevaCumbre33", 129},
    {"CuevaCumbre4", 130},     {"DunasBlancas3", 79},     {"DunasBlancas7", 80},
    {"DunasBlancas10", 82},    {"DunasBlancas12", 168},   {"DunasBlancas18", 175},
    {"CastilloDeidad4", 146},  {"CastilloDeidad7", 101},  {"CastilloDeidad13", 105},
    {"CastilloDeidad17", 182}, {"CastilloDeidad18", 183},
}};
// clang-format on

// The rooms of the turning screens and their flags.
inline constexpr std::array<SalaEnemigos, 3> kSalasPantallas{
    {{"CastilloDeidad20", 186}, {"Odio21", 208}, {"Ruinas5", 237}}};

class Puz_Enemigos : public HiddenController {
    ENGINE_KIND(Puz_Enemigos, HiddenController)
  public:
    enum : int { kLook = 0 };
    static constexpr int kEvery = 20;
    int pid = -1;

    void on_create() override;
    void on_alarm(int n) override;
    void visit_fields(engine::FieldVisitor& v) override;
    // No monster, surprise barrel or hole ghost's bush is left (frozen ones count as left).
    static bool sala_despejada();
};

// A puzzle piece that stands only while its holes are open, which is the piece base's own answer
// to the room controller's hint icon.
class PuzRocas : public Puzle {
    ENGINE_KIND(PuzRocas, Puzle)
  public:
    enum : int { kLook = 0 };
    static constexpr int kEvery = 20;
    int pid = -1;

    void on_create() override;
    void on_alarm(int n) override;
    void visit_fields(engine::FieldVisitor& v) override;
    // No hole, trap bush or hole ghost's bush is left.
    static bool huecos_tapados();
};

// The turning screens' watcher. Each screen that stops tells it (kParada); once all have stopped
// it compares their pictures.
class CTRLPCambio : public HiddenController {
    ENGINE_KIND(CTRLPCambio, HiddenController)
  public:
    enum : int {
        kParada = 0,   // user event: a screen stopped
        kFallo = 1,    // not all alike: the screens start again, and the penalty
        kAcierto = 2,  // all alike: the room opens
    };
    static constexpr double kCastigo = 5;
    int pid = -1;

    void on_user(int n) override;
    void visit_fields(engine::FieldVisitor& v) override;
};

// A turning screen: it cycles its pictures until a hit stops it (detener), showing one.
class PantallaCambio : public Blanco {
    ENGINE_KIND(PantallaCambio, Blanco)
  public:
    static constexpr double kGiro = 0.1;
    int ctrlid = -1;  // its controller
    int parada = 0;   // 1 once stopped

    void on_create() override;
    // A wind shot's touch stops it.
    void on_user(int n) override;
    FilaDisparo fila_disparo() const override { return FilaDisparo::Panel; }
    void visit_fields(engine::FieldVisitor& v) override;

    // Stops on the picture it shows and tells the room's watcher.
    void detener();
    // Turns again.
    void reiniciar();
    int imagen() const { return int(image_index); }
};

// A flame across a path: the water bubble's touch (user event kApagar) puts it out.
class LLamaPaso : public engine::Instance {
    ENGINE_KIND(LLamaPaso, engine::Instance)
  public:
    enum : int { kApagar = 0 };  // user event
    static constexpr double kAnim = 0.1, kPaso = 0.1;
    int apagando = 0;

    void on_create() override;
    void on_step() override;
    void on_user(int n) override;
    void visit_fields(engine::FieldVisitor& v) override;
};

// The hill gate: she may go down the hill only once she has opened its three chests.
class CTRL_Oni1 : public HiddenController {
    ENGINE_KIND(CTRL_Oni1, HiddenController)
  public:
    static constexpr int kFile = 14, kLineDone = 78, kLineNotYet = 83;
    static constexpr int kStatProgress = 2;

    void on_create() override;
    void on_step() override;

  private:
    DialogCursor dialog_;
    bool visto_ = false;  // she has been seen above the line
    double arriba_x_ = 0, arriba_y_ = 0;
    static bool cofres_abiertos();
};

// 321: the maze's gate, woken by its switches: the last one thrown opens it.
class CTRL_Lab : public HiddenController {
    ENGINE_KIND_N(CTRL_Lab, HiddenController, 321)
  public:
    enum : int { kSwitch = 0 };  // user event: a switch was thrown
    static constexpr int kFlag = 20;

    void on_create() override;
    void on_user(int n) override;

  private:
    DialogCursor dialog_;
};

// In the maze room of the barriers: they are gone once the maze's gate has opened.
class CTRL_Lab2 : public HiddenController {
    ENGINE_KIND(CTRL_Lab2, HiddenController)
  public:
    void on_create() override;
};

// 322: the volcano door, woken by the switches of three caves.
class CTRL_PuertaVolcan1 : public HiddenController {
    ENGINE_KIND_N(CTRL_PuertaVolcan1, HiddenController, 322)
  public:
    enum : int { kSwitch = 0 };
    static constexpr int kFlag = 37;
    static constexpr std::array<int, 3> kSwitchFlags{34, 35, 36};

    void on_create() override;
    void on_user(int n) override;

  private:
    DialogCursor dialog_;
};

class CTRL_BloqueoCuevaV1 : public HiddenController {
    ENGINE_KIND(CTRL_BloqueoCuevaV1, HiddenController)
  public:
    void on_create() override;
};

// The forest's barriers stand only before the story has begun.
class CTRL_BloqueBosque : public HiddenController {
    ENGINE_KIND(CTRL_BloqueBosque, HiddenController)
  public:
    void on_create() override;
};

// The reveal of the barriers that a solved puzzle opens (EscenaP aimed at them); where the game
// has no such cut-in the barriers fade at once, with the solved sound.
void revelar_bloqueos(const engine::Instance& starter);

// "Something clicked far away": the two lines she says when a far gate opens.
void bocadillo_lejano(DialogCursor& dialog);

}  // namespace game
