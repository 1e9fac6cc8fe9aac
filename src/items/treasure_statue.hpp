// The treasure hunter's statues: the statue of place `idplace` wakes (its awake picture) once
// artefact flag `idart` is set, and stands only once the story has reached step `idhacer` and,
// when `idpuzzle` is not -1, puzzle flag `idpuzzle` is set. Awake, it sells the count of its
// place's closed chests (CAM_TreasureH); asleep, Dadad only muses about it.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/instance.hpp"
#include "families/blanco.hpp"

namespace game {

class THunter : public Blanco {
    ENGINE_KIND(THunter, Blanco)
  public:
    static constexpr double kAwakeSpeed = 0.05;  // the awake picture's sub-images a frame

    int idplace = -1, idpuzzle = -1, idhacer = -1, idart = -1;

    void on_create() override;
    // Z beside it: see talks_to().
    void on_key_press(int key) override;
    // Lightning wakes it (its awake picture, artefact flag `idart`); other shots stop on it.
    FilaDisparo fila_disparo() const override { return FilaDisparo::Estatua; }
    int idart_estatua() const override { return idart; }
    void visit_fields(engine::FieldVisitor& v) override;

    // The picture is the statue's state.
    bool awake() const;
    // Z reaches it: she has control and stands close, in its column or row (the examine rule),
    // with no wall between her and its middle, and not on a hole's edge.
    bool talks_to() const;
};

// Sets `t` up as the statue of `place`, awake when puzzle flag `flag` is set; removes it while
// flag `needs` (-1: none) is clear or the story step is below `step`.
void set_artifact(THunter& t, int place, int needs, int step, int flag);

// Where the game's statues stand, as their rooms set them up. A dungeon's statue waits for its
// boss's flag.
struct EstatuaTHunter {
    std::string_view room;
    int place;
    int needs;  // -1: none
    int flag;   // the wake flag
};

// clang-format off
inline constexpr std::array<EstatuaTHunter, 25> kEstatuasTHunter{{
    {"CuevaPradoI2",     1, -1,  266},
    {"GrutaInfernal2",  -1, 92,  279},
    {"R_Colina4",        2, -1,  267},
    {"Almacen1",        -2, 15,  280},
    {"Golfo5",           3, -1,  268},
    {"BosqueFeerico1",  -3, 61,  281},
    {"CiudadCentral10",  4, -1,  265},
    {"Biblioteca3",     -4, 33,  282},
    {"LagoSecreto2",     5, -1,  269},
    {"TorreE1",         -5, 73,  283},
    {"Prado6",           6, -1,  270},
    {"PuenteAbisal3",    7, -1,  271},
    {"Otedo5",           8, -1,  272},
    {"CuevaCastigo1",   -8, 42,  284},
    {"Delta3",           9, -1,  273},
    {"Cumbre1",         10, -1,  274},
    {"DunasBlancas1",  -10, 83,  285},
    {"CuevaCeleste3",   11, -1,  275},
    {"CastilloDeidad1",-11, 187, 286},
    {"IslaPia2",        12, -1,  276},
    {"CValor1",        -12, 157, 287},
    {"BosqueAnil8",     13, -1,  277},
    {"Odio1",          -13, -1,  288},
    {"Desierto9",       14, -1,  278},
    {"Ruinas2",        -14, 249, 289},
}};
// clang-format on

}  // namespace game
