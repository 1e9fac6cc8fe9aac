// Where the program's shipped data lives and which language the system asks for.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/files.hpp"
#include "engine/platform/identity.hpp"

namespace engine {

// The folders where the program's `data/` and `Lang/` may be, in the order they are tried: the
// executable's own folder, then `<exe folder>/../share/<identity.data_folder>/` (the installed
// layout), then identity.source_tree when one is given (only tests give one). A data folder that
// is not one plain name leaves the installed place out; no executable folder leaves both out.
std::vector<std::filesystem::path> data_places(const std::filesystem::path& exe_folder,
                                               const AppIdentity& identity);

// The first of those places holding a `data/` folder; empty when none does.
std::filesystem::path find_data_root(const std::filesystem::path& exe_folder,
                                     const AppIdentity& identity);

// The same for the running executable (its folder read from /proc/self/exe).
std::vector<std::filesystem::path> game_data_places(const AppIdentity& identity);
std::filesystem::path game_data_root(const AppIdentity& identity);

// The same for the running runtime's identity. With no runtime running only `data/` beside
// the executable is looked for, and the answer is empty without it.
std::filesystem::path game_data_root();

// The bytes of a shipped file (data tables, language files), or why there are none: only a
// regular file of at most `cap` bytes is read, and a pipe in its place never makes this wait.
// Links are followed, since an installed game may link its data from elsewhere.
ReadResult read_data_file(const std::filesystem::path& path, std::size_t cap);

// Whether `path` is a regular file (links followed) of at most `cap` bytes, asked without
// opening it, for the files read a line at a time from a stream.
bool is_readable_data_file(const std::filesystem::path& path, std::size_t cap);

// The language of the first non-empty of LC_ALL, LC_MESSAGES and LANG: "es_ES.UTF-8" gives
// "es". "C", "POSIX" and nothing at all give "en".
std::string system_language();

// The language part of one locale name, by the same rule.
std::string language_of_locale(std::string_view locale_name);

}  // namespace engine
