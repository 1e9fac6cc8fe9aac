// The enemy shots' life and what they do to the shield, the player, the monsters and the
// world's things.
#include "player/ataque_enemigo.hpp"

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "families/enemigo.hpp"
#include "families/rompible.hpp"
#include "frame/effects.hpp"
#include "player/at_escudo.hpp"
#include "player/ataque.hpp"
#include "player/chara0.hpp"
#include "player/golpes.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"

namespace game {

// Settles what an enemy shot does from creation to its end. A creator makes the shot first and
// sets sprite, power and alarms afterwards, so the look is worked out only when a contact or the
// shot's end asks for it. on_collision hands each contact to one tocar_ method, where bombs,
// blasts and plain shots part ways: a bomb is merely destroyed and on_destroy makes its blast, a
// blast passes most things, and a plain shot sparks, bounces or ends. AtaqueEnemigo2 shares all
// this and differs through three virtual methods and a silent creation.
ENGINE_REGISTER(AtaqueEnemigo);
ENGINE_REGISTER(AtaqueEnemigo2);

namespace {

constexpr engine::Pixel kUntinted = engine::rgba(255, 255, 255);
// Her feet box reaches this far below her for the shots, as for the hazards.
constexpr double kPies = 27;
// The centre of a thing placed by its top-left corner on the 48-pixel grid.
constexpr double kMediaCelda = 24;

// Any sprite that matches none of the four looks gives Liso. A shot with no sprite (a negative
// number) can never count as a bomb.
AtaqueEnemigo::Aspecto aspecto_del_sprite(const engine::Instance& shot) {
    using A = AtaqueEnemigo::Aspecto;
    if (es_fuego(shot)) return A::Fuego;
    if (es_viento(shot)) return A::Viento;
    if (es_rayo(shot)) return A::Rayo;
    if (shot.sprite_index >= 0 && shot.sprite_index == shot.rt().sprites().number_of("sp_bullet"))
        return A::Bomba;
    return A::Liso;
}

}  // namespace

// The first answer is kept, so a sprite changed later doesn't change the look. Asking before the
// creator has set the sprite would fix the wrong one.
AtaqueEnemigo::Aspecto AtaqueEnemigo::look() {
    if (aspecto == Aspecto::PorSprite) aspecto = aspecto_del_sprite(*this);
    return aspecto;
}

void AtaqueEnemigo::declare(engine::KindDecl& d) {
    d.collides_with<AT_Escudo>().collides_with<Chara0>().collides_with<Enemigo>();
    d.collides_with<Blanco>();
}

// Leaves poder, tipo and aspecto alone; those belong to whoever creates the shot.
void AtaqueEnemigo::iniciar() {
    image_speed = 0.125;
    a = 1;
    arriba = 0;
    oki = 0;
    returned = 0;
}

void AtaqueEnemigo::on_create() {
    iniciar();
    play_FX(S_Golpe);
}

void AtaqueEnemigo2::on_create() { iniciar(); }

void AtaqueEnemigo::on_step() { depth = -y; }

void AtaqueEnemigo::on_alarm(int n) {
    switch (n) {
        case kFullFlight:
            desvanecer(*this, a, kFullFlight);
            break;
        case kEnd:
        case kGone:
            rt().destroy(*this);
            break;
        default:
            break;
    }
}

void AtaqueEnemigo::on_outside_room() { rt().destroy(*this); }

void AtaqueEnemigo::on_draw() {
    if (sprite_index < 0) return;
    rt().canvas().draw_sprite_ext(sprite_index, image_index, x, y, 1, 1, direction, kUntinted, a);
}

AtaqueEnemigo& AtaqueEnemigo::nueva_explosion(double px, double py) {
    return rt().create<AtaqueEnemigo>(px, py);
}

AtaqueEnemigo& AtaqueEnemigo2::nueva_explosion(double px, double py) {
    return rt().create<AtaqueEnemigo2>(px, py);
}

// Contacts and the room's edge only destroy a bomb; the blast is made here, once, whichever of
// them ended it. A blast with no sprite isn't a bomb, so its own end starts no further one.
void AtaqueEnemigo::on_destroy() {
    if (!es_bomba()) return;
    const double px = x, py = y;
    rt().create<FX_Explosion>(px, py);
    if (returned == 0) {
        preparar_explosion(nueva_explosion(px, py), poder, mascara_explosion());
        return;
    }
    // Sent back by the shield, it blasts the monsters as a spell does, and spares her.
    play_FX(S_Boom);
    // From here Ataque's own rules apply. Under the base rule, power 3 with brazalete 1 takes 3 *
    // 2 = 6 from a monster neither weak nor resistant to it.
    Ataque& blast = rt().create<Ataque>(px, py);
    blast.visible = false;
    blast.mask_index = rt().sprites().number_of("sp_mask_xpl_xl");
    blast.alarm[Ataque::kFullFlight] = 2;
    blast.poder = 3;
    blast.tipo = "inde";
}

void AtaqueEnemigo::on_collision(engine::KindId with, engine::Instance& other) {
    if (with == AT_Escudo::static_kind())
        tocar_escudo(static_cast<AT_Escudo&>(other));
    else if (with == Chara0::static_kind())
        tocar_heroe(static_cast<Chara0&>(other));
    else if (with == Enemigo::static_kind())
        tocar_monstruo(static_cast<Enemigo&>(other));
    else if (with == Blanco::static_kind())
        tocar_blanco(static_cast<Blanco&>(other));
    else
        Parent::on_collision(with, other);
}

// A bomb is turned once: later contacts, such as the frames in which it still overlaps the ring,
// don't aim it again. It keeps its speed and leaves along the line from the shield through itself.
// Blasts pass, and any other shot ends here.
void AtaqueEnemigo::tocar_escudo(AT_Escudo& e) {
    if (es_explosion()) return;
    if (es_bomba()) {
        if (returned != 0) return;
        returned = 1;
        direction = engine::point_direction(e.x, e.y, x, y);
        return;
    }
    chispa(e, *this);
    play_FX(S_Golpe);
    rt().destroy(*this);
}

void AtaqueEnemigo::tocar_heroe(Chara0& p) {
    // While she is immune or only her upper body is touched, the shot flies on unchanged and may
    // still hit her later.
    if (p.imu != 0 || !p.feet_meet(*this, kPies)) return;
    // The bomb's own poder isn't applied here; it is handed to the blast that on_destroy makes.
    if (es_bomba()) {
        rt().destroy(*this);
        return;
    }
    if (toca_mundo()) chispa(p, *this);
    if (!es_explosion()) play_FX(S_Dano);
    // A shot without power still makes its sound and ends on her, but doesn't call hurt.
    if (poder > 0) p.hurt(poder);
    if (look() == Aspecto::Fuego) quemar(p.x, p.y);
    if (!es_explosion()) rt().destroy(*this);
}

// Only a bomb sent back by the shield ends on a monster. Every other shot passes through them, so
// one created on top of its shooter isn't lost at once.
void AtaqueEnemigo::tocar_monstruo(Enemigo&) {
    if (toca_mundo() && es_bomba() && returned != 0) rt().destroy(*this);
}

void AtaqueEnemigo::tocar_blanco(Blanco& b) {
    switch (b.fila_disparo()) {
        case FilaDisparo::Rompible:
            // The row comes from the thing itself, so its kind is checked before the cast.
            if (toca_mundo() && b.is<Rompible>()) tocar_rompible(static_cast<Rompible&>(b));
            break;
        case FilaDisparo::Quemable:
            if (toca_mundo()) tocar_muro(b);
            break;
        case FilaDisparo::Muro:
        case FilaDisparo::RocaExplosiva:
        case FilaDisparo::Solido:
            tocar_muro(b);
            break;
        case FilaDisparo::Repisa:
            // The directions must be exactly equal. Once arriba is set it stays set, so for the
            // rest of its flight the shot passes ledges facing any way.
            if (direction == b.direccion_repisa())
                arriba = 1;
            else if (arriba == 0)
                tocar_muro(b);
            break;
        // Blasts aren't exempt here as they are in tocar_muro: a blast ends on an armoured thing
        // too.
        case FilaDisparo::Blindado:
            golpe_borde(b, *this, true);
            play_FX(S_Golpe);
            rt().destroy(*this);
            break;
        default:
            break;
    }
}

// Whatever the shot, the thing breaks at the end; the branches only decide what becomes of the
// shot. A blast is left as it is and can go on to break more.
void AtaqueEnemigo::tocar_rompible(Rompible& r) {
    if (es_bomba()) {
        rt().destroy(*this);
    } else if (!es_explosion()) {
        switch (look()) {
            case Aspecto::Viento:
                // Each breakable slows wind again: a speed of 10 becomes 4, then 1.6.
                speed *= 0.4;
                chispa(r, *this);
                break;
            case Aspecto::Fuego: {
                const double cx = r.x + kMediaCelda, cy = r.y + kMediaCelda;
                quemar(cx, cy);
                chispa(r, *this);
                if (r.clase() == Rompible::Clase::Arbusto) prender_vecinos(cx, cy);
                rt().destroy(*this);
                break;
            }
            case Aspecto::Rayo:
                chispa(r, *this);
                // Keeps its full speed, where tocar_muro passes 0.7.
                rebotar(*this, r, 1);
                break;
            default:
                rt().destroy(*this);
                break;
        }
    }
    rt().destroy(r);
}

// Bombs are asked about first, since they must end on a wall while a blast passes it.
void AtaqueEnemigo::tocar_muro(Blanco& b) {
    if (es_bomba()) {
        rt().destroy(*this);
        return;
    }
    if (es_explosion()) return;
    chispa(b, *this);
    play_FX(S_Golpe);
    if (look() == Aspecto::Rayo)
        rebotar(*this, b, 0.7);
    else
        rt().destroy(*this);
}

void AtaqueEnemigo::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("poder", poder);
    v.field("tipo", tipo);
    v.field("a", a);
    v.field("arriba", arriba);
    v.field("oki", oki);
    v.field("returned", returned);
}

// Creation has already run on_create, with its sound, when these fields are set. The sprite has to
// be in place before the first contact asks for the look.
AtaqueEnemigo& disparo_enemigo(double x, double y, double direction, double speed, int sprite,
                               int vuelo, double poder) {
    AtaqueEnemigo& s = engine::rt().create<AtaqueEnemigo>(x, y);
    s.direction = direction;
    s.speed = speed;
    s.sprite_index = sprite;
    s.alarm[AtaqueEnemigo::kFullFlight] = vuelo;
    s.tipo = "n";
    s.poder = poder;
    return s;
}

// Call it after creation, because on_create clears oki. The fade starts after 2 frames, but kGone
// ends the blast at 5, long before the fade would finish.
void preparar_explosion(AtaqueEnemigo& blast, double poder, const char* mascara) {
    blast.visible = false;
    blast.mask_index = engine::rt().sprites().number_of(mascara);
    blast.alarm[AtaqueEnemigo::kFullFlight] = 2;
    blast.poder = poder;
    blast.tipo = "inde";
    blast.oki = 1;
    blast.alarm[AtaqueEnemigo::kGone] = 5;
}

AtaqueEnemigo& explosion_enemiga(double x, double y, double poder) {
    AtaqueEnemigo& b = engine::rt().create<AtaqueEnemigo>(x, y);
    preparar_explosion(b, poder, "sp_mask_xpl_xl");
    return b;
}

// Uses the large mask directly, not the smaller one that mascara_explosion gives this kind's
// bombs. Being AtaqueEnemigo2, it leaves breakables and burnable obstacles whole.
AtaqueEnemigo2& explosion_flor_bomba(double x, double y) {
    AtaqueEnemigo2& b = engine::rt().create<AtaqueEnemigo2>(x, y);
    preparar_explosion(b, 5, "sp_mask_xpl_xl");
    return b;
}

}  // namespace game
