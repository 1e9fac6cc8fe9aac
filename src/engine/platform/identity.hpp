// Who the running program is to the desktop and the file system. The engine names no program of
// its own: every name comes from here, set once by the program that builds the runtime. An empty
// title or id leaves SDL its own; a folder name that is not plain leaves that folder out (no
// save area, no installed data).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct AppIdentity {
    std::string title;        // the window's title and the name SDL gives the program
    std::string app_id;       // the desktop's id for the window: X11 class, Wayland app id
    std::string save_folder;  // the save area: $XDG_DATA_HOME/<save_folder>/
    std::string data_folder;  // installed data: <prefix>/share/<data_folder>/
    // The data's last resort, for tests only: the tree the program was built from. The game and
    // its tools leave it empty, so that an installed copy never reads the build machine's files.
    std::filesystem::path source_tree;
};

// One plain folder name: not empty, not "." or "..", no separator and no NUL. A folder name that
// fails this would put files beside the folder meant, or in the base folder itself.
bool is_plain_folder_name(std::string_view name);

}  // namespace engine
