// The treasure hunter's statues: the statue of place `idplace` wakes (its awake picture) once
// artefact flag `idart` is set, and stands only once the story has reached step `idhacer` and,
// when `idpuzzle` is not -1, puzzle flag `idpuzzle` is set.
#pragma once

#include "engine/core/instance.hpp"
#include "families/blanco.hpp"

namespace game {

class THunter : public Blanco {
    ENGINE_KIND(THunter, Blanco)
  public:
    int idplace = -1, idpuzzle = -1, idhacer = -1, idart = -1;

    void on_create() override;
    // Lightning wakes it (its awake picture, artefact flag `idart`); other shots stop on it.
    FilaDisparo fila_disparo() const override { return FilaDisparo::Estatua; }
    int idart_estatua() const override { return idart; }
    void visit_fields(engine::FieldVisitor& v) override;
};

// Sets `t` up as the statue of `place`, awake when puzzle flag `flag` is set; removes it while
// flag `needs` (-1: none) is clear or the story step is below `step`.
void set_artifact(THunter& t, int place, int needs, int step, int flag);

}  // namespace game
