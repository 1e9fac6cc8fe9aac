// Sprites as the engine knows them: a numbered, named strip of equal-sized frames with an origin
// and a collision mask. The game's asset generator fills the bank at start-up; the engine draws
// from it and takes collision masks from it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/gfx/image.hpp"

namespace engine {

// A collision mask relative to the sprite's top-left corner (not its origin), in sprite pixels.
// Right and bottom are inclusive, as in the level data's boxes.
struct Mask {
    enum class Shape { Box, Ellipse };
    Shape shape = Shape::Box;
    int left = 0, top = 0, right = -1, bottom = -1;  // right < left: the whole frame

    static Mask box(int l, int t, int r, int b) { return {Shape::Box, l, t, r, b}; }
    static Mask ellipse(int l, int t, int r, int b) { return {Shape::Ellipse, l, t, r, b}; }
};

struct Sprite {
    int number = -1;
    std::string name;
    int width = 0, height = 0;
    int xorigin = 0, yorigin = 0;
    Mask mask;                  // resolved: never "whole frame" once added to the bank
    std::vector<Image> frames;  // at least one once added to the bank

    int frame_count() const { return int(frames.size()); }
};

class SpriteBank {
  public:
    // Adds or replaces a sprite. Missing frames are made transparent; a whole-frame mask is
    // resolved to the frame's box. Returns the stored sprite.
    const Sprite& add(Sprite sprite);

    const Sprite* get(int number) const;
    // By name: nullptr, or -1, when no sprite has the name, counted as a miss (a name in the code
    // that the catalogue lacks is a typo that would draw nothing). has() asks without counting.
    const Sprite* get(const std::string& name) const;
    int number_of(const std::string& name) const;
    bool has(const std::string& name) const { return by_name_.contains(name); }
    int next_free_number() const;
    const std::map<int, std::unique_ptr<Sprite>>& all() const { return by_number_; }
    void clear();

  private:
    std::map<int, std::unique_ptr<Sprite>> by_number_;
    std::unordered_map<std::string, int> by_name_;
    // Lookup by number is on every draw and collision test: a flat index for the usual range.
    static constexpr int kDenseLimit = 1 << 16;
    std::vector<const Sprite*> dense_;
};

// Backgrounds and tile sets are numbered pictures too (their own number space).
class BackgroundBank {
  public:
    void add(int number, std::string name, Image image);
    const Image* get(int number) const;
    const std::string* name(int number) const;
    int number_of(const std::string& name) const;
    const std::map<int, std::pair<std::string, Image>>& all() const { return items_; }
    void clear() { items_.clear(); }

  private:
    std::map<int, std::pair<std::string, Image>> items_;
};

}  // namespace engine
