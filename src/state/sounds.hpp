// Every sound and music track by the name it has in data/sound/sounds.json, so that code says
// play_FX(S_Aceptar) and never a bare number. The list is written once, here; a test checks it
// against the sound table, so a renumbered or renamed sound fails there rather than playing the
// wrong thing.
#pragma once

#include <array>
#include <string_view>

namespace game {

// clang-format off
#define ORVANE_SOUNDS(X) \
    X(S_Boom, 1) /* explosion puff (rate-limited) */ \
    X(S_Dano, 2) /* a spell hits a guarded or resisting monster (rate-limited) */ \
    X(S_Arbusto, 3) /* a bush or grass is cut (rate-limited) */ \
    X(S_Golpe, 6) /* a spell strikes something: wall, switch, statue (rate-limite */ \
    X(S_Cofre, 7) /* a chest lid opens or closes */ \
    X(S_Corazon, 8) /* a heart is picked up */ \
    X(S_Ventana, 9) /* a question box, shop or menu window opens */ \
    X(S_Gema, 10) /* gems picked up; a purchase paid */ \
    X(S_Magia, 11) /* magic refilled; a hole starts filling */ \
    X(S_Herida, 12) /* Dadad is hurt */ \
    X(S_Caida, 13) /* Dadad falls into a hole */ \
    X(S_Objeto, 14) /* an item is found or handed over */ \
    X(S_Click, 15) /* menu and choice cursor click (restarts, never overlaps) */ \
    X(S_Aceptar, 16) /* accept: a choice confirmed, a bubble or notice closed */ \
    X(S_Orbe, 17) /* a spell orb set in a slot; a torch lit; a potion taken */ \
    X(S_Guardado, 19) /* the game has been saved */ \
    X(S_Contador, 20) /* the gem counter rolls */ \
    X(S_Barrera, 21) /* a barrier dissolves; a puzzle is solved */ \
    X(S_Tecla, 22) /* typewriter tick of a dialogue bubble */ \
    X(S_Error, 24) /* refused: no spell here, item cannot be used; the timer bites */ \
    X(S_Tapar, 25) /* a hole is filled with earth */ \
    X(S_Empujar, 26) /* a rock is pushed one tile */ \
    X(S_Cura, 27) /* healing (restarts, never overlaps) */ \
    X(M_Discover, 29) /* discovery jingle of a special chest (the music pauses for it */ \
    X(S_Interruptor, 32) /* a switch flips; a panel turns; a statue stirs */ \
    X(S_Portal, 44) /* Dadad steps into a portal */ \
    X(S_Transporte, 45) /* a teleport pad carries Dadad away */ \
    X(S_Llegada, 46) /* the transport effect sets Dadad down */ \
    X(S_PuertaCierra, 47) /* a door shuts behind Dadad */ \
    X(S_PuertaAbre, 48) /* a door creaks open */ \
    X(S_LuzOdio, 51) /* the light of Hate swells at the marker */ \
    X(S_Menu, 52) /* the item menu slides in or out */ \
    X(S_Aviso, 54) /* a notice box appears */ \
    X(S_Venta, 64) /* something is sold for gems */ \
    X(S_Vela, 65) /* a candle or witch light flares up */ \
    X(S_Atrapar, 68) /* a witch seizes Dadad */ \
    X(S_Salto, 69) /* a hop */ \
    X(S_Despertar, 78) /* a treasure guardian wakes with a rumble */ \
    X(S_Estatua, 80) /* lightning wakes a thunder statue */ \
    X(S_Aura, 81) /* the suit's aura warns of a monster */ \
    X(S_Transformar, 84) /* Hate transforms and devours */ \
    X(S_Tormenta, 85) /* a storm of sparks */ \
    X(S_Miau, 86) /* a cat meows */ \
    X(S_DescuentoFuera, 87) /* the suit's spell discount is lost (HP below three quarters) */ \
    X(S_DescuentoVuelve, 88) /* the suit's spell discount returns */ \
    X(S_Cancelar, 89) /* cancel in a question box or shop */ \
    X(S_Pagina, 91) /* a dialogue page turns */ \
    X(S_PocaVida, 93) /* low hit points warning beep */ \
    X(M_Colinas, 0) /* overworld: hills, delta, cape, abyss */ \
    X(M_Derrota, 18) /* Dadad has fallen: the game-over screen */ \
    X(M_Casita, 23) /* witch houses, the oracle's house, the island */ \
    X(M_Emboscada, 28) /* monsters spring an ambush; a guardian fight */ \
    X(M_Pradera, 30) /* lake Modoke and the meadow */ \
    X(M_Heroe, 31) /* the spirit of the hero appears */ \
    X(M_Hogar, 33) /* Dadad's house and the town of Otedo */ \
    X(M_Ciudad, 34) /* the city, Orvane's library, castle B, the museum */ \
    X(M_Gruta, 35) /* caves: Anil grotto, the volcano, the underground of souls */ \
    X(M_Onirico, 36) /* mysterious places, the dream world and its pillar, the secre */ \
    X(M_Nieve, 37) /* the snowfields and the celestial peak */ \
    X(M_Anillo, 38) /* the ring of pictures turns */ \
    X(M_Jefe, 39) /* boss fights */ \
    X(M_Pelea, 40) /* a fight set by a story scene */ \
    X(M_CastilloPina, 42) /* Pina castle */ \
    X(M_Valor, 43) /* the dungeon of courage */ \
    X(M_Arboleda, 49) /* the blue lands (place 13) and the grove */ \
    X(M_Mazmorra1, 50) /* level 1: the warehouse */ \
    X(M_Tension, 55) /* a tense story scene */ \
    X(M_BrujaRoja, 56) /* the red witch's house and her scenes */ \
    X(M_Ascenso, 57) /* a witch rises into the sky (played once) */ \
    X(M_Mazmorra2, 58) /* level 2: the basement of castle B */ \
    X(M_Mazmorra3, 59) /* level 3: the cave of punishment */ \
    X(M_Mazmorra4, 60) /* level 4: the fairy forest */ \
    X(M_Mazmorra5, 61) /* level 5: the emerging tower */ \
    X(M_Mazmorra6, 62) /* level 6: the dunes */ \
    X(M_Mazmorra7, 63) /* level 7: the infernal grotto */ \
    X(M_Mazmorra8, 66) /* level 8: the castle of the deity */ \
    X(M_BrujaAzul, 67) /* the fight with the blue witch */ \
    X(M_Odio, 70) /* the theme of Hate */ \
    X(M_Cripta, 71) /* the crypt of Hate */ \
    X(M_Centella, 72) /* Hate's sparks: looped by its spark effect, once by the lesse */ \
    X(M_Revelacion, 73) /* a story scene of revelation */ \
    X(M_Creditos, 74) /* the credits (played once) */ \
    X(M_Final, 75) /* the ending (played once) */ \
    X(M_Eriol, 76) /* the lands of Eriol */ \
    X(M_Ruinas, 77) /* the ruins in the desert */ \
    X(M_Mansion, 82) /* the bug mansion */ \
    X(M_Sastre, 83) /* the tailor's shop */ \
    X(M_JefeFinal, 90) /* the last guardian's fight */

// clang-format on

#define ORVANE_SOUND_CONSTANT(name, number) inline constexpr int name = number;
ORVANE_SOUNDS(ORVANE_SOUND_CONSTANT)
#undef ORVANE_SOUND_CONSTANT

struct SoundName {
    std::string_view name;
    int number;
};

#define ORVANE_SOUND_ROW(name, number) SoundName{#name, number},
inline constexpr std::array kSoundNames = {ORVANE_SOUNDS(ORVANE_SOUND_ROW)};
#undef ORVANE_SOUND_ROW

}  // namespace game
