// The title screen Menu_inicial, alone in the room Portada: the input choice when a pad is
// present and nobody has chosen, the main menu (play, settings, credits, exit), the credits
// picture, and the settings screen with its joystick mapping and pad presets, all as states of
// this one object (its `paso`). Play goes on to the load screen.
#pragma once

#include <array>
#include <string>

#include "engine/core/instance.hpp"

namespace game {

// What the account label at the top left shows: a text and the account icon's frame (0 no
// store, 1 signed out, 2 signed in).
struct EtiquetaCuenta {
    std::string texto;
    int icono = 0;
};
// The account label of the local store; the title asks it in one place (etiquetar()).
EtiquetaCuenta etiqueta_cuenta();

class Menu_inicial : public engine::Instance {
    ENGINE_KIND(Menu_inicial, engine::Instance)
  public:
    // Screens (paso).
    static constexpr int kEleccion = -1, kPrincipal = 0, kMapeo = 1, kAjustes = 2, kCreditos = 5,
                         kPresets = 152;
    // Rows of the settings screen (sel).
    static constexpr int kFilaEntrada = -1, kFilaIdioma = 0, kFilaMusica = 1, kFilaEfectos = 2,
                         kFilaVolver = 3;
    // Rows of the main menu.
    static constexpr int kJugar = 0, kConfig = 1, kCreditosFila = 2, kSalir = 3;
    static constexpr int kPresetsFila = 2;
    static constexpr int kMapeoPrimera = -5;  // the mapping's top row; its return row is 3
    static constexpr int kInputPause = 5;     // frames without input after a change of screen
    static constexpr int kRepeatFirst = 40, kRepeatNext = 5;
    static constexpr int kQuillFrames = 40;
    static constexpr int kTitleMusic = 31;
    static constexpr double kScroll = 0.2, kScrollWrap = 960;

    // Alarms.
    enum : int {
        kFadeLogo = 0,
        kFadeText = 1,
        kOpenInput = 2,
        kQuill = 3,
        kRepeatLeft = 4,
        kRepeatRight = 5,
        kFadeToPlay = 6,
        kFadeToExit = 7,
    };
    // User events.
    enum : int { kRefreshKeys = 1, kVolumeDown = 10, kVolumeUp = 11, kRelabel = 15 };

    double paso = kPrincipal;
    double sel = 0;
    double ok = 0;
    double a = 0, b = 0, c = 0;
    double sub = 0;
    double prepa_ky = 0;
    double session_subi = 0;
    std::string strl_user;
    double XBO_ = 0, esXbox = 0;
    // The title's own idea of the input device (check_gamepad).
    double gpagn = -1, _gamepad = 0, _joystick = 0;

    // Labels.
    std::string str_play, str_config, str_credits, str_exit, str_return, str_selecta, str_press;
    std::array<std::string, 3> str_creditos;
    std::string _bt_aceptar;
    std::string mus, eff, _wasd;
    std::string str_entrada, str_idioma, str_musica, str_efectos;
    std::array<std::string, 6> strl_help;
    // The joystick mapping: actions by |row - 2|, the buttons they have, and the last assigned.
    std::array<std::string, 8> keyNAME{"jk_aceptar", "jk_atacar", "jk_cambio", "jk_menu",
                                       "jk_avpag",   "jk_prepag", "jk_pausa",  "jk_info"};
    std::array<std::string, 8> bt_label;
    double lastjk = -1;
    double nbt = 0;
    // The pad presets' labels (get_buttons_config_text) and buttons (get_buttons_config).
    std::string strcx_A_, strcx_X_, strcx_Y_, strcx_B_, strcx_P_, strcx_S_, str_preset;
    int gpd_bt_spell_A = 0, gpd_bt_spell_B = 0, gpd_bt_menu = 0, gpd_bt_pause = 0, gpd_bt_info = 0;

    void on_create() override;
    void on_begin_step() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_key_press(int key) override;
    void on_key_release(int key) override;
    void on_user(int n) override;
    void on_draw() override {}
    void on_draw_overlay() override;
    void visit_fields(engine::FieldVisitor& v) override;

  private:
    bool fondo_es_titulo_ = false;
    bool etiquetado_ = false;  // the labels again once the room's translator exists
    void primera_pantalla();
    void poner_ganancias();
    void etiquetar();
    void etiquetar_ajustes();
    void etiquetar_mapeo();
    void cambiar_pantalla(int nuevo, int fila);
    void fondo_titulo(bool titulo);
    void mostrar_luna(bool visible);
    void aceptar();
    void aceptar_ajustes();
    void atras();
    void mover(int d);
    void lado(int d);
    void paso_volumen(int d);
    bool sigue_pulsado(int d) const;
    void asignar_boton();
    void salir_mapeo(int fila);
    void elegir_sin_mando();
    void draw_rows();
    void draw_mando();
};

}  // namespace game
