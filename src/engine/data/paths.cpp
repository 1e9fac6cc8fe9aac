// Data and language look-ups. The executable's own folder comes from /proc/self/exe so that
// the game finds its data wherever it is started from.
#include "engine/data/paths.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "engine/core/runtime.hpp"

namespace engine {

namespace fs = std::filesystem;

// Lists the candidate folders in order and takes the first one that holds `data`, for a given
// executable folder or for the running program's own, which is looked up again on each call. While
// a Runtime is current, the root it reports is used and no search is made here. Shipped files are
// opened here and handed to read_open_file as a descriptor, and the system language is cut out of
// the first locale variable that is set.
std::vector<fs::path> data_places(const fs::path& exe_folder, const AppIdentity& identity) {
    std::vector<fs::path> places;
    if (!exe_folder.empty()) {
        places.push_back(exe_folder);
        if (is_plain_folder_name(identity.data_folder))
            places.push_back(
                (exe_folder / ".." / "share" / identity.data_folder).lexically_normal());
    }
    if (!identity.source_tree.empty()) places.push_back(identity.source_tree);
    return places;
}

fs::path find_data_root(const fs::path& exe_folder, const AppIdentity& identity) {
    // With an error code, is_directory answers false for a missing or unreadable place instead of
    // throwing, so the search goes on.
    std::error_code ec;
    for (const fs::path& place : data_places(exe_folder, identity))
        if (fs::is_directory(place / "data", ec)) return place;
    return {};
}

namespace {

fs::path exe_folder() {
    std::error_code ec;
    // A failed read ends in an empty path, which data_places takes as leaving out both places
    // built on the executable.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

}  // namespace

std::vector<fs::path> game_data_places(const AppIdentity& identity) {
    return data_places(exe_folder(), identity);
}

fs::path game_data_root(const AppIdentity& identity) {
    return find_data_root(exe_folder(), identity);
}

fs::path game_data_root() {
    const Runtime* running = Runtime::current();
    return running ? running->data_root() : game_data_root(AppIdentity{});
}

ReadResult read_data_file(const fs::path& path, std::size_t cap) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {std::nullopt, errno == ENOENT ? ReadError::Missing : ReadError::Failed};
    ReadResult result = read_open_file(fd, cap);
    ::close(fd);
    return result;
}

bool is_readable_data_file(const fs::path& path, std::size_t cap) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0 &&
           std::size_t(info.st_size) <= cap;
}

std::string language_of_locale(std::string_view name) {
    // With no separator the whole name is kept. "pt_BR.UTF-8" is cut to "pt", and "C.UTF-8" to
    // "c", which then counts as "en".
    const auto end = name.find_first_of("_.@");
    std::string language(name.substr(0, end));
    for (char& c : language) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (language.empty() || language == "c" || language == "posix") return "en";
    return language;
}

std::string system_language() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return language_of_locale(value);
    }
    return "en";
}

}  // namespace engine
