#include "platform/sprite_catalog.h"

#include <SimpleIni.h>

#include <algorithm>
#include <cstdlib>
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
            // The section's own keys, looked up once: each lookup by section name would search
            // every section again.
            const CSimpleIniA::TKeyVal* keys = ini.GetSection(section.pItem);
            auto value = [&](const char* key) -> const char* {
                if (!keys) return nullptr;
                auto it = keys->find(CSimpleIniA::Entry(key));
                return it == keys->end() ? nullptr : it->second;
            };
            // As the library reads them: a value with anything after its number is not one.
            auto number = [&](const char* key, double otherwise) {
                const char* text = value(key);
                char* end = nullptr;
                const double v = text && *text ? std::strtod(text, &end) : otherwise;
                return end && (end == text || *end) ? otherwise : v;
            };
            SpriteInfo s;
            s.name = section.pItem;
            const char* file = value("file");
            s.frames = static_cast<int>(std::clamp(number("frames", 1), -1.0, kMaxFrames + 1.0));
            s.width = number("width", 0);
            s.height = number("height", 0);
            s.originX = number("originX", 0);
            s.originY = number("originY", 0);
            const char* cached = value("cached");
            s.cached =
                cached && std::string_view("1tTyY").find(cached[0]) != std::string_view::npos;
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
