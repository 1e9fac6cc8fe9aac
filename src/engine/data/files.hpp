// The save area: one folder that holds every file the game writes. Paths given here are
// relative to it, and any path that would reach outside it is refused, so nothing outside the
// area is ever written or deleted. The folder is opened once and every path is walked from that
// handle one part at a time without following links, so a folder swapped for a link while a
// write is under way cannot send it elsewhere. Every write goes to a temporary file that is
// flushed to disk and then renamed over the target, and the folder is synced after the rename,
// so a crash or a power cut leaves either the old file or the new one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Read caps by kind of file. A file over its cap is refused whole rather than read in part.
inline constexpr std::size_t kSmallFileCap = 64 * 1024;        // settings, maps, markers
inline constexpr std::size_t kSaveFileCap = 16 * 1024 * 1024;  // anything else in the area
inline constexpr std::size_t kDataFileCap = 64 * 1024 * 1024;  // shipped data tables
inline constexpr std::size_t kLanguageFileCap = 8 * 1024 * 1024;

// Why a read gave nothing. Only regular files are ever read: a folder, a link, a pipe or a
// device in a file's place is NotAFile, and opening one never waits.
enum class ReadError { None, Missing, NotAFile, TooLarge, Failed };
const char* describe(ReadError error);

// What stands at a path, links not followed.
enum class EntryKind { None, File, Folder, Link, Other };

// The result of a read: the bytes, or why there are none.
struct ReadResult {
    std::optional<std::string> bytes;
    ReadError error = ReadError::None;
};

// The bytes of an open file when it is a regular file of at most `cap` bytes (also when it
// grows while it is read), or why there are none.
ReadResult read_open_file(int fd, std::size_t cap);

// `text` split into lines on "\n", a "\r" before it dropped; no empty last line for a final
// "\n". At most `max_lines` lines are split off; the rest of the text is not looked at.
std::vector<std::string> split_lines(std::string_view text, std::size_t max_lines = SIZE_MAX);

class SaveArea {
  public:
    // Creates `root` when missing. If it cannot be created or written, one message goes to
    // stderr, usable() turns false and every later write fails quietly (reads still try). An
    // empty `root` names no folder: the area is unusable and reads fail as well, so that nothing
    // lands in whatever folder the program was started from.
    explicit SaveArea(std::filesystem::path root);
    ~SaveArea();
    SaveArea(const SaveArea&) = delete;
    SaveArea& operator=(const SaveArea&) = delete;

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
    bool exists(const std::filesystem::path& rel) const;  // a regular file
    EntryKind entry(const std::filesystem::path& rel) const;
    bool remove(const std::filesystem::path& rel);      // a file; false when there was none
    bool remove_dir(const std::filesystem::path& rel);  // with its contents; never the root
    bool copy(const std::filesystem::path& from, const std::filesystem::path& to);
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to);

    // Nothing when the file is missing, not a regular file, or longer than `cap` bytes.
    std::optional<std::string> read_file(const std::filesystem::path& rel,
                                         std::size_t cap = kSaveFileCap) const;
    ReadResult read(const std::filesystem::path& rel, std::size_t cap = kSaveFileCap) const;
    // Atomic; creates missing parent folders. On failure the old file is left whole.
    bool write_file(const std::filesystem::path& rel, std::string_view bytes);

    // Lines split on "\n", a "\r" before it dropped; no empty last line for a final "\n".
    // At most `max_lines` lines are split off; the rest of the file is not looked at.
    std::optional<std::vector<std::string>> read_lines(const std::filesystem::path& rel,
                                                       std::size_t cap = kSaveFileCap,
                                                       std::size_t max_lines = SIZE_MAX) const;
    // Each line ends with "\n".
    bool write_lines(const std::filesystem::path& rel, const std::vector<std::string>& lines);

    // Names in a folder (files and folders), sorted; empty when it is missing. Temporary files
    // of writes in progress are left out.
    std::vector<std::string> list(const std::filesystem::path& rel_dir = {}) const;

    // Deletes the temporary files that writes cut short by a crash left behind, anywhere in the
    // area; the number deleted. Called once at start-up, before anything is read.
    int remove_stale_temporaries();

    // For tests: called just before each rename, a write's (after its temporary file is written
    // and synced) and rename()'s own. Returning false abandons it as if it had failed there.
    void set_before_rename(std::function<bool()> hook) { before_rename_ = std::move(hook); }

  private:
    struct Place;
    std::optional<std::filesystem::path> inside(const std::filesystem::path& rel) const;
    std::optional<Place> place(const std::filesystem::path& rel, bool make_parents) const;
    int open_folder(const std::filesystem::path& rel, bool create) const;

    std::filesystem::path root_;
    int root_fd_ = -1;
    std::filesystem::path canonical_root_;
    std::string problem_;
    std::function<bool()> before_rename_;
};

}  // namespace engine
