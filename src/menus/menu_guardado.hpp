// The save screen MenuGuardado, opened by the save point over the frozen world: the three slot
// cards; a used slot is overwritten after a question, the save's result shows, and control goes
// back when the screen closes.
#pragma once

#include <cstdint>

#include "engine/core/instance.hpp"
#include "frame/freeze.hpp"
#include "menus/slot_card.hpp"
#include "platform/saved_games.hpp"
#include "platform/slot_headers.hpp"

namespace game {

class MenuGuardado : public SlotScreen {
    ENGINE_KIND(MenuGuardado, SlotScreen)
  public:
    static constexpr int kLista = 0, kSobrescribir = 1, kGuardando = 2, kCerrando = 3;
    static constexpr int kCancelar = 3;              // the list's cancel button
    static constexpr int kNo = 0, kSobrescribe = 1;  // the question's buttons
    // Alarms: the save's start, the control hand-back, the saver's report (kAlarmaInforme), a
    // tap's key, the cursor's blink.
    enum : int {
        kEmpezar = 0,
        kDevolver = 1,
        kInforme = kAlarmaInforme,
    };

    double errsv = 0, errxb = 0;
    double hecho = 0;     // the saver has reported
    double guardado = 0;  // a save succeeded on this screen
    CharaKept chara;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_key_press(int key) override;
    void on_draw() override {}
    void on_draw_overlay() override;
    void visit_fields(engine::FieldVisitor& v) override;

  private:
    enum class Fundido { Nada, Entrada, Contenido, Salida };
    Fundido fundido_ = Fundido::Nada;
    bool deslizando_ = false;
    std::uint64_t desde_ = 0;  // the frame of the key that started the slide
    double panel_ = 0;

    void accept();
    void back();
    void move(int key);
    void to_list();
    void start_saving();
    void reported();
    void close();
    void tap(double px, double py) override;
};

}  // namespace game
