#include "platform/temp_files.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>

namespace platform {

namespace {

constexpr std::string_view kSuffix = ".tmp";

// Whether a process of that id is running (it may be another program that reused the id; its
// leftover then waits for a later start).
bool processRuns(long pid) {
    if (pid == static_cast<long>(::getpid())) return false;  // not written by this run yet
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

std::string tempFileName(const std::string& name, long processId, unsigned long count) {
    return "." + name + "." + std::to_string(processId) + "." + std::to_string(count) +
           std::string(kSuffix);
}

long tempFileOwner(const std::string& fileName) {
    std::string_view s = fileName;
    if (s.size() < 2 || s.front() != '.' || !s.ends_with(kSuffix)) return -1;
    s.remove_suffix(kSuffix.size());
    const std::size_t countDot = s.rfind('.');
    if (countDot == std::string_view::npos || countDot == 0) return -1;
    const std::size_t pidDot = s.rfind('.', countDot - 1);
    if (pidDot == std::string_view::npos || pidDot == 0) return -1;
    long pid = -1;
    unsigned long count = 0;
    const char* pidEnd = s.data() + countDot;
    const char* countEnd = s.data() + s.size();
    auto [p1, e1] = std::from_chars(s.data() + pidDot + 1, pidEnd, pid);
    auto [p2, e2] = std::from_chars(s.data() + countDot + 1, countEnd, count);
    if (e1 != std::errc{} || p1 != pidEnd || e2 != std::errc{} || p2 != countEnd || pid <= 0)
        return -1;
    return pid;
}

void removeLeftoverTempFiles(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const long owner = tempFileOwner(name);
        // The fixed name that writes used before each got its own is always a leftover.
        const bool oldFixedName = name.ends_with(".sav.tmp") && name.front() != '.';
        if ((owner > 0 && !processRuns(owner)) || oldFixedName) {
            std::error_code ignored;
            if (!fs::is_directory(fs::symlink_status(it->path(), ignored)))
                fs::remove(it->path(), ignored);
        }
    }
}

}  // namespace platform
