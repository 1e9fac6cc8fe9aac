// What a line of a globals list (state/globals_list.hpp) becomes in the struct that holds the
// state: a field of its type, tables bounds-checked and named for their fault log, a table's size
// global next to it. Fields hold nothing of their own; the declared values come from the list.
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace game {

// Field types whose names carry a comma, which a macro argument cannot.
using TextList = std::vector<std::string>;
using NumberMap = std::map<std::string, double>;
using TextMap = std::map<std::string, std::string>;

// A progress table with bounds-checked access: an index outside the table reads 0 and a write
// there changes nothing (it lands in a scratch cell); both log the fault once per table.
template <class T>
class Table {
  public:
    using cell_type = T;
    Table() = default;
    explicit Table(const char* name) : name_(name) {}
    void assign(std::size_t size, T value) { cells_.assign(size, value); }
    int size() const { return int(cells_.size()); }
    bool in_range(double i) const { return i >= 0 && i < double(cells_.size()); }
    T& operator[](double i) {
        if (in_range(i)) return cells_[std::size_t(i)];
        fault(i);
        scratch_ = T{};
        return scratch_;
    }
    T operator[](double i) const {
        if (in_range(i)) return cells_[std::size_t(i)];
        fault(i);
        return T{};
    }
    const std::vector<T>& cells() const { return cells_; }
    std::vector<T>& cells() { return cells_; }

  private:
    void fault(double i) const {
        if (logged_) return;
        logged_ = true;
        std::fprintf(stderr, "game state: index %g outside %s (size %zu)\n", i, name_,
                     cells_.size());
    }
    const char* name_ = "table";
    std::vector<T> cells_;
    T scratch_{};
    mutable bool logged_ = false;
};

template <class T>
inline constexpr bool is_table = false;
template <class T>
inline constexpr bool is_table<Table<T>> = true;

namespace globals {

// An O line's field: a table gets its name, anything else starts empty.
template <class T>
T own_field(const char* name) {
    if constexpr (is_table<T>) {
        return T(name);
    } else {
        return T{};
    }
}

}  // namespace globals
}  // namespace game

// The fields of a list, for the body of the struct that holds them:
//     struct Estado { ORVANE_GLOBAL_FIELDS(MY_GLOBALS) };
#define ORVANE_GLOBAL_FIELDS(LIST)                                                  \
    LIST(ORVANE_GLOBAL_FIELD_SECTION, ORVANE_GLOBAL_FIELD_V, ORVANE_GLOBAL_FIELD_T, \
         ORVANE_GLOBAL_FIELD_S, ORVANE_GLOBAL_FIELD_O)

#define ORVANE_GLOBAL_FIELD_SECTION(NAME)
#define ORVANE_GLOBAL_FIELD_V(WHEN, TYPE, NAME, ...) TYPE NAME{};
#define ORVANE_GLOBAL_FIELD_T(WHEN, TYPE, NAME, SIZE, ...) ::game::Table<TYPE> NAME{#NAME};
#define ORVANE_GLOBAL_FIELD_S(WHEN, TYPE, NAME, SIZE_NAME, SIZE, ...) \
    double SIZE_NAME{};                                               \
    ::game::Table<TYPE> NAME{#NAME};
#define ORVANE_GLOBAL_FIELD_O(SHOWN, TYPE, NAME) \
    TYPE NAME = ::game::globals::own_field<TYPE>(#NAME);
