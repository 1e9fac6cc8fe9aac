// The words of the level data: which kind each word places, the arguments it takes, the tables
// its numbers index, and the creation step it runs. One table, in level_words.cpp.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class Instance;
}

namespace game::levels {

struct Entry;

// What a numeric argument indexes, for the bounds checks of the reader and the lint.
enum class Index { None, Flag, Chest, Buried, Padlock, Rock, Portal, Object, Suit, Step };

struct WordRule {
    std::string_view word;
    // The kind placed; `choose_kind`, when given, decides from the arguments instead.
    std::string_view kind;
    // N a number, R a room, F a floor number or "wing", other words literal, [ ] optional.
    std::string_view pattern;
    // What each numeric argument indexes, in order (Index::None for a plain number).
    std::array<Index, 4> indices{};
    bool checkpoint_allowed = false;
    std::string_view (*choose_kind)(const Entry&) = nullptr;
    void (*setup)(engine::Instance&, const Entry&) = nullptr;
};

std::span<const WordRule> word_rules();
const WordRule* word_rule(std::string_view word);

// The table size an index must stay under, and its name for messages.
int index_limit(Index what);
std::string_view index_name(Index what);

// The kind an entry places.
std::string_view kind_of(const Entry& e);

// An argument outside its table or an object number that names no kind: why, or "".
std::string check_indices(const Entry& e);

// The whole creation step: the instance goes unless its conditions hold, then the word's set-up,
// then the picture options.
void run_creation_step(engine::Instance& i, const Entry& e);

}  // namespace game::levels
