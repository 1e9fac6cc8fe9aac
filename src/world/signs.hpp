// Signs: boards the player reads aloud in a one-page bubble when she examines them. The plain
// `Cartel` shows the line of a dialogue file its room gives it; the other kinds carry their own
// text, each read once when the sign is made.
#pragma once

#include <string>

#include "world/examine.hpp"

namespace game {

// The plain sign's text when its room gives it none; it was only ever written in Spanish.
inline constexpr const char* kCartelPorDefecto =
    "Cuidado con las criaturas salvajes. Si no sabes usar magia, no pases.";

class Cartel : public Examinable {
    ENGINE_KIND(Cartel, Examinable)
  public:
    std::string str = kCartelPorDefecto;  // "#" breaks the line

    void on_create() override;
    void visit_fields(engine::FieldVisitor& v) override;

  protected:
    // A bubble of one page, `str`, spoken by the player, giving control back when it closes.
    void examined(Chara0& p) override;
};

// `str` becomes line `line` of dialogue file `file` of the current language; "" past its end.
void set_cartel(Cartel& c, int file, int line);

// The roadworks sign; on an Android phone a tap near it also reads it.
class CartelObras : public Cartel {
    ENGINE_KIND(CartelObras, Cartel)
  public:
    void on_create() override;
    void on_touch(engine::PointerEvent e, int point) override;
    void on_mouse(engine::PointerEvent e, int button) override;

  private:
    void tap(double view_x, double view_y);
};

// The first sign of the hills, in Spanish or English as the player reads.
class CartelCS1 : public Cartel {
    ENGINE_KIND(CartelCS1, Cartel)
  public:
    void on_create() override;
};

// The rock tip, only ever written in Spanish.
class CartelRoca : public Cartel {
    ENGINE_KIND(CartelRoca, Cartel)
  public:
    void on_create() override;
};

// The storehouse's three signs.
class CartelAlmacenI2 : public Cartel {
    ENGINE_KIND(CartelAlmacenI2, Cartel)
  public:
    void on_create() override;
};
class CartelAlmacenD2 : public Cartel {
    ENGINE_KIND(CartelAlmacenD2, Cartel)
  public:
    void on_create() override;
};
class CartelAlmacenS1 : public Cartel {
    ENGINE_KIND(CartelAlmacenS1, Cartel)
  public:
    void on_create() override;
};

// The fountain's sign names the accept key of the device in use when it is made; a later change
// of device shows only on the next visit.
class CartelFuente : public Cartel {
    ENGINE_KIND(CartelFuente, Cartel)
  public:
    void on_create() override;
};

}  // namespace game
