#include "platform/sprite_catalog.h"

#include <SimpleIni.h>

#include <algorithm>
#include <filesystem>

namespace platform {

namespace fs = std::filesystem;

namespace {

// No strip of ours comes near these; a larger figure is a typing error that would ask for a
// picture of gigabytes.
constexpr int kMaxFrames = 64;
constexpr double kMaxFrameUnits = 1024;

}  // namespace

bool SpriteCatalog::load(const std::string& folder, std::string* error) {
    std::vector<fs::path> manifests;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".ini") manifests.push_back(entry.path());
        // Each folder of pictures is described by the manifest of its own name beside it;
        // without it the game would start with a whole screen's pictures missing.
        const fs::path manifest = fs::path(entry.path()).concat(".ini");
        std::error_code ignored;
        if (entry.is_directory(ignored) && !fs::exists(manifest, ignored)) {
            if (error) *error = "missing sprite manifest " + manifest.string();
            return false;
        }
    }
    if (ec) {
        if (error) *error = "cannot read sprite folder " + folder;
        return false;
    }
    if (manifests.empty()) {
        if (error) *error = "no sprite manifest (*.ini) in " + folder;
        return false;
    }
    std::sort(manifests.begin(), manifests.end());
    for (const auto& manifest : manifests) {
        CSimpleIniA ini;
        if (ini.LoadFile(manifest.c_str()) < 0) {
            if (error) *error = "cannot read " + manifest.string();
            return false;
        }
        CSimpleIniA::TNamesDepend sections;
        ini.GetAllSections(sections);
        sections.sort(CSimpleIniA::Entry::LoadOrder());
        for (const auto& section : sections) {
            SpriteInfo s;
            s.name = section.pItem;
            const char* file = ini.GetValue(section.pItem, "file", nullptr);
            s.frames = static_cast<int>(ini.GetLongValue(section.pItem, "frames", 1));
            s.width = ini.GetDoubleValue(section.pItem, "width", 0);
            s.height = ini.GetDoubleValue(section.pItem, "height", 0);
            s.originX = ini.GetDoubleValue(section.pItem, "originX", 0);
            s.originY = ini.GetDoubleValue(section.pItem, "originY", 0);
            s.cached = ini.GetBoolValue(section.pItem, "cached", false);
            if (!file || s.frames < 1 || s.width <= 0 || s.height <= 0) {
                if (error) *error = manifest.string() + ": bad entry [" + s.name + "]";
                return false;
            }
            if (s.frames > kMaxFrames || s.width > kMaxFrameUnits || s.height > kMaxFrameUnits) {
                if (error)
                    *error = manifest.string() + ": [" + s.name + "] asks for " +
                             std::to_string(s.frames) + " frames of " + std::to_string(s.width) +
                             " by " + std::to_string(s.height) + " units";
                return false;
            }
            s.file = (fs::path(folder) / file).string();
            if (byName_.count(s.name)) {
                if (error) *error = "sprite " + s.name + " defined twice";
                return false;
            }
            byName_[s.name] = static_cast<SpriteId>(sprites_.size());
            sprites_.push_back(std::move(s));
        }
    }
    return true;
}

SpriteId SpriteCatalog::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    if (it != byName_.end()) return it->second;
    noteMissing(name);
    return kNoSprite;
}

void SpriteCatalog::noteMissing(std::string_view name) const {
    if (std::find(missing_.begin(), missing_.end(), name) == missing_.end())
        missing_.emplace_back(name);
}

}  // namespace platform
