// Number-line files over the save area: base64 lines of decimal numbers, read with a cursor
// and written whole.
#include "state/number_files.hpp"

#include <charconv>
#include <cmath>

#include "engine/data/base64.hpp"
#include "engine/data/files.hpp"

namespace game {

std::optional<TextFileIn> TextFileIn::open(const engine::SaveArea& area,
                                           const std::filesystem::path& rel) {
    // Failure to read is told apart from an empty file: an empty one still gives a reader, which
    // is at eof() from the start.
    auto lines = area.read_lines(rel);
    if (!lines) return std::nullopt;
    return TextFileIn(std::move(*lines));
}

TextFileIn TextFileIn::from_text(std::string_view rest, std::size_t max_lines) {
    return TextFileIn(engine::split_lines(rest, max_lines));
}

std::optional<std::string> TextFileIn::read_line() {
    if (eof()) return std::nullopt;
    // Hands out a copy and moves the cursor on, so a line can be read only once.
    return lines_[next_++];
}

bool TextFileOut::close() { return area_.write_lines(rel_, lines_); }

std::string number_text(double value) {
    // Infinity and NaN are written as 0, because parse_number_text refuses them and the line would
    // read back as damaged.
    if (!std::isfinite(value)) return "0";
    char buffer[64];
    // Without a precision, to_chars gives the shortest text that reads back exactly: 0.85 gives
    // "0.85" and 1.0 gives "1". Such a text is far shorter than the 64 bytes of the buffer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::optional<double> parse_number_text(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // from_chars takes a leading minus but not a plus, so the plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses a number with something after it, such as "12abc". from_chars also
    // accepts "inf" and "nan", which the last test turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

void fil_write(TextFileOut& file, double value) {
    file.write_line(engine::base64_encode(number_text(value)));
}

std::optional<double> fil_load(TextFileIn& file) {
    auto text = fil_loadt(file);
    if (!text) return std::nullopt;
    return parse_number_text(*text);
}

std::optional<std::string> fil_loadt(TextFileIn& file) {
    auto line = file.read_line();
    if (!line) return std::nullopt;
    return engine::base64_decode(*line);
}

std::string fil_loadt_noc(TextFileIn& file) { return file.read_line().value_or(std::string()); }

}  // namespace game
