/*
 * Copies packed files into an ordinary folder, guided by an index that is itself one of the packed
 * files. unpackAssets compares the packed index with the one in the target, and only when they
 * differ checks the names, writes everything to a sibling folder and renames that into place. The
 * index is written last.
 */
#include "platform/sdl/packed_assets.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> readPacked(const std::string& path) {
    SDL_RWops* in = SDL_RWFromFile(path.c_str(), "rb");
    if (!in) return std::nullopt;
    std::string bytes;
    char chunk[65536];
    // SDL_RWread returns 0 at the end, which ends the loop; the last chunk is usually shorter than
    // the buffer, so only n bytes are appended.
    for (size_t n; (n = SDL_RWread(in, chunk, 1, sizeof chunk)) > 0;) bytes.append(chunk, n);
    SDL_RWclose(in);
    return bytes;
}

std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

bool writeFile(const fs::path& path, const std::string& bytes) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write that fails only then still shows in the stream's
    // state tested below.
    out.close();
    return static_cast<bool>(out);
}

// An index line names a file below the packed root; anything that climbs out is refused.
bool safeName(const std::string& name) {
    // Whole path components are compared, so "a..b" passes while "a/../b" is refused even though
    // it would stay inside.
    const fs::path p(name);
    if (name.empty() || p.is_absolute()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace

bool unpackAssets(const std::string& packed, const std::string& target, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    const auto index = readPacked(packed + kAssetIndexName);
    if (!index) return fail("cannot read " + packed + kAssetIndexName);
    // The index carries a digest of every file, so the same index means the same files.
    const fs::path dest(target);
    // A missing index reads as nullopt, which never equals the packed one, so a first start goes
    // on to copy.
    if (readFile(dest / kAssetIndexName) == index) return true;

    std::vector<std::string> names;
    std::istringstream lines(*index);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (!safeName(line)) return fail("unsafe name in the asset index: " + line);
        names.push_back(line);
    }

    std::error_code ec;
    const fs::path fresh = dest.string() + ".new";
    // Clears what an interrupted run may have left, so no stale file is carried into the new copy.
    fs::remove_all(fresh, ec);
    auto abandon = [&](const std::string& why) {
        fs::remove_all(fresh, ec);
        return fail(why);
    };
    for (const std::string& name : names) {
        const auto bytes = readPacked(packed + name);
        if (!bytes) return abandon("cannot read packed " + name);
        if (!writeFile(fresh / name, *bytes))
            return abandon("cannot write " + (fresh / name).string());
    }
    if (!writeFile(fresh / kAssetIndexName, *index))
        return abandon("cannot write " + (fresh / kAssetIndexName).string());
    // The old folder goes first because a rename cannot replace a directory that still has files
    // in it.
    fs::remove_all(dest, ec);
    fs::rename(fresh, dest, ec);
    if (ec) return fail("cannot move " + fresh.string() + " to " + target);
    return true;
}

}  // namespace platform
