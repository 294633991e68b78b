#include "platform/storage.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {

namespace fs = std::filesystem;

Storage::Storage(std::string folder) : folder_(std::move(folder)) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
}

std::string Storage::pathOf(const std::string& name) const {
    return (fs::path(folder_) / name).string();
}

bool Storage::exists(const std::string& name) const {
    std::error_code ec;
    return fs::is_regular_file(pathOf(name), ec);
}

std::optional<std::string> Storage::read(const std::string& name) const {
    std::ifstream in(pathOf(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

bool Storage::writeAtomic(const std::string& name, const std::string& contents) {
    const std::string target = pathOf(name);
    const std::string temp = target + ".tmp";
    std::size_t toWrite = contents.size();
    bool injectedFailure = false;
    if (failAfter_) {
        toWrite = std::min(toWrite, *failAfter_);
        injectedFailure = true;
        failAfter_.reset();
    }
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    std::size_t done = 0;
    bool ok = true;
    while (done < toWrite) {
        const ssize_t n = ::write(fd, contents.data() + done, toWrite - done);
        if (n <= 0) {
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (injectedFailure) ok = false;
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

bool Storage::remove(const std::string& name) {
    if (failRemove_) {
        failRemove_ = false;
        return false;
    }
    std::error_code ec;
    return fs::remove(pathOf(name), ec);
}

std::string Storage::defaultFolder() {
    char* pref = SDL_GetPrefPath("SkewerRoad", "skewer-road");
    std::string folder = pref ? pref : "./skewer-road-data/";
    SDL_free(pref);
    return folder;
}

}  // namespace platform
