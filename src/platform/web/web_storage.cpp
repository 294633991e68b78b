// The browser's Storage: each file is one entry of the page's persistent storage, named by its
// folder and file name. Replacing an entry is a single call that either stores the whole new
// text or throws and keeps the old one, which is the all-or-nothing replace the game relies on.
#include <cstdlib>

#include "platform/storage.h"
#include "platform/web/glue.h"

namespace platform {

Storage::Storage(std::string folder) : folder_(std::move(folder)) {}

std::string Storage::pathOf(const std::string& name) const {
    return folder_ + "/" + name;
}

bool Storage::exists(const std::string& name) const {
    return read(name).has_value();
}

std::optional<std::string> Storage::read(const std::string& name) const {
    std::string contents;
    if (readFile(name, &contents) != FileState::Read) return std::nullopt;
    return contents;
}

// An entry of the page's storage is either there whole or not at all: nothing is unreadable.
FileState Storage::readFile(const std::string& name, std::string* contents) const {
    contents->clear();
    char* text = skw_storage_read(pathOf(name).c_str());
    if (!text) return FileState::Missing;
    contents->assign(text);
    std::free(text);
    return FileState::Read;
}

bool Storage::writeAtomic(const std::string& name, const std::string& contents) {
    if (failAfter_) {
        failAfter_.reset();
        return false;
    }
    return skw_storage_write(pathOf(name).c_str(), contents.c_str()) != 0;
}

bool Storage::remove(const std::string& name) {
    if (failRemove_) {
        failRemove_ = false;
        return false;
    }
    return skw_storage_remove(pathOf(name).c_str()) != 0;
}

std::string Storage::defaultFolder() {
    return "skewer-road";
}

}  // namespace platform
