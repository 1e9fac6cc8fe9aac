// Small fixed sets of slots handed to devices in arrival order: gamepads get slots 0..7 and
// touch fingers points 0..4, whatever ids the OS gives them. The first free slot is taken, so
// a pad plugged in after another was pulled out takes the freed slot.
#pragma once

#include <array>
#include <optional>

namespace engine {

template <typename Id, int N>
class IdSlots {
  public:
    // The slot for a new id (its old slot if it already has one); -1 when all are taken.
    int acquire(const Id& id) {
        if (const int known = find(id); known >= 0) return known;
        for (int i = 0; i < N; ++i)
            if (!slots_[i]) {
                slots_[i] = id;
                return i;
            }
        return -1;
    }
    int find(const Id& id) const {
        for (int i = 0; i < N; ++i)
            if (slots_[i] && *slots_[i] == id) return i;
        return -1;
    }
    // Frees the id's slot and says which it was; -1 when the id held none.
    int release(const Id& id) {
        const int i = find(id);
        if (i >= 0) slots_[i].reset();
        return i;
    }
    void clear() { slots_.fill(std::nullopt); }

  private:
    std::array<std::optional<Id>, N> slots_{};
};

}  // namespace engine
