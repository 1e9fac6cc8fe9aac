// Number-line text files: each line the base64 of a number's decimal text. The settings file and
// the older slot headers use them. A file is read whole and written whole through the save area,
// so a reader walks lines and a writer's lines land atomically when it closes.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class SaveArea;
}

namespace game {

// A text file opened for reading: its lines and a cursor.
class TextFileIn {
  public:
    // nullopt when the file cannot be read.
    static std::optional<TextFileIn> open(const engine::SaveArea& area,
                                          const std::filesystem::path& rel);
    // The first `max_lines` lines of `text`, split as SaveArea::read_lines splits them.
    static TextFileIn from_text(std::string_view text, std::size_t max_lines);
    explicit TextFileIn(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    bool eof() const { return next_ >= lines_.size(); }
    // The next line, or nullopt past the end.
    std::optional<std::string> read_line();

  private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

// A text file opened for writing: nothing reaches the disk until close(), which replaces the
// old file in one step.
class TextFileOut {
  public:
    TextFileOut(engine::SaveArea& area, std::filesystem::path rel)
        : area_(area), rel_(std::move(rel)) {}
    void write_line(std::string line) { lines_.push_back(std::move(line)); }
    bool close();

  private:
    engine::SaveArea& area_;
    std::filesystem::path rel_;
    std::vector<std::string> lines_;
};

// The decimal text a number line holds: whole numbers without a point, others in the shortest
// form that reads back to the same double.
std::string number_text(double value);
// The number of a decimal text (surrounding blanks allowed); nullopt when it is not wholly one.
std::optional<double> parse_number_text(std::string_view text);

void fil_write(TextFileOut& file, double value);
// The number of the next line; nullopt at the end or when the line is not base64 of a number
// (the line is used up either way).
std::optional<double> fil_load(TextFileIn& file);
// The decoded text of the next line; nullopt at the end or when it is not base64.
std::optional<std::string> fil_loadt(TextFileIn& file);
// The next line as it stands; empty at the end.
std::string fil_loadt_noc(TextFileIn& file);

}  // namespace game
