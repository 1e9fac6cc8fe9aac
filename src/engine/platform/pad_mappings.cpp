// The pad mappings file's place, apart from the SDL backend, whose X11 headers clash with the
// save area's.
#include "engine/platform/pad_mappings.hpp"

#include "engine/data/files.hpp"

namespace engine {

std::filesystem::path pad_mappings_file(const AppIdentity& identity) {
    const std::filesystem::path area = SaveArea::default_root(identity.save_folder);
    return area.empty() ? area : area / "gamepad" / "mappings.txt";
}

}  // namespace engine
