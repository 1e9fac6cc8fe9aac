// Walking a globals list (state/globals_list.hpp): each line becomes an entry that knows its
// name, when it gets its value and how to compute it, handed with its field to a visitor. The
// declared values, the start-up and new-game resets, the dump and the values the tests expect
// are the few routines below, so none of them names a global.
//
// A list is a type with
//     using Declared = ...;   // the system answers a fresh state's values are computed with
//     template <class G, class C, class F> static void visit(G& g, const C& c, F&& f) {
//         ORVANE_GLOBAL_VISIT(MY_GLOBALS)
//     }
// Inside a value, `g` is the state being given (so a value may read a global given before it),
// `c` the system answers (RunningSystem or PlainDesktop for the game), `i` a table's cell.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "state/globals_fields.hpp"

namespace game::globals {

// When a line gets its value.
enum class When {
    START,     // inic_globals, once per program start
    NEW_GAME,  // carga, at every new game
    BOTH,      // both of them
    OWN,       // its own routine; a value on the line is what it holds until that runs
};

// The stretch of carga a line's new-game value belongs to: carga gives each section's values in
// turn and does its own work (the settings file, the visited rooms, the seed) between them.
// Start-up gives its values in list order, whatever the section.
enum class Section { StartUp, Hero, Tables, Position, Story, Own };

// Whether an O line's global is in the dump.
enum class Shown { DUMPED, UNDUMPED };

enum class Kind { Value, Table, Own };

template <class Value>
struct ValueEntry {
    static constexpr Kind kind = Kind::Value;
    const char* name;
    When when;
    Section section;
    Value value;  // value() -> the field's type
};

template <class Size, class Cell>
struct TableEntry {
    static constexpr Kind kind = Kind::Table;
    const char* name;
    When when;
    Section section;
    Size size;  // size() -> the number of cells
    Cell cell;  // cell(i) -> cell i's value
};

struct OwnEntry {
    static constexpr Kind kind = Kind::Own;
    const char* name;
    Section section;
    Shown shown;
};

template <class Value>
ValueEntry<Value> value_entry(const char* name, When when, Section section, Value value) {
    return {name, when, section, value};
}

template <class Size, class Cell>
TableEntry<Size, Cell> table_entry(const char* name, When when, Section section, Size size,
                                   Cell cell) {
    return {name, when, section, size, cell};
}

template <class Entry>
constexpr Kind kind_of = std::remove_cvref_t<Entry>::kind;

// Whether a line is given at `moment` (START or NEW_GAME).
constexpr bool given_at(When when, When moment) { return when == moment || when == When::BOTH; }

template <class T, class Entry>
std::vector<T> cells_of(const Entry& e) {
    std::vector<T> cells(std::size_t(e.size()));
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = e.cell(i);
    return cells;
}

template <class Entry, class Field>
void give_entry(const Entry& e, Field& field) {
    if constexpr (kind_of<Entry> == Kind::Value) {
        field = e.value();
    } else if constexpr (kind_of<Entry> == Kind::Table) {
        field.cells() = cells_of<typename Field::cell_type>(e);
    }
}

// A fresh state's values: every value line (OWN ones too) and every table's size global, as
// `List::Declared` computes them; tables keep no cells until a new game sizes them.
template <class List, class G>
void declare(G& g) {
    List::visit(g, typename List::Declared{}, [](const auto& e, auto& field) {
        if constexpr (kind_of<decltype(e)> == Kind::Value) give_entry(e, field);
    });
}

// Gives every line given at `moment` its value, in list order; with a section, only that
// section's lines.
template <class List, class G, class C>
void give(G& g, const C& c, When moment, std::optional<Section> section = std::nullopt) {
    List::visit(g, c, [&](const auto& e, auto& field) {
        if constexpr (kind_of<decltype(e)> != Kind::Own) {
            if (given_at(e.when, moment) && (!section || e.section == *section))
                give_entry(e, field);
        }
    });
}

// Gives the line `name` its value if it is given at `moment`; false when no such line is.
template <class List, class G, class C>
bool give_named(G& g, const C& c, When moment, std::string_view name) {
    bool given = false;
    List::visit(g, c, [&](const auto& e, auto& field) {
        if constexpr (kind_of<decltype(e)> != Kind::Own) {
            if (!given && e.name == name && given_at(e.when, moment)) {
                give_entry(e, field);
                given = true;
            }
        }
    });
    return given;
}

// The fields by name: numbers and texts as they are, tables and lists as arrays, maps as
// objects; O lines marked UNDUMPED are left out.
template <class List, class G>
nlohmann::json dump(const G& g) {
    auto j = nlohmann::json::object();
    List::visit(g, typename List::Declared{}, [&](const auto& e, const auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        if constexpr (kind_of<decltype(e)> == Kind::Own) {
            if (e.shown == Shown::UNDUMPED) return;
        }
        if constexpr (is_table<Field>) {
            j[e.name] = field.cells();
        } else {
            j[e.name] = field;
        }
    });
    return j;
}

// Sets the number global `name`, or cell `index` of the table of numbers `name`; false, and
// nothing changes, when there is no such number or the cell is outside the table.
template <class List, class G>
bool set_number(G& g, std::string_view name, std::optional<double> index, double value) {
    bool done = false;
    List::visit(g, typename List::Declared{}, [&](const auto& e, auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        if (done || e.name != name) return;
        if constexpr (std::is_same_v<Field, double>) {
            if (!index) field = value, done = true;
        } else if constexpr (is_table<Field>) {
            if constexpr (std::is_same_v<typename Field::cell_type, double>)
                if (index && field.in_range(*index)) field[*index] = value, done = true;
        }
    });
    return done;
}

// What the lines given at `moment` hold once given, by name and in the dump's shapes, computed
// with `c` from the state as it stands (a value that reads another global reads it from `g`).
// Without a moment: the declared values.
template <class List, class G, class C>
nlohmann::json values_json(const G& g, const C& c, std::optional<When> moment) {
    auto j = nlohmann::json::object();
    List::visit(g, c, [&](const auto& e, const auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        if constexpr (kind_of<decltype(e)> == Kind::Value) {
            if (!moment || given_at(e.when, *moment)) j[e.name] = e.value();
        } else if constexpr (kind_of<decltype(e)> == Kind::Table) {
            if (moment && given_at(e.when, *moment))
                j[e.name] = cells_of<typename Field::cell_type>(e);
        }
    });
    return j;
}

}  // namespace game::globals

// The body of a list's visit: one call of `f(entry, field)` per line, in list order. An S line
// is two entries, its size global first and then the table sized by it.
#define ORVANE_GLOBAL_VISIT(LIST)                                                   \
    static_cast<void>(c);                                                           \
    [[maybe_unused]] auto section = ::game::globals::Section::StartUp;              \
    LIST(ORVANE_GLOBAL_VISIT_SECTION, ORVANE_GLOBAL_VISIT_V, ORVANE_GLOBAL_VISIT_T, \
         ORVANE_GLOBAL_VISIT_S, ORVANE_GLOBAL_VISIT_O)

#define ORVANE_GLOBAL_VISIT_SECTION(NAME) section = ::game::globals::Section::NAME;
#define ORVANE_GLOBAL_VISIT_V(WHEN, TYPE, NAME, ...)                            \
    f(::game::globals::value_entry(#NAME, ::game::globals::When::WHEN, section, \
                                   [&]() -> TYPE { return __VA_ARGS__; }),      \
      g.NAME);
#define ORVANE_GLOBAL_VISIT_T(WHEN, TYPE, NAME, SIZE, ...)                               \
    f(::game::globals::table_entry(                                                      \
          #NAME, ::game::globals::When::WHEN, section, [&]() -> double { return SIZE; }, \
          [&]([[maybe_unused]] std::size_t i) -> TYPE { return __VA_ARGS__; }),          \
      g.NAME);
#define ORVANE_GLOBAL_VISIT_S(WHEN, TYPE, NAME, SIZE_NAME, SIZE, ...) \
    ORVANE_GLOBAL_VISIT_V(WHEN, double, SIZE_NAME, SIZE)              \
    ORVANE_GLOBAL_VISIT_T(WHEN, TYPE, NAME, g.SIZE_NAME, __VA_ARGS__)
#define ORVANE_GLOBAL_VISIT_O(SHOWN, TYPE, NAME) \
    f(::game::globals::OwnEntry{#NAME, section, ::game::globals::Shown::SHOWN}, g.NAME);
