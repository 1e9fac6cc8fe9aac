// Pages for the bubble tests whose re-wrap by words needs one line more than the page as
// written (the re-wrap counts a line's trailing space, the measure does not).
#pragma once

#include <string>

#include "engine/gfx/canvas.hpp"
#include "frame/txt.hpp"

namespace testing_support {

// Words of 'a' at the canvas's font and width wi; empty when none of the tried sizes does it.
// `written_h` gets the height of the page as written.
inline std::string page_longer_when_rewrapped(const engine::Canvas& c, double wi,
                                              double& written_h) {
    for (int len = 1; len <= 12; ++len)
        for (int words = 4; words <= 30; ++words) {
            std::string p(std::size_t(len), 'a');
            for (int i = 1; i < words; ++i) p += " " + std::string(std::size_t(len), 'a');
            const double h = c.string_height_ext(p, game::kLineSep, wi);
            if (h <= 4 * game::kLineSep &&
                c.string_height_ext(game::rewrap_words(c, p, wi), game::kLineSep, wi) != h) {
                written_h = h;
                return p;
            }
        }
    return {};
}

}  // namespace testing_support
