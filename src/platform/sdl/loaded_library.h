#pragma once

#include <initializer_list>

namespace platform {

// A shared library opened by the game itself when it is first needed, rather than linked: each
// linked library and everything it needs is loaded before the first frame can be drawn.
class LoadedLibrary {
  public:
    // Opens the first of the names that loads (they differ between systems).
    explicit LoadedLibrary(std::initializer_list<const char*> names);
    bool opened() const { return handle_ != nullptr; }

    // Looks a call up into slot; false when the library is missing or lacks it.
    template <typename F>
    bool bind(const char* name, F* slot) const {
        *slot = reinterpret_cast<F>(find(name));
        return *slot != nullptr;
    }

  private:
    void* find(const char* name) const;
    void* handle_ = nullptr;
};

// A library's table of calls, filled by `bindAll` from the first of `names` that opens; made
// once, by whichever thread asks first. Null when the library is missing or lacks a call.
template <typename Table>
const Table* loadOnce(std::initializer_list<const char*> names,
                      bool (*bindAll)(const LoadedLibrary&, Table&)) {
    static Table table;
    static const Table* loaded = bindAll(LoadedLibrary(names), table) ? &table : nullptr;
    return loaded;
}

}  // namespace platform
