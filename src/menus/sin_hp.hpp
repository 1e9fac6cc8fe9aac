// The game-over screen SinHP, made by MenuNoHP over the frozen world once the hero has fallen:
// continue from the respawn point, with part of her points back and everything gained since
// the last save kept, or end the game (after a confirmation) without saving anything.
#pragma once

#include <string>

#include "engine/core/instance.hpp"

namespace game {

class SinHP : public engine::Instance {
    ENGINE_KIND(SinHP, engine::Instance)
  public:
    static constexpr int kPrincipal = 0, kConfirmacion = 1;  // paso
    static constexpr int kArriba = 0, kAbajo = 1;            // sel
    // Alarms: a tap's Z, the marker's blink.
    enum : int { kToque = 4, kParpadeo = 11 };

    double paso = kPrincipal, sel = kArriba, ok = 0;
    double a = 0;  // the screen's fade
    double b = 0;  // the dark grey cover of the end
    double boton = 0, target_pressed = 0;
    double sub = 0;  // the marker's blink frame

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_key_press(int key) override;
    void on_mouse(engine::PointerEvent e, int button) override;
    void on_touch(engine::PointerEvent e, int point) override;
    void on_draw() override {}
    void on_draw_overlay() override;
    void visit_fields(engine::FieldVisitor& v) override;

  private:
    enum class Fase { Entrada, Eleccion, Continuar, Terminar };
    Fase fase_ = Fase::Entrada;
    std::string gover_, tocontinue_, gameend_, proglost_, cancel_;

    void accept();
    void tap(double px, double py);
    void continue_game();
    void end_game();
};

}  // namespace game
