// What the spell shot does to the world's things, one case per row of the shots' table: it
// sparks, stops, bounces or goes on, and the thing lights, turns, moves, wakes or breaks.
#include <string>

#include "engine/core/runtime.hpp"
#include "families/blanco.hpp"
#include "families/rompible.hpp"
#include "frame/effects.hpp"
#include "player/ataque.hpp"
#include "player/golpes.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"

namespace game {

namespace {

// Settles one contact between a spell shot and a thing of the world. Ataque::tocar works out the
// shot's form once, then the thing's row decides; candles, breakables and statues have helpers of
// their own. Most stops go through detener, which bounces lightning and ends any other shot,
// either at once (Inmediato) or on the next frame (Programado), so that it can still touch what it
// overlaps. The thing's reaction is mostly its own user event, but a woken statue also writes its
// flag to global.puzzle.
void encender_candela(Blanco& c) {
    static engine::KindByName llama("LlamaCand");
    c.encender();
    // The flame is created by kind name; if no such kind is known, the candle is still lit, just
    // without one.
    if (llama.get() != engine::kUnknownKind)
        engine::rt().create_kind(llama.get(), c.x + 23, c.y + 9);
}

}  // namespace

void Ataque::tocar(Blanco& b) {
    const Forma f = forma();
    // A blast is none of the three, so it takes the else branches: it lights no candle, but it
    // does burn a Quemable.
    const bool viento = f == Forma::Viento, fuego = f == Forma::Fuego, rayo = f == Forma::Rayo;
    switch (b.fila_disparo()) {
        case FilaDisparo::Ninguna:
            return;
        case FilaDisparo::Panel:
            chispa(b, *this);
            play_FX(S_Golpe);
            if (viento) rt().perform_user(b, Blanco::kUserTocado);
            detener(b, Fin::Inmediato);
            return;
        case FilaDisparo::Bullet:
            // A bullet that can't be sent back is ignored, and the shot flies on.
            if (!b.devolvible()) return;
            b.devolver(direction);
            play_FX(S_Golpe);
            golpe_borde(b, *this);
            // Wind and blasts only send the bullet back; fire and lightning also blow it up where
            // the shot is.
            if (fuego || rayo) {
                rt().create<FX_Explosion>(x, y);
                rt().destroy(b);
            }
            rt().destroy(*this);
            return;
        case FilaDisparo::Mecha:
            // Any shot but fire passes a fuse, and so does fire once the fuse is lit.
            if (!fuego || b.encendida()) return;
            rt().destroy(*this);
            rt().perform_user(b, Blanco::kUserTocado);
            return;
        case FilaDisparo::Candela:
        case FilaDisparo::CandelaPuzzle:
            chispa(b, *this);
            play_FX(S_Golpe);
            // A candle already lit still stops the shot, but its puzzle event runs only on the
            // contact that lights it.
            if (fuego && !b.encendida()) {
                encender_candela(b);
                if (b.fila_disparo() == FilaDisparo::CandelaPuzzle)
                    rt().perform_user(b, Blanco::kUserTocado);
            }
            detener(b, Fin::Inmediato);
            return;
        case FilaDisparo::CandelaFoghost:
            chispa(b, *this);
            play_FX(S_Golpe);
            // Unlike the other candles, this one gets its event from every fire contact, lit or
            // not.
            if (fuego) rt().perform_user(b, Blanco::kUserPulsado);
            detener(b, Fin::Inmediato);
            return;
        case FilaDisparo::Girofa:
            if (!rayo) return;
            play_FX(S_Dano);
            speed *= 0.4;
            chispa(b, *this);
            rt().destroy(b);
            rt().destroy(*this);
            return;
        case FilaDisparo::Globo:
            chispa(b, *this);
            if (viento) {
                // Set before the event, so the balloon's handler already finds the new direction.
                b.direction = direction;
                rt().perform_user(b, Blanco::kUserTocado);
            }
            play_FX(S_Golpe);
            detener(b, Fin::Inmediato);
            return;
        case FilaDisparo::Interruptor:
            chispa(b, *this);
            if (viento || rayo) {
                // The frame is read before the event runs, since the event may change it. The cast
                // drops the fraction, so 0.5 still counts as frame 0.
                play_FX(int(b.image_index) == 0 ? S_Interruptor : S_Golpe);
                rt().perform_user(b, Blanco::kUserPulsado);
            } else {
                play_FX(S_Golpe);
            }
            detener(b, Fin::Inmediato);
            return;
        case FilaDisparo::Rompible:
            if (b.is<Rompible>()) romper(static_cast<Rompible&>(b));
            return;
        case FilaDisparo::Estatua:
            chispa(b, *this);
            play_FX(S_Golpe);
            if (rayo) {
                rebotar(*this, b, 0.7);
                despertar_estatua(b);
            } else {
                rt().destroy(*this);
            }
            return;
        case FilaDisparo::Muro:
            chispa(b, *this);
            play_FX(S_Golpe);
            detener(b, Fin::Programado);
            return;
        case FilaDisparo::Repisa:
            // Only an exact match opens the ledge: a shot at 90 passes one whose direction is 90.
            // After that, arriba lets the shot through every later ledge.
            if (direction == b.direccion_repisa()) {
                arriba = 1;
                return;
            }
            if (arriba != 0) return;
            chispa(b, *this);
            play_FX(S_Golpe);
            detener(b, Fin::Programado);
            return;
        case FilaDisparo::Blindado:
            golpe_borde(b, *this, true);
            play_FX(S_Golpe);
            rt().destroy(*this);
            return;
        case FilaDisparo::Quemable:
            chispa(b, *this);
            if (viento || rayo) {
                play_FX(S_Golpe);
                detener(b, Fin::Programado);
                return;
            }
            // The offset is half of a 48-pixel cell, so the fire starts at the obstacle's centre.
            quemar(b.x + 24, b.y + 24);
            play_FX(S_Golpe);
            rt().destroy(b);
            // The shot lives until the next frame, so one overlapping two obstacles can burn both.
            schedule_end();
            return;
        case FilaDisparo::Vladora:
            chispa(b, *this);
            play_FX(S_Golpe);
            rt().destroy(*this);
            rt().perform_user(b, Blanco::kUserTocado);
            return;
        case FilaDisparo::RocaExplosiva:
        case FilaDisparo::Solido:
            chispa(b, *this);
            play_FX(S_Golpe);
            detener(b, Fin::Inmediato);
            return;
    }
}

// Every shot breaks a barrel or a bush; wind goes on through it, lightning bounces, and fire
// and blasts burn it, setting its bush neighbours alight.
void Ataque::romper(Rompible& r) {
    chispa(r, *this);
    const double cx = r.x + 24, cy = r.y + 24;
    switch (forma()) {
        case Forma::Viento:
            // Wind loses speed at each thing it breaks: 8 becomes 3.2, then 1.28.
            speed *= 0.4;
            break;
        case Forma::Rayo:
            rebotar(*this, r, 0.7);
            break;
        case Forma::Fuego:
        case Forma::Explosion:
            quemar(cx, cy);
            if (r.clase() == Rompible::Clase::Arbusto) {
                // Has to be set before the bush is destroyed at the end of this method.
                r.leaves_fx = 0;
                prender_vecinos(cx, cy);
            }
            schedule_end();
            break;
    }
    // Monsters a surprise barrel lets out take this shot as their last attacker, so it passes
    // them.
    r.att_id_rec = id();
    // This sits outside the switch: a FlorBomba sets its neighbours alight whatever broke it, even
    // wind, while an Arbusto does so only for fire and blasts.
    if (r.clase() == Rompible::Clase::FlorBomba) prender_vecinos(cx, cy);
    rt().destroy(r);
}

void Ataque::despertar_estatua(Blanco& b) {
    auto& sprites = rt().sprites();
    // Only a statue still showing sp_thunt wakes. The sprite change below makes a second bolt stop
    // here, so the flag and sounds come once.
    if (!sprites.has("sp_thunt") || b.sprite_index != sprites.number_of("sp_thunt")) return;
    play_FX(S_Interruptor);
    b.sprite_index = sprites.number_of("sp_thuntact");
    b.image_speed = 0.05;
    const int flag = b.idart_estatua();
    // A statue whose number lies outside the puzzle array still wakes, but sets no flag.
    if (global.puzzle.in_range(flag)) global.puzzle[flag] = 1;
    play_FX(S_Estatua);
}

}  // namespace game
