// Loading the sound table into the audio layer. Start-up cost matters: effects are short and
// rendered here, while each music track keeps its parsed pattern and is rendered on the audio
// layer's background threads, so that no frame waits for one (about 60 ms a track).
#include "assets/sound/sound_list.hpp"

#include <cstdio>

#include "engine/data/paths.hpp"

namespace sound {

std::filesystem::path table_path(const std::filesystem::path& data_root) {
    return data_root / "data" / "sound" / "sounds.json";
}

bool read_sound_table(const std::filesystem::path& data_root, std::vector<SoundSpec>& out,
                      std::string& error) {
    auto read = engine::read_data_file(table_path(data_root), engine::kDataFileCap);
    if (!read.bytes) {
        error = "cannot read " + table_path(data_root).string() + " (" +
                engine::describe(read.error) + ")";
        return false;
    }
    return parse_sound_table(*read.bytes, out, error);
}

const std::vector<std::string>& first_tracks() {
    // Dadad's house, where a new game begins, then the hills outside it.
    static const std::vector<std::string> names{"M_Hogar", "M_Colinas"};
    return names;
}

void register_sounds(engine::Audio& audio, const std::vector<SoundSpec>& table) {
    for (const SoundSpec& entry : table) {
        if (entry.group == engine::SoundGroup::Effects)
            audio.add_sound(entry.number, entry.name, entry.group, render(entry));
        else
            audio.add_sound(entry.number, entry.name, entry.group,
                            [entry] { return render(entry); });
    }
    std::vector<int> first;
    for (const std::string& name : first_tracks())
        if (const int n = audio.number_of(name); n >= 0) first.push_back(n);
    audio.render_ahead(first);
}

}  // namespace sound

bool load_sounds(engine::Audio& audio, const std::filesystem::path& data_root) {
    std::vector<sound::SoundSpec> table;
    std::string error;
    if (!sound::read_sound_table(data_root, table, error)) {
        std::fprintf(stderr, "sounds: %s\n", error.c_str());
        return false;
    }
    sound::register_sounds(audio, table);
    return true;
}
