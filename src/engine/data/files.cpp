// The save area's file operations. POSIX calls are used for the write path because fsync has
// no portable C++ spelling; everything else goes through std::filesystem with error codes, so
// no filesystem error ever escapes as an exception.
#include "engine/data/files.hpp"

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

#include "engine/platform/identity.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTempPrefix = ".~tmp-";

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { close(); }
    bool valid() const { return fd_ >= 0; }
    int get() const { return fd_; }
    bool close() {
        if (fd_ < 0) return true;
        const bool ok = ::close(fd_) == 0;
        fd_ = -1;
        return ok;
    }

  private:
    int fd_;
};

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

// The rename itself lives in the folder's entry table; syncing the folder makes it durable.
void sync_folder(const fs::path& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) ::fsync(fd.get());
}

fs::path temp_name_for(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    std::string name(kTempPrefix);
    name += target.filename().string();
    name += '-' + std::to_string(::getpid()) + '-' + std::to_string(counter++);
    return target.parent_path() / name;
}

bool is_within(const fs::path& path, const fs::path& root) {
    auto [root_end, path_it] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    // A trailing separator in root shows up as one empty last component.
    return root_end == root.end() || (std::next(root_end) == root.end() && root_end->empty());
}

std::string probe_writing(const fs::path& root) {
    std::error_code ec;
    fs::create_directories(root, ec);
    if (!fs::is_directory(root, ec)) {
        return ec ? ec.message() : std::string("it is not a folder");
    }
    const fs::path probe = temp_name_for(root / "probe");
    FileDescriptor fd(::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!fd.valid()) return std::strerror(errno);
    fd.close();
    ::unlink(probe.c_str());
    return {};
}

}  // namespace

SaveArea::SaveArea(fs::path root) {
    if (root.empty()) {
        problem_ = "no usable save folder is named; nothing will be saved";
        std::cerr << problem_ << '\n';
        return;
    }
    std::error_code ec;
    root_ = fs::absolute(root, ec).lexically_normal();
    if (ec) root_ = root.lexically_normal();
    if (!root_.has_filename() && root_.has_relative_path()) root_ = root_.parent_path();
    problem_ = probe_writing(root_);
    canonical_root_ = fs::weakly_canonical(root_, ec);
    if (ec) canonical_root_ = root_;
    if (!problem_.empty()) {
        problem_ = "save folder " + root_.string() + " cannot be used (" + problem_ +
                   "); nothing will be saved";
        std::cerr << problem_ << '\n';
    }
}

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
    fs::path full = (root_ / rel).lexically_normal();
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(full, ec);
    if (ec || !is_within(real, canonical_root_)) return std::nullopt;
    return full;
}

std::optional<fs::path> SaveArea::writable(const fs::path& rel) const {
    if (!usable()) return std::nullopt;
    return inside(rel);
}

fs::path SaveArea::resolve(const fs::path& rel) const { return inside(rel).value_or(fs::path()); }

bool SaveArea::make_dir(const fs::path& rel) {
    auto path = writable(rel);
    if (!path) return false;
    std::error_code ec;
    fs::create_directories(*path, ec);
    return fs::is_directory(*path, ec);
}

bool SaveArea::dir_exists(const fs::path& rel) const {
    auto path = inside(rel);
    std::error_code ec;
    return path && fs::is_directory(*path, ec);
}

bool SaveArea::exists(const fs::path& rel) const {
    auto path = inside(rel);
    std::error_code ec;
    return path && fs::exists(*path, ec) && !fs::is_directory(*path, ec);
}

bool SaveArea::remove(const fs::path& rel) {
    auto path = writable(rel);
    std::error_code ec;
    if (!path || fs::is_directory(*path, ec)) return false;
    return fs::remove(*path, ec);
}

bool SaveArea::remove_dir(const fs::path& rel) {
    auto path = writable(rel);
    std::error_code ec;
    if (!path || fs::equivalent(*path, root_, ec) || !fs::is_directory(*path, ec)) return false;
    fs::remove_all(*path, ec);
    return !ec;
}

bool SaveArea::copy(const fs::path& from, const fs::path& to) {
    auto bytes = read_file(from);
    return bytes && write_file(to, *bytes);
}

bool SaveArea::rename(const fs::path& from, const fs::path& to) {
    auto source = writable(from);
    auto target = writable(to);
    std::error_code ec;
    if (!source || !target || !fs::exists(*source, ec)) return false;
    fs::rename(*source, *target, ec);
    return !ec;
}

std::optional<std::string> SaveArea::read_file(const fs::path& rel) const {
    auto path = inside(rel);
    if (!path) return std::nullopt;
    FileDescriptor fd(::open(path->c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    std::string out;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) return out;
        out.append(buffer, std::size_t(n));
    }
}

bool SaveArea::write_file(const fs::path& rel, std::string_view bytes) {
    auto path = writable(rel);
    // "" or "." name the root, which is no file.
    if (!path || !path->has_filename()) return false;
    std::error_code ec;
    fs::create_directories(path->parent_path(), ec);
    return write_temp_then_rename(*path, bytes);
}

bool SaveArea::write_temp_then_rename(const fs::path& target, std::string_view bytes) {
    const fs::path temp = temp_name_for(target);
    FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!fd.valid()) return false;
    bool ok = write_all(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    ok = fd.close() && ok;
    ok = ok && (!before_rename_ || before_rename_());
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    sync_folder(target.parent_path());
    return true;
}

std::optional<std::vector<std::string>> SaveArea::read_lines(const fs::path& rel) const {
    auto text = read_file(rel);
    if (!text) return std::nullopt;
    std::vector<std::string> lines;
    std::string_view rest = *text;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return lines;
}

bool SaveArea::write_lines(const fs::path& rel, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += '\n';
    }
    return write_file(rel, text);
}

std::vector<std::string> SaveArea::list(const fs::path& rel_dir) const {
    std::vector<std::string> names;
    auto path = inside(rel_dir);
    if (!path) return names;
    std::error_code ec;
    for (fs::directory_iterator it(*path, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (!name.starts_with(kTempPrefix)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
