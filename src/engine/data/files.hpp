// The save area: one folder that holds every file the game writes. Paths given here are
// relative to it, and any path that would reach outside it is refused, so nothing outside the
// area is ever written or deleted. Every write goes to a temporary file that is flushed to disk
// and then renamed over the target, so a crash leaves either the old file or the new one.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SaveArea {
  public:
    // Creates `root` when missing. If it cannot be created or written, one message goes to
    // stderr, usable() turns false and every later write fails quietly (reads still try). An
    // empty `root` names no folder: the area is unusable and reads fail as well, so that nothing
    // lands in whatever folder the program was started from.
    explicit SaveArea(std::filesystem::path root);

    // $XDG_DATA_HOME/<folder>/ when that is set and absolute, else ~/.local/share/<folder>/
    // (the folder SDL_GetPrefPath("", folder) gives). Empty when `folder` is not one plain
    // folder name, so that a missing name never makes the base folder itself the save area.
    static std::filesystem::path default_root(std::string_view folder);

    bool usable() const { return problem_.empty(); }
    const std::string& problem() const { return problem_; }
    const std::filesystem::path& root() const { return root_; }

    // The full path of `rel`, or an empty path when `rel` is absolute, climbs with "..", or
    // leads out through a symbolic link. An empty `rel` is the root itself.
    std::filesystem::path resolve(const std::filesystem::path& rel) const;

    bool make_dir(const std::filesystem::path& rel);  // with any missing parents
    bool dir_exists(const std::filesystem::path& rel) const;
    bool exists(const std::filesystem::path& rel) const;  // a file, not a folder
    bool remove(const std::filesystem::path& rel);        // a file; false when there was none
    bool remove_dir(const std::filesystem::path& rel);    // with its contents; never the root
    bool copy(const std::filesystem::path& from, const std::filesystem::path& to);
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to);

    std::optional<std::string> read_file(const std::filesystem::path& rel) const;
    // Atomic; creates missing parent folders. On failure the old file is left whole.
    bool write_file(const std::filesystem::path& rel, std::string_view bytes);

    // Lines split on "\n", a "\r" before it dropped; no empty last line for a final "\n".
    std::optional<std::vector<std::string>> read_lines(const std::filesystem::path& rel) const;
    // Each line ends with "\n".
    bool write_lines(const std::filesystem::path& rel, const std::vector<std::string>& lines);

    // Names in a folder (files and folders), sorted; empty when it is missing. Temporary files
    // of writes in progress are left out.
    std::vector<std::string> list(const std::filesystem::path& rel_dir = {}) const;

    // For tests: called after the temporary file is written and synced, just before the rename.
    // Returning false abandons the write as if it had failed there.
    void set_before_rename(std::function<bool()> hook) { before_rename_ = std::move(hook); }

  private:
    std::optional<std::filesystem::path> inside(const std::filesystem::path& rel) const;
    std::optional<std::filesystem::path> writable(const std::filesystem::path& rel) const;
    bool write_temp_then_rename(const std::filesystem::path& target, std::string_view bytes);

    std::filesystem::path root_;
    std::filesystem::path canonical_root_;
    std::string problem_;
    std::function<bool()> before_rename_;
};

}  // namespace engine
