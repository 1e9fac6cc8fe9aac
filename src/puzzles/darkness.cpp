// The darkness layer and its table of lights, the still and growing glows, and the lava
// background.
#include "puzzles/darkness.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "families/jugador.hpp"
#include "frame/freeze.hpp"
#include "monsters/deadfa.hpp"
#include "monsters/gholest.hpp"
#include "player/ataque.hpp"
#include "player/ataque_enemigo.hpp"
#include "player/golpes.hpp"
#include "puzzles/candles.hpp"
#include "state/global.hpp"
#include "state/system.hpp"
#include "world/barriers.hpp"
#include "world/placed_sprite.hpp"

namespace game {

// Darkness is a black surface with light sprites subtracted from it, laid over the screen at an
// opacity that falls as candles are lit. The layer's alarm works out that opacity, while
// on_draw_overlay checks the surface's shape, has it made if needed, refills it through
// pintar_capa and luz, and stretches it to the view. When no surface can be made, a flat shade is
// drawn instead. The glows share one pair of grow and shrink helpers, and the lava background runs
// on two alarms of its own.
ENGINE_REGISTER(Oscuridad);
ENGINE_REGISTER(LuzVerde);
ENGINE_REGISTER(Brillobeta);
ENGINE_REGISTER(LuzBruja);
ENGINE_REGISTER(FX_BGLava);

namespace {

using engine::Instance;

constexpr engine::Pixel kBlanco = engine::rgba(255, 255, 255);
constexpr double kDepthLuces = -15905;
constexpr double kSombraPlana = 0.7;  // the flat shade's share of the opacity

// A missing sprite gives -1, which luz takes as nothing to draw, so absent art costs only its
// light.
int sprite(const char* name) {
    engine::SpriteBank& bank = engine::rt().sprites();
    return bank.has(name) ? bank.number_of(name) : -1;
}

template <class F>
void each_named(engine::KindByName& kind, F&& fn) {
    // A name with no known kind ends here, and its lights are skipped.
    if (kind.get() == engine::kUnknownKind) return;
    engine::rt().each(kind.get(), fn);
}

// The growth of a glow: 0.05 more opacity and scale a frame, the scale at most 1, until opaque.
void crecer(Instance& i) {
    // Opacity alone ends the growth. From the start set by empezar_pequeno that takes about 20
    // frames, and the scale, 0.01 ahead, is held at 1 by the cap.
    if (i.image_alpha >= 1) return;
    i.image_alpha = std::min(1.0, i.image_alpha + 0.05);
    i.image_xscale = std::min(1.0, i.image_xscale + 0.05);
    i.image_yscale = i.image_xscale;
}

// One frame of its shrinking (its alarm, again each frame): gone once no opacity is left.
void menguar(Instance& i, int alarma) {
    i.image_alpha -= 0.05;
    i.image_xscale = std::max(0.01, i.image_xscale - 0.045);
    i.image_yscale = i.image_xscale;
    // From full size, 20 runs bring the opacity from 1 to about 0 and the scale to 0.1. The small
    // margin absorbs rounding, since repeated steps of 0.05 may not land exactly on zero.
    if (i.image_alpha <= 1e-9) {
        engine::rt().destroy(i);
        return;
    }
    i.alarm[alarma] = 1;
}

void empezar_pequeno(Instance& i) {
    i.image_alpha = 0;
    i.image_xscale = 0.01;
    i.image_yscale = 0.01;
}

bool es_pc() {
    switch (os_type()) {
        case OsKind::Windows:
        case OsKind::MacOS:
        case OsKind::Linux:
            return true;
        default:
            return false;
    }
}

}  // namespace

// --- Oscuridad ----------------------------------------------------------------------------

void Oscuridad::on_create() {
#ifdef ORVANE_LOW
    // The "Low" build keeps dark rooms lit.
    rt().destroy(*this);
    return;
#endif
    depth = kDepthOscuridad;
    tele = rt().room_info().name == "CCastigo6" ? 1 : 0;
    a = 1;
    preparar_capa();
    alarm[kUpdate] = 2;
}

void Oscuridad::on_alarm(int n) {
    if (n != kUpdate) return;
    const int velas = rt().count<Candela>();
    // With 4 candles and 3 flames this gives 1 - 0.5 * 3 / 4 = 0.625, and with all 4 lit 0.5. A
    // room without candles keeps its present opacity, which also avoids dividing by zero.
    if (velas > 0) a = 1 - 0.5 * double(rt().count<LlamaCand>()) / double(velas);
    alarm[kUpdate] = kUpdateEvery;
}

int Oscuridad::alto_capa() {
    if (es_pc()) return engine::kOverlayHeight;
    return global.alter_view != 0 ? 160 : 320;
}

// The game takes the display's shape, which is the view's in full screen; the view's own shape
// keeps the lights on their places in a window too.
int Oscuridad::ancho_capa(int alto) {
    const engine::View& v = engine::rt().view();
    const double ratio = v.height > 0 ? double(v.width) / v.height : 2;
    // A height of 320 under a 480 by 270 view gives a width of 569. The width stops at twice the
    // height, here 640, however wide the view is.
    return int(std::lround(std::min(ratio * alto, 2.0 * alto)));
}

bool Oscuridad::preparar_capa() {
    engine::Canvas& c = rt().canvas();
    if (surf >= 0 && c.surface_exists(surf)) return true;
    // Only sizes still at zero are worked out, so a caller that clears surf_w gets a new width
    // while the height stays as it was.
    if (surf_h <= 0) surf_h = alto_capa();
    if (surf_w <= 0) surf_w = ancho_capa(surf_h);
    surf = c.surface_create(surf_w, surf_h);
    // A failure here sets usaSurf to 0, and on_draw_overlay then stays with the flat shade without
    // asking for a surface again.
    usaSurf = surf >= 0 ? 1 : 0;
    return surf >= 0;
}

void Oscuridad::liberar_capa() {
    if (surf >= 0) rt().canvas().surface_free(surf);
    // Forgetting the number makes a second call do nothing, as when the room end and the
    // destruction both come here.
    surf = -1;
}

void Oscuridad::on_room_end() { liberar_capa(); }
void Oscuridad::on_destroy() { liberar_capa(); }

// One factor serves both axes because the width follows the view's shape. A layer 320 high for a
// view 160 high gives 2.
double Oscuridad::escala() const {
    const int alto = rt().view().height;
    return alto > 0 ? double(surf_h) / alto : 1;
}

void Oscuridad::luz(int sprite, double frame, double lx, double ly, double k, double scale) const {
    if (sprite < 0 || k <= 0) return;
    const engine::View& v = rt().view();
    const double p = escala();
    // Room to view to layer: with the view at x 100 and a factor of 2, a light at x 130 lands at
    // 60. The sprite is scaled by the same factor, so its hole covers the same part of the room at
    // any layer size.
    rt().canvas().draw_sprite_ext(sprite, frame, (lx - v.x) * p, (ly - v.y) * p, scale * p,
                                  scale * p, 0, kBlanco, std::min(k, 1.0));
}

void Oscuridad::pintar_capa() {
    static engine::KindByName aura("AuraMons"), llama_globo("LlamaGlobo"), jefe_odio("JefeOdio"),
        tele_bruja("TeleBruja"), part_odio("PartOdio");
    engine::Canvas& c = rt().canvas();
    c.clear(engine::rgba(0, 0, 0, 255));
    // The earlier blend mode is kept and put back at the end, since the canvas is shared with
    // whatever draws next.
    const engine::Blend antes = c.blend();
    c.set_blend(engine::Blend::Subtract);
    const int brillo = sprite("sp_brillo");
    auto propia = [&](Instance& i) { luz(brillo, i.image_index, i.x, i.y, kFuerza); };
    auto disparo = [&](Instance& i, double fuerza) {
        // Other shots cast no light. The strength passed in is the shot's own `a`, so a fading
        // shot closes its hole.
        if (es_fuego(i) || es_rayo(i)) luz(brillo, i.image_index, i.x, i.y, fuerza);
    };
    // These monsters use their own sprite and frame as the hole, so they show through in their own
    // outline and not in a round glow.
    auto asoma = [&](Instance& i) {
        luz(i.sprite_index, i.image_index, i.x, i.y, kFuerza, i.image_xscale);
    };

    rt().with<Jugador>([&](Jugador& p) { luz(brillo, 1, p.x, p.y, kFuerza); });
    rt().with<LlamaCand>(propia);
    rt().with<Ataque>([&](Ataque& s) { disparo(s, s.a); });
    rt().with<AtaqueEnemigo>([&](AtaqueEnemigo& s) { disparo(s, s.a); });
    rt().with<BrilloFuego>(propia);
    each_named(aura, propia);
    rt().with<Brillobeta>([&](Brillobeta& b) {
        luz(brillo, b.image_index, b.x, b.y, b.image_alpha, b.image_xscale);
    });
    each_named(llama_globo,
               [&](Instance& g) { luz(brillo, g.image_index, g.x + 24, g.y + 24, kFuerza); });
    rt().with<LuzVerde>([&](LuzVerde& l) { luz(brillo, 1, l.x, l.y, kFuerza); });
    rt().with<Gholest>(asoma);
    each_named(jefe_odio, asoma);
    rt().with<Foghost>(propia);
    const int bloquluz = sprite("sp_bloquluz");
    rt().with<Bloqueo>([&](Bloqueo& b) {
        // Kinds derived from Bloqueo are left out by this exact match. The strength follows the
        // barrier's `a`, so its light goes as it fades.
        if (b.kind() == Bloqueo::static_kind()) luz(bloquluz, 0, b.x, b.y, 0.5 * b.a);
    });
    if (tele == 1) each_named(tele_bruja, propia);
    each_named(part_odio, [&](Instance& m) {
        luz(m.sprite_index, m.image_index, m.x, m.y, m.image_alpha, m.image_xscale);
    });
    c.set_blend(antes);
}

void Oscuridad::on_draw_overlay() {
    engine::Canvas& c = rt().canvas();
    const engine::View& v = rt().view();
    // The display is set up again just after a dark room starts: the layer takes the new shape.
    if (surf >= 0 && surf_h > 0 && surf_w != ancho_capa(surf_h)) {
        liberar_capa();
        // A zero width makes preparar_capa measure the view again; without it the new surface
        // would get the old width and be thrown away on every draw.
        surf_w = 0;
    }
    // usaSurf is tested first, so nothing is created once the flat shade is in use.
    if (usaSurf == 1 && preparar_capa()) {
        if (!c.surface_set_target(surf)) return;
        pintar_capa();
        c.surface_reset_target();
        // The opacity is applied once to the finished layer, which is why pintar_capa can always
        // start from opaque black.
        c.draw_surface_ext(surf, 0, 0, double(v.width) / surf_w,
                           double(engine::kOverlayHeight) / surf_h, 0, kBlanco, a);
        return;
    }
    const engine::Pixel color = c.color();
    const double alpha = c.alpha();
    c.set_color(engine::rgba(0, 0, 0));
    // No light cuts a hole in this shade, so it is weaker than the layer: 0.7 at full darkness and
    // 0.35 with every candle lit.
    c.set_alpha(kSombraPlana * a);
    c.draw_rectangle(0, 0, v.width, v.height, false);
    c.set_color(color);
    c.set_alpha(alpha);
}

void Oscuridad::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("a", a);
    v.field("nbolas", nbolas);
    v.field("surf_w", surf_w);
    v.field("surf_h", surf_h);
    v.field("tele", tele);
    v.field("usaSurf", usaSurf);
}

// --- the glows ----------------------------------------------------------------------------

void LuzVerde::on_create() {
    show_sprite_if_any(*this, "sp_luz_verde");
    image_speed = 0;
    depth = kDepthLuces;
}

void Brillobeta::on_create() {
    show_sprite_if_any(*this, "sp_brillo");
    image_speed = 0;
    visible = false;
    empezar_pequeno(*this);
}

void Brillobeta::on_step() {
    // Growth stops as soon as the alarm is armed, not when it fires, so a long delay holds the
    // glow at the size it has reached.
    if (alarm[kMenguar] < 0) crecer(*this);
}

void Brillobeta::on_alarm(int n) {
    if (n == kMenguar) menguar(*this, kMenguar);
}

void LuzBruja::on_create() {
    show_sprite_if_any(*this, "sp_luz_bruja");
    image_speed = 0.1;
    depth = kDepthLuces;
    empezar_pequeno(*this);
}

void LuzBruja::on_step() {
    if (alarm[kMenguar] < 0) crecer(*this);
}

void LuzBruja::on_alarm(int n) {
    if (n == kMenguar) menguar(*this, kMenguar);
}

// --- FX_BGLava ----------------------------------------------------------------------------

int FX_BGLava::imagen(int paso) {
    // Step 5 reads 3 from kPasos and names bg_lava4; step 7 names bg_lava2, and the swing starts
    // over at bg_lava1.
    const std::string name = "bg_lava" + std::to_string(kPasos[paso % 8] + 1);
    return engine::rt().backgrounds().number_of(name);
}

void FX_BGLava::on_create() {
    visible = false;
    alarm[kImagen] = kCadaPaso;
    alarm[kVaiven] = kCadaPaso;
}

void FX_BGLava::on_alarm(int n) {
    auto& layers = rt().room_info().backgrounds;
    switch (n) {
        case kImagen:
            paso = (paso + 1) % 8;
            // Without a background layer or the image, the step still advances and the old picture
            // stays.
            if (!layers.empty() && imagen(paso) >= 0) layers[0].image = imagen(paso);
            alarm[kImagen] = kCadaImagen;
            break;
        case kVaiven:
            // The turn is decided before moving, so the offset never passes 6 either way: at 6 the
            // next value would be 7, the direction flips, and it goes to 5.
            if (desvio + sentido > kVaivenMax || desvio + sentido < -kVaivenMax) sentido = -sentido;
            desvio += sentido;
            if (!layers.empty()) layers[0].x = desvio;
            alarm[kVaiven] = kCadaPaso;
            break;
        default:
            break;
    }
}

}  // namespace game
