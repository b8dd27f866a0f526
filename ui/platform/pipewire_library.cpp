#include "ui/platform/pipewire_library.h"

#include <dlfcn.h>

#include <optional>

namespace zentrel {
namespace {

std::optional<PipeWireLibrary> openPipeWire() {
    // Kept open for the life of the process: PipeWire's own threads run its code.
    void* handle = dlopen("libpipewire-0.3.so.0", RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return std::nullopt;
    PipeWireLibrary lib;
    bool complete = true;
#define ZENTREL_PIPEWIRE_RESOLVE(name)                                          \
    lib.name = reinterpret_cast<decltype(lib.name)>(dlsym(handle, #name));      \
    complete = complete && lib.name != nullptr;
    ZENTREL_PIPEWIRE_FUNCTIONS(ZENTREL_PIPEWIRE_RESOLVE)
#undef ZENTREL_PIPEWIRE_RESOLVE
    if (!complete) {
        dlclose(handle);
        return std::nullopt;
    }
    lib.pw_init(nullptr, nullptr);
    return lib;
}

}  // namespace

const PipeWireLibrary* pipeWireLibrary() {
    static const std::optional<PipeWireLibrary> library = openPipeWire();  // thread-safe, once
    return library ? &*library : nullptr;
}

}  // namespace zentrel
