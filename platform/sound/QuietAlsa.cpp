#include "platform/sound/QuietAlsa.h"

#include <dlfcn.h>

namespace keyloom {
namespace {

// libasound's snd_lib_error_handler_t and snd_lib_error_set_handler.
using TErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                               const char* format, ...);
using TSetHandler = int (*)(TErrorHandler handler);

void SayNothing(const char*, int, const char*, int, const char*, ...) {}

TSetHandler SetHandlerOf(void* library) {
    return library ? reinterpret_cast<TSetHandler>(dlsym(library, "snd_lib_error_set_handler"))
                   : nullptr;
}

}  // namespace

// The library SDL loads is the one opened here: one handler for both.
TQuietAlsa::TQuietAlsa() : library_(dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
    if (const TSetHandler set = SetHandlerOf(library_)) {
        set(SayNothing);
    }
}

TQuietAlsa::~TQuietAlsa() {
    // Back to libasound's own handler; a null handler restores it.
    if (const TSetHandler set = SetHandlerOf(library_)) {
        set(nullptr);
    }
    if (library_) {
        dlclose(library_);
    }
}

}  // namespace keyloom
