#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

// What reading a file found.
enum class FileState {
    Missing,     // no file of that name
    Read,        // read whole
    Unreadable,  // something is there (a file without permission, a folder) but cannot be read
};

// Small files in the app's private folder. Writes replace a file atomically: the new contents go
// to a temporary file of this write's own in the same folder, are flushed to disk and renamed
// over the old file, so a crash, a kill, a full disk or a second running game mid-write leaves
// the previous file whole.
class Storage {
  public:
    // Makes the folder when needed and removes temporary files that a killed write left behind.
    explicit Storage(std::string folder);

    const std::string& folder() const { return folder_; }
    std::string pathOf(const std::string& name) const;

    bool exists(const std::string& name) const;
    std::optional<std::string> read(const std::string& name) const;
    // Like read, but tells a missing file apart from one that is there and cannot be read.
    FileState readFile(const std::string& name, std::string* contents) const;
    // False when the file could not be written; the old file is then untouched.
    bool writeAtomic(const std::string& name, const std::string& contents);
    bool remove(const std::string& name);

    // Test hook: the next write fails after this many bytes, as a full disk would.
    void failNextWriteAfter(std::size_t bytes) { failAfter_ = bytes; }
    // Test hook: the next removal fails and leaves the file, as a read-only folder would.
    void failNextRemove() { failRemove_ = true; }

    // The folder to use when the command line names none: the system's per-user app folder.
    static std::string defaultFolder();

  private:
    std::string folder_;
    std::optional<std::size_t> failAfter_;
    bool failRemove_ = false;
};

}  // namespace platform
