// A headless room for the spell shot's tests: shots of each look with small box masks, a
// 48-pixel box for the things they meet, a thing of every row and a bush that burns as the
// game's do, and a count of the sparks and clanks left behind.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "families/blanco.hpp"
#include "families/rompible.hpp"
#include "frame/effects.hpp"
#include "player/ataque.hpp"
#include "player/chara0_fixture.hpp"
#include "player/golpes.hpp"

namespace testing_support {

// The user events performed on test things, in order; kept apart from the things, which the
// shots may destroy.
inline std::vector<int> eventos;

// A thing of any row that notes the user events performed on it.
struct BlancoPrueba : game::Blanco {
    ENGINE_KIND(BlancoPrueba, game::Blanco)
  public:
    game::FilaDisparo fila = game::FilaDisparo::Solido;
    double direccion = 0;
    bool lit = false;
    bool devuelto = false;
    int idart = -1;

    game::FilaDisparo fila_disparo() const override { return fila; }
    double direccion_repisa() const override { return direccion; }
    bool encendida() const override { return lit; }
    void encender() override { lit = true; }
    int idart_estatua() const override { return idart; }
    bool devolvible() const override { return !devuelto; }
    void devolver(double dir) override {
        devuelto = true;
        direction = dir;
    }
    void on_user(int n) override { eventos.push_back(n); }
};

// Frames at which bushes went, whether each left a stub, and the shot that broke it.
struct Quema {
    std::uint64_t frame;
    double leaves_fx;
    engine::InstanceId att_id_rec;
};
inline std::vector<Quema> quemas;

// A bush that burns as the game's do: alarm kArde sets its neighbours alight and it goes.
struct ArbustoPrueba : game::Rompible {
    ENGINE_KIND(ArbustoPrueba, game::Rompible)
  public:
    Clase cual = Clase::Arbusto;
    Clase clase() const override { return cual; }
    void on_alarm(int n) override {
        if (n != kArde) return;
        game::prender_vecinos(x + 24, y + 24);
        rt().destroy(*this);
    }
    void on_destroy() override { quemas.push_back({rt().frame_number(), leaves_fx, att_id_rec}); }
};

class AtaqueTest : public CharaTest {
  protected:
    using Forma = game::Ataque::Forma;

    AtaqueTest() {
        quemas.clear();
        eventos.clear();
        caja("sp_at_viento", 32, 16, 16, 8);
        caja("sp_at_fuego", 32, 16, 16, 8);
        caja("sp_at_rayo", 32, 16, 16, 8);
        caja("sp_mask_xpl_xl", 32, 16, 16, 8);
        caja("sp_roca", 48, 48, 0, 0);
        caja("sp_thunt", 48, 48, 0, 0);
        caja("sp_thuntact", 48, 48, 0, 0);
        caja("blanco48", 48, 48, 0, 0);
        enter();
        rt().audio().clear_log();
    }

    // A shot as casting and the blasts' makers set it up: its look, power and element, moving
    // `dir` at `sp`, at full strength for `vida` frames.
    game::Ataque& disparo(Forma f, double x, double y, double dir, double sp = 9, int vida = 16) {
        game::Ataque& at = rt().create<game::Ataque>(x, y);
        switch (f) {
            case Forma::Viento:
                at.sprite_index = sprite("sp_at_viento");
                at.poder = 1;
                at.tipo = "viento";
                break;
            case Forma::Fuego:
                at.sprite_index = sprite("sp_at_fuego");
                at.poder = 2;
                at.tipo = "fuego";
                break;
            case Forma::Rayo:
                at.sprite_index = sprite("sp_at_rayo");
                at.poder = 0.33;
                at.tipo = "rayo";
                break;
            case Forma::Explosion:
                at.mask_index = sprite("sp_mask_xpl_xl");
                at.visible = false;
                at.poder = 3;
                at.tipo = "inde";
                break;
        }
        at.direction = dir;
        at.speed = sp;
        at.alarm[game::Ataque::kFullFlight] = vida;
        return at;
    }
    template <class T = BlancoPrueba>
    T& cosa(double x, double y, const std::string& spr = "blanco48") {
        T& t = rt().create<T>(x, y);
        t.sprite_index = sprite(spr);
        return t;
    }
    BlancoPrueba& cosa(game::FilaDisparo fila, double x, double y) {
        BlancoPrueba& t = cosa(x, y);
        t.fila = fila;
        return t;
    }
    // Clears the room for the next case of a table.
    void limpiar() {
        rt().with<engine::Instance>([&](engine::Instance& i) { rt().destroy(i); });
        frames(1);
        quemas.clear();
        eventos.clear();
    }
    int sprite(const std::string& name) { return rt().sprites().number_of(name); }
    int sparks() { return rt().count<game::FX_Contacto>(); }
    int clanks() { return rt().count<game::FX_Golpe>(); }

  private:
    // Replaces the stand-in of that name by a box of that size, its mask the whole frame.
    void caja(const std::string& name, int w, int h, int ox, int oy) {
        engine::Sprite s;
        s.number = rt().sprites().has(name) ? rt().sprites().number_of(name)
                                            : rt().sprites().next_free_number();
        s.name = name;
        s.width = w;
        s.height = h;
        s.xorigin = ox;
        s.yorigin = oy;
        s.frames.emplace_back(w, h, engine::rgba(200, 120, 0));
        rt().sprites().add(s);
    }
};

}  // namespace testing_support
