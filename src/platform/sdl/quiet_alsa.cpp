#include "platform/sdl/quiet_alsa.h"

#include <dlfcn.h>

namespace platform {

namespace {

// The handler's shape in alsa/error.h; it ignores everything.
void silentAlsaHandler(const char*, int, const char*, int, const char*, ...) {}

using SetHandler = int (*)(void (*)(const char*, int, const char*, int, const char*, ...));

}  // namespace

void quietAlsaErrors() {
    // SDL opens the library itself; opening it here first gives both of us the same instance,
    // so the handler set here is the one SDL's calls report through. It stays loaded.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(silentAlsaHandler);
}

}  // namespace platform
