// What each of the game's 620 chests holds, and the routine that gives it. The contents are a
// table compiled into the game (chest_contents.cpp), written as the lists a designer keeps: one
// row per kind and value with the chests that hold it, and one row per special chest with the
// steps it runs in order. Every chest 0..619 stands in exactly one row.
#pragma once

namespace game {

class Cofre;

inline constexpr int kCofreCount = 620;

// What a chest holds, as its row says.
enum class Contenido {
    Gemas,          // monedas_sumar(valor)
    Objeto,         // objetos_sumar(valor)
    Medallon,       // medallon_sumar
    Llave,          // nueva_llave
    MejoraMP,       // mejora_mp
    MejoraHP,       // mejora_hp
    SuperMejora,    // super_mejora
    CapacidadRoja,  // mejora_pr
    Onirico,        // onirico_anadir
    Parche,         // patch_anadir
    Pagina,         // chapter_sumar(valor)
    Especial,       // the chest's own steps
};

struct ContenidoCofre {
    Contenido clase = Contenido::Especial;
    double valor = 0;
};

// The row of chest n; chests outside 0..619 read as special rows with no steps.
ContenidoCofre contenido_cofre(int n);

// Run by the opening chest: freezes the world, sets `_sub_` to 0 and gives chest n's content,
// leaving the grant fields in the chest.
void cofre_ex(Cofre& chest, int n);

// Whether chest n holds a dungeon key: one list for the contents and for the level data's lint.
bool is_key_chest(int n);

}  // namespace game
