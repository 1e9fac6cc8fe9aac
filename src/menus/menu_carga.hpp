// The load screen MenuCarga, the one way from the title into play: three slot cards; a used slot
// is continued or deleted after a question, an empty one starts a new game, a slot whose game
// cannot be read is marked damaged. It stands alone in its room, after the title's.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/instance.hpp"
#include "menus/slot_card.hpp"
#include "platform/saved_games.hpp"
#include "platform/slot_headers.hpp"

namespace game {

class MenuCarga : public SlotScreen {
    ENGINE_KIND(MenuCarga, SlotScreen)
  public:
    static constexpr int kLista = 0, kOpciones = 1, kCargando = 2, kSaliendo = 3, kConfirmar = 4,
                         kBorrando = 5;
    // Cursor of the list and of the operation buttons.
    static constexpr int kSalir = 3;
    static constexpr int kCancelar = 0, kContinuar = 1, kBorrar = 2;  // state 1's buttons
    static constexpr int kNo = 0, kSi = 1;                            // state 4's buttons
    // Alarms: the load and the deletion start, the deletion's end, the loader's report
    // (kAlarmaInforme), a tap's key, the cursor's blink.
    enum : int {
        kEmpezar = 0,
        kBorrado = 1,
        kInforme = kAlarmaInforme,
    };

    double a_cubierta = 1;
    double loado = 1;
    double room_carga = -1;
    double hecho = 0;  // the load or the deletion of states 2 and 5 has reported
    double borrado_ok = 1;
    std::string b_lugar;  // the chosen card as it was when its deletion was confirmed
    double b_hp = 0, b_mhp = 0, b_mp = 0, b_mmp = 0;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_key_press(int key) override;
    void on_draw() override {}
    void on_draw_overlay() override;
    void visit_fields(engine::FieldVisitor& v) override;

    // The orbs of the two spell slots as a phone player leaves into play (see leave_into_play).
    static void orbes_de_movil();

  private:
    enum class Fundido { Nada, Entrada, Contenido, AlJuego, AlTitulo };
    Fundido fundido_ = Fundido::Nada;
    bool deslizando_ = false;
    bool abrir_ = true;        // the content's fade-in opens input at its end
    std::uint64_t desde_ = 0;  // the frame of the key that started the slide
    double panel_ = 0;

    void fade_content_in(bool close_input);
    void accept();
    void back();
    void move(int key);
    void leave_into_play();
    void loaded();
    void damaged();
    void finish_leaving();
    void tap(double px, double py) override;
};

}  // namespace game
