// The save area's path check: any relative path either is refused or names a place inside the
// area, and reading through it never reaches outside. Nothing is written, so a faulty check
// cannot damage the machine running the fuzzer.
#include "engine/data/files.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "fuzz_support.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path& area_root() {
    static const fs::path root = [] {
        const auto r = fuzz_support::scratch_dir() / "area";
        fs::create_directories(r / "slot" / "inner");
        std::ofstream(r / "slot" / "file") << "inside";
        std::ofstream(fuzz_support::scratch_dir() / "outside") << "outside";
        std::error_code ec;
        fs::create_symlink(fuzz_support::scratch_dir(), r / "out", ec);
        return fs::canonical(r);
    }();
    return root;
}

bool under(const fs::path& path, const fs::path& root) {
    const auto rel = path.lexically_normal().lexically_relative(root);
    return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::SaveArea area(area_root());
    const fs::path rel{std::string(fuzz_support::as_text(data, size))};
    const fs::path full = area.resolve(rel);
    if (!full.empty()) {
        if (!under(full, area_root())) std::abort();
        std::error_code ec;
        const auto real = fs::weakly_canonical(full, ec);
        if (!ec && !under(real, area_root())) std::abort();
    }
    if (const auto bytes = area.read_file(rel); bytes && *bytes == "outside") std::abort();
    (void)area.exists(rel);
    (void)area.dir_exists(rel);
    (void)area.list(rel);
    return 0;
}
