// What the fuzz targets share: the input as text, and for the loaders that read through the
// runtime's save area a headless runtime in a folder of its own, made once per process.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/runtime.hpp"

namespace fuzz_support {

inline std::string_view as_text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A folder under the temporary folder named for this process, removed when it ends.
inline const std::filesystem::path& scratch_dir() {
    static const std::filesystem::path dir = [] {
        auto d =
            std::filesystem::temp_directory_path() / ("orvane-fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(d);
        std::filesystem::create_directories(d);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(scratch_dir(), ec);
        });
        return d;
    }();
    return dir;
}

inline engine::Runtime& runtime() {
    static std::unique_ptr<engine::Runtime> rt = [] {
        engine::RuntimeConfig cfg;
        cfg.headless = true;
        cfg.audio = false;
        cfg.bitmap_fonts_only = true;
        cfg.save_dir = scratch_dir() / "save";
        return std::make_unique<engine::Runtime>(cfg);
    }();
    return *rt;
}

}  // namespace fuzz_support
