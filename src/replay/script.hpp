// Replay scripts: one timed event a line, "FRAME down KEY", "FRAME up KEY", "FRAME press KEY"
// (down at FRAME, up at FRAME + 1) or "FRAME hurt N" (N hit points of damage to the player, a
// testing aid that lets a replay reach her death in any room), "FRAME set NAME VALUE" or
// "FRAME set NAME INDEX VALUE" (a number global, or one cell of a table of numbers, set just
// before that frame, to put the game in a state a room reads), "FRAME walk X Y" (from that frame
// the arrow keys take her to (X, Y) of her room the shortest way over free cells, as a player
// would walk it; the walk ends there, when she is stopped or when the room changes), "FRAME room
// NAME" (a new game's state, going to that room by name or number as --room does) or "FRAME
// save" (what a save point does before its screen: her spot and facing into global.X, global.Y
// and global.chara_dir, control taken, the save screen MenuGuardado made); "#" starts a comment.
// Pads and focus, as a backend reports them: "FRAME pad N connect NAME" (pad slot N, 0..7, is
// plugged in, described by the rest of the line), "FRAME pad N lose", "FRAME pad N down B",
// "FRAME pad N up B", "FRAME pad N press B" (down at FRAME, up at FRAME + 1), "FRAME pad N axis A
// V" (A at V, -1..1), with buttons and axes by their names or numbers (pad_controls.hpp), and
// "FRAME focus lost|gained" (another window takes the keyboard, or gives it back).
// "FRAME touch P down X Y" puts touch point P (0 to 4) down, or moves it while down, at (X, Y)
// in game pixels, the view's and the overlay's own (not the window's, so a script means the same
// at any window size); "FRAME touch P up" lifts it where it last was.
// Action words, key names and pad controls are read in any case ("Press", "ENTER", "F1", "DpUp").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace replay {

struct ScriptEvent {
    enum class Type { KeyDown, KeyUp, Hurt, Set, Walk, Room, Save, Pad, Focus, TouchDown, TouchUp };
    enum class PadAction { Connect, Lose, Down, Up, Axis };
    long frame = 0;
    Type type = Type::KeyDown;
    int key = 0;          // key events
    double amount = 0;    // hurt: the hit points, more than 0; set: the value
    std::string name;     // set: the global; room: the room, by name or number
    double index = -1;    // set: the table cell, -1 for a plain number
    double x = 0, y = 0;  // walk: the point; touch down: where, in game pixels
    int point = 0;        // touch: the touch point, 0 to 4
    // pad: the slot, what happens to it, the button or axis and the axis's value; connect takes
    // the description from `name`
    int pad = 0;
    PadAction pad_action = PadAction::Connect;
    int control = 0;
    double value = 0;
    bool focused = true;  // focus: gained
};

// The last frame a script may name: a press's key-up one frame later still fits an int, so no
// reader of the events can overflow on it.
inline constexpr long kLastScriptFrame = 2'147'483'646;

// The events sorted by frame (events of one frame keep the script's order), or nullopt with
// `error` naming the bad line.
// A frame number written in full: a whole number from 1 on; nothing else.
std::optional<long> parse_frame(std::string_view text);

std::optional<std::vector<ScriptEvent>> parse_script(std::string_view text, std::string& error);

// The key names a script may use, in any case.
int script_key(std::string_view name);  // -1 when not one of them

}  // namespace replay
