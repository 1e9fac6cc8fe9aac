// What each of the game's 620 chests holds, and the routine that gives it.
#pragma once

namespace game {

class Cofre;

// Run by the opening chest: freezes the world, sets `_sub_` to 0 and gives chest n's content,
// leaving the grant fields in the chest.
void cofre_ex(Cofre& chest, int n);

// Whether chest n holds a dungeon key: one list for the contents and for the level data's lint.
bool is_key_chest(int n);

}  // namespace game
