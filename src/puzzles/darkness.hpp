// The darkness of dark rooms and the lights that cut holes in it, with the lava rooms' moving
// background. Oscuridad draws one black layer over the screen, less where a light stands: the
// player, candle flames, fire and lightning shots, glows, auras, balloon flames, barriers and a
// few monsters that show through. The more candles burn, the fainter the whole layer.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

class Oscuridad : public engine::Instance {
    ENGINE_KIND(Oscuridad, engine::Instance)
  public:
    enum : int { kUpdate = 0 };  // alarm: the opacity from the candles, every kUpdateEvery
    static constexpr int kUpdateEvery = 5;
    static constexpr double kFuerza = 0.8;  // the strength of most lights

    double a = 1;       // opacity of the whole layer
    double nbolas = 0;  // burning shots in the room; the shots keep it, the layer does not read it
    int surf = -1;      // the layer, -1 while it has none
    int surf_w = 0, surf_h = 0;
    int tele = 0;     // the witch TeleBruja is a light (her punishment cave)
    int usaSurf = 1;  // 0: a flat shade in place of the layer

    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override {}
    void on_draw_overlay() override;
    void on_room_end() override;
    void on_destroy() override;
    void visit_fields(engine::FieldVisitor& v) override;

    // The layer's height on this system, and its width for the view's shape.
    static int alto_capa();
    static int ancho_capa(int alto);
    // The layer, made again when it was lost; false when none can be made.
    bool preparar_capa();
    // Opaque black, then every light of the room taken out of it.
    void pintar_capa();
    // One light: sprite frame at room point (x, y) and `scale`, of strength k, subtracted from
    // the layer (which must be the drawing target).
    void luz(int sprite, double frame, double x, double y, double k, double scale = 1) const;
    // Room pixels to layer pixels.
    double escala() const;

  private:
    void liberar_capa();
};

// A still green light.
class LuzVerde : public engine::Instance {
    ENGINE_KIND(LuzVerde, engine::Instance)
  public:
    void on_create() override;
};

// A glow that grows in over 20 frames; its alarm kMenguar, armed by whoever made it, shrinks it
// away. It is not drawn: its scale and opacity shape its hole in the darkness.
class Brillobeta : public engine::Instance {
    ENGINE_KIND(Brillobeta, engine::Instance)
  public:
    enum : int { kMenguar = 1 };

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
};

// The witch light the dream-guardian and witch fights put on the player: it grows and shrinks as
// Brillobeta does, animated and drawn. No hole of its own in the darkness.
class LuzBruja : public engine::Instance {
    ENGINE_KIND(LuzBruja, engine::Instance)
  public:
    enum : int { kMenguar = 1 };

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
};

// The lava rooms' first background: five images in a swing of eight steps, and a sideways sway.
class FX_BGLava : public engine::Instance {
    ENGINE_KIND(FX_BGLava, engine::Instance)
  public:
    enum : int { kImagen = 0, kVaiven = 1 };
    static constexpr int kCadaImagen = 20, kCadaPaso = 10, kVaivenMax = 6;
    static constexpr int kPasos[8] = {0, 1, 2, 3, 4, 3, 2, 1};

    int paso = 0;     // step of kPasos shown
    int desvio = 0;   // the background's horizontal offset
    int sentido = 1;  // the way it sways now

    void on_create() override;
    void on_alarm(int n) override;
    // The background number of step `paso`; -1 without the art.
    static int imagen(int paso);
};

}  // namespace game
