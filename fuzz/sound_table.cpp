// The sound table: the input as data/sound/sounds.json, and every sound it accepts rendered when
// it is short (a second of track, two seconds of held tones within three), so a run stays fast.
#include "assets/sound/sound_table.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "fuzz_support.hpp"

namespace {

bool short_enough(const sound::SoundSpec& s) {
    if (s.sequenced)
        return s.track.seconds() <= 1.0 && s.track.lines.size() + s.track.drums.size() <= 6;
    double held = 0, end = 0;
    for (const auto& t : s.tones) held += t.length + t.release, end = std::max(end, t.end());
    return held <= 2.0 && end <= 3.0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<sound::SoundSpec> table;
    std::string error;
    if (!sound::parse_sound_table(std::string(fuzz_support::as_text(data, size)), table, error))
        return 0;
    for (const auto& s : table)
        if (short_enough(s)) (void)sound::render(s);
    return 0;
}
