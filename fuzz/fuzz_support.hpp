// What the fuzz targets share: the input as text, and for the loaders that read through the
// runtime's save area a headless runtime in a folder of its own, made once per process.
#pragma once

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/runtime.hpp"

namespace fuzz_support {

inline std::string_view as_text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A folder under the temporary folder named for this process. libFuzzer ends a run without the
// exit handlers, so each process clears the folders of earlier ones that are no longer running.
inline const std::filesystem::path& scratch_dir() {
    static const std::filesystem::path dir = [] {
        const auto tmp = std::filesystem::temp_directory_path();
        const std::string prefix = "orvane-fuzz-";
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(tmp, ec)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) != 0) continue;
            const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
            if (pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
                std::filesystem::remove_all(entry.path(), ec);
        }
        auto d = tmp / (prefix + std::to_string(::getpid()));
        std::filesystem::remove_all(d, ec);
        std::filesystem::create_directories(d);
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
