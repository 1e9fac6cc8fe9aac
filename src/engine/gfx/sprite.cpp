/*
 * Keeps sprites and backgrounds by number and finds them by number or name. A sprite being added
 * has its frames and mask put in order before it is filed. The number map owns it, while the flat
 * array holds raw pointers into that map, so a pointer handed out lasts until its number is added
 * again or the bank is cleared.
 */
#include "engine/gfx/sprite.hpp"

#include <algorithm>

#include "engine/core/misses.hpp"

namespace engine {

const Sprite& SpriteBank::add(Sprite sprite) {
    if (sprite.frames.empty()) sprite.frames.emplace_back(sprite.width, sprite.height, 0);
    for (auto& f : sprite.frames) {
        // An odd-sized frame is cropped or padded from its top-left corner, not scaled: 40x10 in a
        // 32x16 sprite keeps 32x10 pixels above six clear rows.
        if (f.width != sprite.width || f.height != sprite.height) {
            Image fixed(sprite.width, sprite.height, 0);
            for (int y = 0; y < std::min(f.height, sprite.height); ++y)
                for (int x = 0; x < std::min(f.width, sprite.width); ++x)
                    fixed.at(x, y) = f.at(x, y);
            f = std::move(fixed);
        }
    }
    // The default right of -1 lands here; a 32x16 sprite gets 0, 0, 31, 15, and its shape is kept.
    if (sprite.mask.right < sprite.mask.left || sprite.mask.bottom < sprite.mask.top) {
        sprite.mask.left = 0;
        sprite.mask.top = 0;
        sprite.mask.right = sprite.width - 1;
        sprite.mask.bottom = sprite.height - 1;
    }
    if (auto old = by_number_.find(sprite.number); old != by_number_.end())
        by_name_.erase(old->second->name);
    const int number = sprite.number;
    if (!sprite.name.empty()) by_name_[sprite.name] = number;
    auto& slot = by_number_[number];
    slot = std::make_unique<Sprite>(std::move(sprite));
    if (number >= 0 && number < kDenseLimit) {
        if (std::size_t(number) >= dense_.size()) dense_.resize(std::size_t(number) + 1, nullptr);
        dense_[std::size_t(number)] = slot.get();
    }
    return *slot;
}

const Sprite* SpriteBank::get(int number) const {
    if (number >= 0 && std::size_t(number) < dense_.size()) return dense_[std::size_t(number)];
    // add() grows dense_ to reach any number in this range, so one past its end is not stored.
    if (number >= 0 && number < kDenseLimit) return nullptr;
    auto it = by_number_.find(number);
    return it == by_number_.end() ? nullptr : it->second.get();
}

const Sprite* SpriteBank::get(const std::string& name) const {
    const int n = number_of(name);
    return n == -1 ? nullptr : get(n);
}

int SpriteBank::number_of(const std::string& name) const {
    auto it = by_name_.find(name);
    if (it != by_name_.end()) return it->second;
    misses().note(Miss::Sprite, name);
    return -1;
}

int SpriteBank::next_free_number() const {
    // One past the highest number; gaps stay unfilled, so 0 and 5 give 6.
    return by_number_.empty() ? 0 : by_number_.rbegin()->first + 1;
}

void SpriteBank::clear() {
    dense_.clear();
    by_number_.clear();
    by_name_.clear();
}

void BackgroundBank::add(int number, std::string name, Image image) {
    items_[number] = {std::move(name), std::move(image)};
}

const Image* BackgroundBank::get(int number) const {
    auto it = items_.find(number);
    return it == items_.end() ? nullptr : &it->second.second;
}

const std::string* BackgroundBank::name(int number) const {
    auto it = items_.find(number);
    return it == items_.end() ? nullptr : &it->second.first;
}

int BackgroundBank::number_of(const std::string& name) const {
    // Goes in number order, so the lowest number wins when names repeat.
    for (const auto& [n, item] : items_)
        if (item.first == name) return n;
    return -1;
}

}  // namespace engine
