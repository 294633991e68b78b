#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

// What the game knows about a sprite without drawing it: frames, frame size and origin, in view
// units. Read from the manifests next to the SVG sources.
struct SpriteInfo {
    std::string name;
    std::string file;  // absolute path of the SVG strip
    int frames = 1;
    double width = 0, height = 0;
    double originX = 0, originY = 0;
    // Kept rasterised in the player's cache folder: drawn on the very first frame, before
    // anything else could rasterise it.
    bool cached = false;
};

using SpriteId = int;
inline constexpr SpriteId kNoSprite = -1;

class SpriteCatalog {
  public:
    // Reads every *.ini manifest in the folder. Returns false and fills `error` on a broken entry.
    bool load(const std::string& folder, std::string* error = nullptr);

    SpriteId find(std::string_view name) const;
    const SpriteInfo& info(SpriteId id) const { return sprites_[id]; }
    int size() const { return static_cast<int>(sprites_.size()); }

    // Names asked for that no manifest holds, so a test can fail on a missing picture.
    const std::vector<std::string>& missing() const { return missing_; }
    void noteMissing(std::string_view name) const;

  private:
    std::vector<SpriteInfo> sprites_;
    std::unordered_map<std::string, SpriteId> byName_;
    mutable std::vector<std::string> missing_;
};

}  // namespace platform
