// Replay scripts: one timed key event a line, "FRAME down KEY", "FRAME up KEY" or
// "FRAME press KEY" (down at FRAME, up at FRAME + 1); "#" starts a comment.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace replay {

struct ScriptEvent {
    long frame = 0;
    int key = 0;
    bool down = true;
};

// The events sorted by frame (events of one frame keep the script's order), or nullopt with
// `error` naming the bad line.
std::optional<std::vector<ScriptEvent>> parse_script(std::string_view text, std::string& error);

// The key names a script may use.
int script_key(std::string_view name);  // -1 when not one of them

}  // namespace replay
