// The save area's file operations. Everything below the root goes through POSIX calls relative
// to folder handles (openat, renameat, unlinkat ...) with links never followed, because a path
// checked once and opened later can be changed in between; fsync has no portable C++ spelling
// either. No filesystem error ever escapes as an exception.
#include "engine/data/files.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <utility>

#include "engine/platform/identity.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Reads, writes, lists and removes files below one root folder that is held open as a descriptor.
// An operation splits its relative path into parts, walks the folders with open_folder, and
// through place gets a handle on the last folder plus a leaf name for the final system call.
// Writes fill a temporary file beside the target, sync it and rename it over the target. This
// prefix marks those temporaries, so that list can hide them and remove_stale_temporaries can
// delete the ones left behind.
constexpr std::string_view kTempPrefix = ".~tmp-";
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// Deeper than any folder the game makes; bounds the walks over folders someone else filled.
constexpr int kMaxDepth = 16;

// Owns one descriptor, with -1 as the empty state. Declaring the moves removes the copies, so two
// objects cannot close the same number; release() hands the duty of closing to the caller.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            close();
            fd_ = other.release();
        }
        return *this;
    }
    ~FileDescriptor() { close(); }
    bool valid() const { return fd_ >= 0; }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    bool close() {
        if (fd_ < 0) return true;
        const bool ok = ::close(fd_) == 0;
        // Cleared even when ::close reports an error: the number may soon belong to another open
        // file, and the destructor must not close that one.
        fd_ = -1;
        return ok;
    }

  private:
    int fd_;
};

// A write may take fewer bytes than it was offered, so the view shrinks by what was taken and the
// rest is tried again. A return of 0 counts as failure, which keeps the loop from spinning.
bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

// The process id keeps processes apart and the counter keeps calls within one apart: for "a.txt"
// in process 812 the first name is ".~tmp-a.txt-812-0". The callers open it with O_EXCL, so a name
// already taken is an error, not an overwrite.
std::string temp_name_for(std::string_view leaf) {
    static std::atomic<unsigned> counter{0};
    std::string name(kTempPrefix);
    name += leaf;
    name += '-' + std::to_string(::getpid()) + '-' + std::to_string(counter++);
    return name;
}

// The parts of a relative path, "." dropped; nullopt when it is absolute or climbs with "..".
std::optional<std::vector<std::string>> parts_of(const fs::path& rel) {
    if (rel.has_root_path()) return std::nullopt;
    std::vector<std::string> parts;
    for (const auto& part : rel) {
        const std::string s = part.string();
        if (s == "..") return std::nullopt;
        // A trailing separator shows up as an empty last part, so "a/./b/" becomes "a", "b".
        if (s.empty() || s == ".") continue;
        parts.push_back(s);
    }
    return parts;
}

EntryKind kind_of(const struct stat& info) {
    if (S_ISREG(info.st_mode)) return EntryKind::File;
    if (S_ISDIR(info.st_mode)) return EntryKind::Folder;
    if (S_ISLNK(info.st_mode)) return EntryKind::Link;
    return EntryKind::Other;
}

// Reports a link as a link, not as what it points to. None stands for any failure to look, not
// just for a missing entry.
EntryKind kind_at(int dir, const std::string& leaf) {
    struct stat info {};
    if (::fstatat(dir, leaf.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return EntryKind::None;
    return kind_of(info);
}

// Calls `visit(folder, name, kind)` for each entry of the open folder `dir`.
template <class Visit>
void for_each_entry(int dir, Visit visit) {
    // closedir closes the descriptor its stream was given, so the stream gets one of its own and
    // the caller's `dir` stays open with its read position unmoved.
    const int copy = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (copy < 0) return;
    DIR* stream = ::fdopendir(copy);
    if (!stream) {
        ::close(copy);
        return;
    }
    // All names are gathered before the first visit, because visitors unlink entries and a folder
    // changed while readdir walks it may or may not return the affected ones.
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(stream)) {
        const std::string_view name = e->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(stream);
    for (const auto& name : names) visit(dir, name, kind_at(dir, name));
}

// Empties the folder but leaves the folder itself to the caller. Each `&& ok` stands after the
// call, so one failure is remembered while the remaining entries are still removed. A link is
// unlinked, never entered.
bool clear_folder(int dir, int depth) {
    if (depth > kMaxDepth) return false;
    bool ok = true;
    for_each_entry(dir, [&](int d, const std::string& name, EntryKind kind) {
        if (kind == EntryKind::Folder) {
            FileDescriptor sub(::openat(d, name.c_str(), kFolderFlags));
            ok = sub.valid() && clear_folder(sub.get(), depth + 1) && ok;
            ok = ::unlinkat(d, name.c_str(), AT_REMOVEDIR) == 0 && ok;
        } else {
            ok = ::unlinkat(d, name.c_str(), 0) == 0 && ok;
        }
    });
    return ok;
}

// Counts the files it really removed. A folder whose name has the prefix is searched like any
// other but not deleted, and one that cannot be opened or lies too deep is skipped.
int remove_temporaries(int dir, int depth) {
    if (depth > kMaxDepth) return 0;
    int removed = 0;
    for_each_entry(dir, [&](int d, const std::string& name, EntryKind kind) {
        if (name.starts_with(kTempPrefix) && kind != EntryKind::Folder) {
            removed += ::unlinkat(d, name.c_str(), 0) == 0;
        } else if (kind == EntryKind::Folder) {
            FileDescriptor sub(::openat(d, name.c_str(), kFolderFlags));
            if (sub.valid()) removed += remove_temporaries(sub.get(), depth + 1);
        }
    });
    return removed;
}

// Compares whole components, so "/data/save2" is not within "/data/save", as a plain string prefix
// test would have it.
bool is_within(const fs::path& path, const fs::path& root) {
    auto [root_end, path_it] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    // A trailing separator in root shows up as one empty last component.
    return root_end == root.end() || (std::next(root_end) == root.end() && root_end->empty());
}

// Returns the reason writing fails, or an empty string when it works. It creates a real file
// because permission bits alone would not show, for instance, a read-only mount.
std::string probe_writing(const fs::path& root) {
    std::error_code ec;
    fs::create_directories(root, ec);
    if (!fs::is_directory(root, ec)) {
        return ec ? ec.message() : std::string("it is not a folder");
    }
    const fs::path probe = root / temp_name_for("probe");
    FileDescriptor fd(::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!fd.valid()) return std::strerror(errno);
    fd.close();
    ::unlink(probe.c_str());
    return {};
}

}  // namespace

const char* describe(ReadError error) {
    switch (error) {
        case ReadError::None:
            return "read";
        case ReadError::Missing:
            return "missing";
        case ReadError::NotAFile:
            return "not a regular file";
        case ReadError::TooLarge:
            return "too large";
        case ReadError::Failed:
            return "unreadable";
    }
    return "unreadable";
}

// The open folder that holds a path's last part, and that part ("" for the root itself).
struct SaveArea::Place {
    FileDescriptor dir;
    std::string leaf;
};

SaveArea::SaveArea(fs::path root) {
    // default_root answers an unsuitable folder name with an empty path, which ends up here.
    if (root.empty()) {
        problem_ = "no usable save folder is named; nothing will be saved";
        std::cerr << problem_ << '\n';
        return;
    }
    std::error_code ec;
    root_ = fs::absolute(root, ec).lexically_normal();
    if (ec) root_ = root.lexically_normal();
    // "/data/save/" has an empty file name and becomes "/data/save"; a bare "/" has no relative
    // part and is left alone.
    if (!root_.has_filename() && root_.has_relative_path()) root_ = root_.parent_path();
    problem_ = probe_writing(root_);
    canonical_root_ = fs::weakly_canonical(root_, ec);
    if (ec) canonical_root_ = root_;
    // The root itself may be a link (a player's data folder moved elsewhere); nothing below it.
    root_fd_ = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (problem_.empty() && root_fd_ < 0) problem_ = std::strerror(errno);
    if (!problem_.empty()) {
        problem_ = "save folder " + root_.string() + " cannot be used (" + problem_ +
                   "); nothing will be saved";
        std::cerr << problem_ << '\n';
    }
}

SaveArea::~SaveArea() {
    if (root_fd_ >= 0) ::close(root_fd_);
}

// Tries XDG_DATA_HOME if it is absolute, then HOME, then the password database's home folder, and
// last the temporary folder. With HOME=/home/u the result is /home/u/.local/share/, the folder
// name and a closing separator.
fs::path SaveArea::default_root(std::string_view folder) {
    if (!is_plain_folder_name(folder)) return {};
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / folder / "";
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* pw = ::getpwuid(::getuid());
        home = pw ? pw->pw_dir : nullptr;
    }
    const fs::path base = home && *home ? fs::path(home) : fs::temp_directory_path();
    return base / ".local" / "share" / folder / "";
}

std::optional<fs::path> SaveArea::inside(const fs::path& rel) const {
    if (root_.empty() || rel.has_root_path()) return std::nullopt;
    for (const auto& part : rel) {
        if (part == "..") return std::nullopt;
    }
    // The full path is resolved through whatever links exist and must still lie under the resolved
    // root; parts that do not exist yet are accepted. The caller gets the unresolved form.
    fs::path full = (root_ / rel).lexically_normal();
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(full, ec);
    if (ec || !is_within(real, canonical_root_)) return std::nullopt;
    return full;
}

fs::path SaveArea::resolve(const fs::path& rel) const { return inside(rel).value_or(fs::path()); }

// The folder `rel` as a handle, every part walked without following links; -1 when a part is
// missing (and `create` is off or the making fails), is a link or is no folder.
int SaveArea::open_folder(const fs::path& rel, bool create) const {
    const auto parts = parts_of(rel);
    if (root_fd_ < 0 || !parts) return -1;
    // Opening "." gives a separate descriptor for the root, so the walk can close each folder it
    // leaves without closing root_fd_. For an empty path this is the handle returned.
    FileDescriptor dir(::openat(root_fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (const auto& part : *parts) {
        if (!dir.valid()) return -1;
        int next = ::openat(dir.get(), part.c_str(), kFolderFlags);
        // EEXIST means someone else made the entry since the first try. The second open still
        // refuses links, so whatever was put there gets the same check.
        if (next < 0 && errno == ENOENT && create &&
            (::mkdirat(dir.get(), part.c_str(), 0755) == 0 || errno == EEXIST)) {
            next = ::openat(dir.get(), part.c_str(), kFolderFlags);
        }
        // The assignment closes the parent. A failed open leaves -1 here, which ends the next
        // round or is returned after the last part.
        dir = FileDescriptor(next);
    }
    return dir.release();
}

// "a/b/c.txt" gives a handle on a/b and the leaf "c.txt". An empty path gives the root with an
// empty leaf, which callers must handle before using the leaf. Parents made on the way stay even
// if the caller's own step fails later.
std::optional<SaveArea::Place> SaveArea::place(const fs::path& rel, bool make_parents) const {
    auto parts = parts_of(rel);
    if (!parts) return std::nullopt;
    Place p;
    if (!parts->empty()) {
        p.leaf = parts->back();
        parts->pop_back();
    }
    fs::path parent;
    for (const auto& part : *parts) parent /= part;
    p.dir = FileDescriptor(open_folder(parent, make_parents));
    if (!p.dir.valid()) return std::nullopt;
    return p;
}

bool SaveArea::make_dir(const fs::path& rel) {
    if (!usable()) return false;
    // The unnamed descriptor closes the handle at the end of the statement; only its validity is
    // wanted.
    return FileDescriptor(open_folder(rel, true)).valid();
}

bool SaveArea::dir_exists(const fs::path& rel) const {
    return FileDescriptor(open_folder(rel, false)).valid();
}

EntryKind SaveArea::entry(const fs::path& rel) const {
    auto p = place(rel, false);
    if (!p) return EntryKind::None;
    if (p->leaf.empty()) return EntryKind::Folder;
    return kind_at(p->dir.get(), p->leaf);
}

bool SaveArea::exists(const fs::path& rel) const { return entry(rel) == EntryKind::File; }

// Removes a link itself, not its target, and leaves folders to remove_dir. Should the entry turn
// into a folder after the check, unlinkat without AT_REMOVEDIR refuses it.
bool SaveArea::remove(const fs::path& rel) {
    if (!usable()) return false;
    auto p = place(rel, false);
    if (!p || p->leaf.empty()) return false;
    const EntryKind kind = kind_at(p->dir.get(), p->leaf);
    if (kind == EntryKind::None || kind == EntryKind::Folder) return false;
    return ::unlinkat(p->dir.get(), p->leaf.c_str(), 0) == 0;
}

bool SaveArea::remove_dir(const fs::path& rel) {
    if (!usable()) return false;
    auto p = place(rel, false);
    if (!p || p->leaf.empty()) return false;
    FileDescriptor dir(::openat(p->dir.get(), p->leaf.c_str(), kFolderFlags));
    // A failure part way returns false with the folder still there but perhaps partly emptied.
    if (!dir.valid() || !clear_folder(dir.get(), 0)) return false;
    return ::unlinkat(p->dir.get(), p->leaf.c_str(), AT_REMOVEDIR) == 0;
}

// Holds the whole file in memory, so read_file's default cap limits what can be copied. The target
// is replaced in one step by write_file.
bool SaveArea::copy(const fs::path& from, const fs::path& to) {
    auto bytes = read_file(from);
    return bytes && write_file(to, *bytes);
}

bool SaveArea::rename(const fs::path& from, const fs::path& to) {
    if (!usable()) return false;
    auto source = place(from, false);
    if (!source || source->leaf.empty()) return false;
    if (kind_at(source->dir.get(), source->leaf) == EntryKind::None) return false;
    auto target = place(to, true);
    if (!target || target->leaf.empty()) return false;
    // The hook can call the move off by returning false; the source is then untouched, though the
    // target's parent folders may already have been made.
    if (before_rename_ && !before_rename_()) return false;
    if (::renameat(source->dir.get(), source->leaf.c_str(), target->dir.get(),
                   target->leaf.c_str()) != 0)
        return false;
    ::fsync(target->dir.get());
    ::fsync(source->dir.get());
    return true;
}

// Works on a descriptor so that the type and size checks concern the very file that is read. The
// cap is inclusive: with a cap of 10, ten bytes are read and eleven are TooLarge.
ReadResult read_open_file(int fd, std::size_t cap) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return {std::nullopt, ReadError::Failed};
    if (!S_ISREG(info.st_mode)) return {std::nullopt, ReadError::NotAFile};
    if (info.st_size < 0 || std::size_t(info.st_size) > cap)
        return {std::nullopt, ReadError::TooLarge};
    std::string out;
    out.reserve(std::size_t(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {std::nullopt, ReadError::Failed};
        if (n == 0) return {std::move(out), ReadError::None};
        // The file may grow while it is read.
        if (out.size() + std::size_t(n) > cap) return {std::nullopt, ReadError::TooLarge};
        out.append(buffer, std::size_t(n));
    }
}

ReadResult SaveArea::read(const fs::path& rel, std::size_t cap) const {
    auto p = place(rel, false);
    // A path that is absolute, climbs with ".." or passes through a link is reported as Missing
    // too.
    if (!p) return {std::nullopt, ReadError::Missing};
    if (p->leaf.empty()) return {std::nullopt, ReadError::NotAFile};
    // O_NONBLOCK: a pipe in the file's place would otherwise wait for a writer for ever.
    FileDescriptor fd(
        ::openat(p->dir.get(), p->leaf.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) {
        if (errno == ENOENT) return {std::nullopt, ReadError::Missing};
        // O_NOFOLLOW turns a link in the last place into ELOOP, and opening a socket gives ENXIO.
        if (errno == ELOOP || errno == ENXIO) return {std::nullopt, ReadError::NotAFile};
        return {std::nullopt, ReadError::Failed};
    }
    return read_open_file(fd.get(), cap);
}

std::optional<std::string> SaveArea::read_file(const fs::path& rel, std::size_t cap) const {
    return read(rel, cap).bytes;
}

bool SaveArea::write_file(const fs::path& rel, std::string_view bytes) {
    if (!usable()) return false;
    auto p = place(rel, true);
    // "" or "." name the root, which is no file.
    if (!p || p->leaf.empty()) return false;
    const int dir = p->dir.get();
    const std::string temp = temp_name_for(p->leaf);
    FileDescriptor fd(
        ::openat(dir, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!fd.valid()) return false;
    // The contents are synced before the rename; otherwise a crash could leave the final name on a
    // file whose data never reached the disk.
    bool ok = write_all(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    // close() stands first so that it runs even after a failed write, and its own error counts
    // because some file systems report a lost write only then.
    ok = fd.close() && ok;
    ok = ok && (!before_rename_ || before_rename_());
    // The rename swaps the file in one step, so a reader finds the old contents or the new ones in
    // full. Any failure up to here leaves the old file as it was.
    ok = ok && ::renameat(dir, temp.c_str(), dir, p->leaf.c_str()) == 0;
    if (!ok) {
        ::unlinkat(dir, temp.c_str(), 0);
        return false;
    }
    // The rename lives in the folder's entry table; syncing the folder makes it durable.
    ::fsync(dir);
    return true;
}

// "a\r\n\nb\n" gives "a", "" and "b": the last line end adds no empty line, and empty text gives
// no lines. What follows the first max_lines lines is dropped without notice.
std::vector<std::string> split_lines(std::string_view rest, std::size_t max_lines) {
    std::vector<std::string> lines;
    while (!rest.empty() && lines.size() < max_lines) {
        const auto end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return lines;
}

std::optional<std::vector<std::string>> SaveArea::read_lines(const fs::path& rel, std::size_t cap,
                                                             std::size_t max_lines) const {
    auto text = read_file(rel, cap);
    // nullopt means the file could not be read; an empty file gives an empty vector.
    if (!text) return std::nullopt;
    return split_lines(*text, max_lines);
}

// Lines must hold no '\n' of their own and no '\r' at the end, or split_lines will not give the
// same ones back.
bool SaveArea::write_lines(const fs::path& rel, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += '\n';
    }
    return write_file(rel, text);
}

// Names folders and links as well as files. A folder that cannot be opened looks the same as an
// empty one, and sorting is needed because readdir promises no order.
std::vector<std::string> SaveArea::list(const fs::path& rel_dir) const {
    std::vector<std::string> names;
    FileDescriptor dir(open_folder(rel_dir, false));
    if (!dir.valid()) return names;
    for_each_entry(dir.get(), [&](int, const std::string& name, EntryKind) {
        if (!name.starts_with(kTempPrefix)) names.push_back(name);
    });
    std::sort(names.begin(), names.end());
    return names;
}

// Must not run beside a write: it cannot tell an abandoned temporary from one in use, and the
// writer's rename would then fail.
int SaveArea::remove_stale_temporaries() {
    if (!usable()) return 0;
    FileDescriptor dir(open_folder({}, false));
    return dir.valid() ? remove_temporaries(dir.get(), 0) : 0;
}

}  // namespace engine
