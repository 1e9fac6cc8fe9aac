// A minimal RIFF/WAVE writer and reader: one "fmt " chunk (PCM, 16 bits) and one "data" chunk,
// little-endian whatever the host.
#include "engine/audio/wav.hpp"

#include <cstring>
#include <fstream>
#include <string_view>

namespace engine {
namespace {

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(std::uint8_t(v & 0xff));
    out.push_back(std::uint8_t((v >> 8) & 0xff));
}
// The low half goes first, so 0x00010002 is stored as the bytes 02 00 01 00.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}
void put_tag(std::vector<std::uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}
// Indexing is unchecked: the caller must know that at + 1 is inside the buffer. decode_wav
// compares chunk sizes with the buffer's size before it reads any number.
std::uint32_t get16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8;
}
std::uint32_t get32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return get16(b, at) | get16(b, at + 2) << 16;
}
bool tag_at(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
    return at + 4 <= b.size() && std::memcmp(b.data() + at, tag, 4) == 0;
}

}  // namespace

std::vector<std::uint8_t> encode_wav(const SoundBuffer& buffer) {
    auto channels = std::uint32_t(buffer.channels > 0 ? buffer.channels : 1);
    auto rate = std::uint32_t(buffer.sample_rate > 0 ? buffer.sample_rate : 44100);
    // Counting whole frames drops a partial last one: 7 stereo samples give 3 frames, so 12 bytes.
    // A buffer with a non-positive channel count has 0 frames and becomes a header with no sound.
    auto data_bytes = std::uint32_t(buffer.frames() * channels * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + data_bytes);
    put_tag(out, "RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the "fmt " chunk and 8
    // for the "data" header make 36.
    put32(out, 36 + data_bytes);
    put_tag(out, "WAVE");
    put_tag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, channels);
    put32(out, rate);
    // Bytes per second, then below it bytes per frame: 44100 Hz stereo gives 176400 and 4.
    put32(out, rate * channels * 2);
    put16(out, channels * 2);
    put16(out, 16);
    put_tag(out, "data");
    put32(out, data_bytes);
    // Bounded by data_bytes, not by samples.size(), so that the bytes written agree with the size
    // in the header.
    for (std::size_t i = 0; i < data_bytes / 2; ++i) put16(out, std::uint16_t(buffer.samples[i]));
    return out;
}

std::optional<SoundBuffer> decode_wav(const std::vector<std::uint8_t>& b) {
    if (!tag_at(b, 0, "RIFF") || !tag_at(b, 8, "WAVE")) return std::nullopt;
    SoundBuffer out;
    bool have_format = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        std::size_t size = get32(b, at + 4);
        std::size_t body = at + 8;
        // The loop condition keeps body within the buffer, so this subtraction cannot wrap. A
        // chunk that claims more bytes than remain rejects the whole input.
        if (size > b.size() - body) return std::nullopt;
        if (tag_at(b, at, "fmt ") && size >= 16) {
            if (get16(b, body) != 1 || get16(b, body + 14) != 16) return std::nullopt;
            out.channels = int(get16(b, body + 2));
            out.sample_rate = int(get32(b, body + 4));
            // Until a usable format has been read, a "data" chunk is skipped like an unknown one.
            have_format = out.channels > 0 && out.sample_rate > 0;
        } else if (tag_at(b, at, "data") && have_format) {
            out.samples.resize(size / 2);
            for (std::size_t i = 0; i < size / 2; ++i)
                out.samples[i] = std::int16_t(std::uint16_t(get16(b, body + 2 * i)));
            return out;
        }
        // Chunks start at even offsets, so an odd size has a pad byte: size 5 advances by 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

bool write_wav(const std::filesystem::path& path, const SoundBuffer& buffer) {
    auto bytes = encode_wav(buffer);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Flushing here lets an error in writing buffered bytes reach the return value; the destructor
    // would swallow it.
    return bool(file.flush());
}

}  // namespace engine
