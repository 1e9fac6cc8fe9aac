// The pause screen MenuPausa, opened by the player's pause key after the pause freeze: continue
// or end the game (after a question), the sign-in line at the top and, on desktops, a ticker of
// tips along the bottom. Continuing thaws the room as it stood; ending goes back to RINIT and
// writes nothing.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/instance.hpp"

namespace engine {
class Random;
}

namespace game {

// The sign-in line: its text and the icon's frame (0 no service, 1 present but nobody signed
// in, 2 signed in); `shown` is false where the line is not drawn (the console).
struct SignInLine {
    std::string texto;
    int icono = 0;
    bool shown = true;
};
// The phone game service's line: the signed-in name, or why there is none.
SignInLine phone_sign_in(bool available, bool signed_in, std::string_view name);
// The line of the system the game runs on, decided at the pause's opening.
SignInLine sign_in_now();

inline constexpr int kTickerTexts = 7;
// The first ticker text, drawn from a list that favours some tips over others.
int first_ticker_text(engine::Random& random);

class MenuPausa : public engine::Instance {
    ENGINE_KIND(MenuPausa, engine::Instance)
  public:
    static constexpr int kPrincipal = 0, kConfirmar = 1;  // paso
    // Alarms: the marker's blink, a tapped option's own Z.
    enum : int { kParpadeo = 0, kToque = 1 };

    double paso = kPrincipal, sel = 0, ok = 0;
    double a = 0, b = 0;  // the screen's fade, the end's dark-grey cover
    double padExists = 0;
    std::string strl_user;
    double session_subi = 0;
    double sesion_visible = 1;  // 0 on the console
    std::array<std::string, kTickerTexts> strlkh;
    double i_kh = 0, xxtp = 0, ancho_kh = 0;
    double ticker = 0;  // the ticker runs (desktops)
    double sub = 0;     // the marker's blink frame
    double boton = 0, target_pressed = 0;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_key_press(int key) override;
    void on_touch(engine::PointerEvent e, int point) override;
    void on_draw() override {}
    void on_draw_overlay() override;
    void visit_fields(engine::FieldVisitor& v) override;

    // Where the screen stands in its life: fading in, choosing, or fading out to go on or to end.
    enum class Fase { Entrando, Eligiendo, Continuando, Terminando, Terminado };
    Fase fase() const { return fase_; }

  private:
    Fase fase_ = Fase::Entrando;

    void accept();
    void back();
    void continue_game();
    void end_game();
    void step_ticker();
    void measure_ticker();
    void tap(double px, double py);
};

}  // namespace game
