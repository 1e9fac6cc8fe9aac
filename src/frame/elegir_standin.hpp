// A small stand-in for the two-option question `Elegir` until the message widgets exist: the
// question and two answers over a darkened screen, up and down choose, Z accepts; the answer goes
// into the asker's `sel` and the asker's alarm 5 runs, in the frame the question disappears.
#pragma once

#include <string>

#include "engine/core/instance.hpp"

namespace game {

// What an instance that asks an Elegir question carries: the field the answer is written to.
class Preguntador {
public:
    virtual ~Preguntador() = default;
    double sel = 0;
};

class Elegir : public engine::Instance {
    ENGINE_KIND(Elegir, engine::Instance)
public:
    engine::InstanceId ctrl = engine::kNoone;  // the asker
    std::string txt, op1, op2;
    double sel = 0;  // the answer under the cursor: 0 (op1) or 1 (op2)
    double mitad = 0;

    void on_create() override;
    void on_key_press(int key) override;
    void on_draw_overlay() override;
};

}  // namespace game
