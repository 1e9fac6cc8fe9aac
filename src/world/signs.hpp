// Signs: a board that shows the player one line of a dialogue file, read in her language when
// its room is set up.
#pragma once

#include <string>

#include "engine/core/instance.hpp"

namespace game {

class Cartel : public engine::Instance {
    ENGINE_KIND(Cartel, engine::Instance)
  public:
    std::string str;

    void on_create() override;
    void visit_fields(engine::FieldVisitor& v) override;
};

// `str` becomes line `line` of dialogue file `file` of the current language; "" past its end.
void set_cartel(Cartel& c, int file, int line);

}  // namespace game
