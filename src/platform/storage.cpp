#include "platform/storage.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/temp_files.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Shared by every Storage of the process, so that no two writes ever pick the same name.
std::atomic<unsigned long> gTempCount{0};

bool writeAll(int fd, const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The rename is only lasting once the folder's own entry list has reached the disk.
bool syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// A file of our own that nobody else can have made or pointed elsewhere: created here and now,
// never through a link.
int createTempFile(const std::string& folder, const std::string& name, std::string* path) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        *path = (fs::path(folder) /
                 tempFileName(name, static_cast<long>(::getpid()), gTempCount.fetch_add(1)))
                    .string();
        const int fd =
            ::open(path->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

Storage::Storage(std::string folder) : folder_(std::move(folder)) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    removeLeftoverTempFiles(folder_);
}

std::string Storage::pathOf(const std::string& name) const {
    return (fs::path(folder_) / name).string();
}

bool Storage::exists(const std::string& name) const {
    std::error_code ec;
    return fs::is_regular_file(pathOf(name), ec);
}

std::optional<std::string> Storage::read(const std::string& name) const {
    std::string contents;
    if (readFile(name, &contents) != FileState::Read) return std::nullopt;
    return contents;
}

FileState Storage::readFile(const std::string& name, std::string* contents) const {
    contents->clear();
    // Non-blocking, so that a pipe planted in the file's place cannot stall the start.
    const int fd = ::open(pathOf(name).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT ? FileState::Missing : FileState::Unreadable;
    struct stat st {};
    FileState state = FileState::Read;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) state = FileState::Unreadable;
    char buf[4096];
    while (state == FileState::Read) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) state = FileState::Unreadable;
        if (n <= 0) break;
        contents->append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (state != FileState::Read) contents->clear();
    return state;
}

bool Storage::writeAtomic(const std::string& name, const std::string& contents) {
    const std::string target = pathOf(name);
    std::size_t toWrite = contents.size();
    bool injectedFailure = false;
    if (failAfter_) {
        toWrite = std::min(toWrite, *failAfter_);
        injectedFailure = true;
        failAfter_.reset();
    }
    std::string temp;
    const int fd = createTempFile(folder_, name, &temp);
    if (fd < 0) return false;
    bool ok = writeAll(fd, contents.data(), toWrite) && !injectedFailure;
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0) ok = false;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The new file is in place either way; a folder that cannot be synced only loses durability
    // across a power cut, which the caller cannot mend.
    syncFolder(folder_);
    return true;
}

bool Storage::remove(const std::string& name) {
    if (failRemove_) {
        failRemove_ = false;
        return false;
    }
    std::error_code ec;
    const bool removed = fs::remove(pathOf(name), ec);
    if (removed) syncFolder(folder_);
    return removed;
}

std::string Storage::defaultFolder() {
    char* pref = SDL_GetPrefPath("SkewerRoad", "skewer-road");
    std::string folder = pref ? pref : "./skewer-road-data/";
    SDL_free(pref);
    return folder;
}

}  // namespace platform
