/*
 * Judges a folder name by its text alone, without consulting the disk.
 */
#include "engine/platform/identity.hpp"

namespace engine {

bool is_plain_folder_name(std::string_view name) {
    // The explicit length 2 keeps the NUL in the searched set.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

}  // namespace engine
