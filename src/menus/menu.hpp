// The in-game menu Menu, opened by the player's menu key: five tabs over the frozen world
// (orbs and potions, special items, book pages, oneiric objects, the map). Orbs go into the two
// spell slots here, potions are drunk, and every found thing shows its name and description.
#pragma once

#include <array>
#include <string>

#include "engine/core/instance.hpp"
#include "frame/freeze.hpp"
#include "frame/txt_ayuda.hpp"
#include "items/bd_objetos.hpp"
#include "menus/menu_map.hpp"
#include "platform/buttons.hpp"

namespace game {

inline constexpr int kMenuTabs = 5;
inline constexpr int kTabMapa = 4;

// One of the 23 item cells, filled from the item table when the menu opens.
struct CeldaObjeto {
    double canti = -1;  // global.objeto at opening: -1 never owned
    std::string nom, descripcion;
    double maxo = 0;
    UsoObjeto scr = nullptr;
    double sp = 0;  // icon sprite; for an orb its MP cost
    int origo = 0;  // the item number
};

// The item held by item cell c: orbs 0..3, 21, 4..7, 22, the potions, then the collectibles.
int objeto_de_celda(int cell);
// Where an arrow takes the selection on tab `tab` from `sel` (-1 none); -2 when it does not move.
int mover_seleccion(int tab, int sel, int key);
// The centre of cell c on tab `tab`, relative to the panel's left edge (x) and the overlay's top.
struct Punto {
    double x, y;
};
Punto centro_celda(int tab, int cell);
int celdas_de(int tab);  // cells on a tab: 13 on tabs 0 and 1, 11 on tabs 2 and 3, 0 on the map

class Menu : public engine::Instance, public DuenoAyuda {
    ENGINE_KIND(Menu, engine::Instance)
  public:
    // User events, performed by the input translator (and 1 by whoever changes the device).
    enum : int { kKeyNames = 1, kInfo = 10, kPreviousTab = 11, kNextTab = 12, kClose = 13 };
    // Alarms: the marker's blink, the arrow lock's release.
    enum : int { kBlink = 0, kArrowLock = 1 };

    double pestana = 0, sel = -1;
    double a = 0, b = 0;
    // The panel's left edge is the instance's own x; xp and xtre keep its resting place.
    double xp = 0, xtre = 0;
    double dir = 0;
    std::string desc;
    std::array<std::string, kMenuTabs> cab;
    std::array<CeldaObjeto, kObjetoCount> celdas;
    std::array<double, 2> xx_o{-1, -1};
    std::array<std::string, 2> interfaz_key;
    double accion = -1;
    double presstk = 0;
    double boton = 0;
    std::array<std::string, kOniricoCount> o_nombre, o_desc;
    std::array<std::string, 11> str_book;
    std::array<std::array<std::string, 2>, 11> desc_book;
    std::string carta_nombre, carta_desc, cambio_nombre, cambio_desc, extra_nombre, extra_desc;
    std::string str_use, str_info, str_equip, str_details;
    double sub = 0;
    ButtonNames teclas;
    MenuMap mapa;
    CharaKept chara;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_key_press(int key) override;
    void on_key_release(int key) override;
    void on_user(int n) override;
    void on_mouse(engine::PointerEvent e, int button) override;
    void on_touch(engine::PointerEvent e, int point) override;
    void on_draw() override {}
    void on_draw_overlay() override;
    void visit_fields(engine::FieldVisitor& v) override;

    // Whether the selected cell (or cell c of the present tab) counts as found.
    bool encontrada(int c) const;
    // The top line for cell c of the present tab.
    std::string linea_de(int c) const;

  private:
    enum class Fase { Entrada, Abierto, SaleTab, EntraTab, Cierre };
    Fase fase_ = Fase::Entrada;
    int pasos_ = 0;  // frames left of the running slide

    void fill_cells();
    void fill_texts();
    void move(int key);
    void select(int c);
    void change_tab(int d);
    void equip(int slot);
    void drink();
    void info();
    void close(bool sound);
    void closed();
    void tap(double px, double py);
    void read_keyboard_events();

    void draw_frame(double w) const;
    void draw_tab_items() const;
    void draw_cells_0() const;
    void draw_cells_1() const;
    void draw_cells_23() const;
    void draw_hint() const;
    void draw_arrow(int spr, double px, double xscale) const;
};

}  // namespace game
