/*
 * Opens SDL2 at run time with dlopen and fills one static TSdlAudio with the entry points the
 * sound code calls, so the program still starts where SDL2 is missing. SdlAudio loads it once, on
 * the first call, and returns the table or null.
 */
#include "platform/sound/SdlAudio.h"

#include <dlfcn.h>

namespace keyloom {
namespace {

template <typename TFunction>
bool Take(void* library, const char* name, TFunction& function) {
    function = reinterpret_cast<TFunction>(dlsym(library, name));
    return function != nullptr;
}

const TSdlAudio* Load() {
    // Never closed: SDL's own threads and atexit handlers outlive any caller.
    void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return nullptr;
    }
    // Static so the table outlives the call; after a failed lookup it stays partly filled but is
    // never returned.
    static TSdlAudio sdl{};
    // && stops at the first missing symbol, and one missing symbol makes SDL unavailable.
    const bool complete = Take(library, "SDL_SetHint", sdl.SetHint) &&
                          Take(library, "SDL_Init", sdl.Init) &&
                          Take(library, "SDL_QuitSubSystem", sdl.QuitSubSystem) &&
                          Take(library, "SDL_OpenAudioDevice", sdl.OpenAudioDevice) &&
                          Take(library, "SDL_CloseAudioDevice", sdl.CloseAudioDevice) &&
                          Take(library, "SDL_PauseAudioDevice", sdl.PauseAudioDevice) &&
                          Take(library, "SDL_LockAudioDevice", sdl.LockAudioDevice) &&
                          Take(library, "SDL_UnlockAudioDevice", sdl.UnlockAudioDevice) &&
                          Take(library, "SDL_ClearQueuedAudio", sdl.ClearQueuedAudio) &&
                          Take(library, "SDL_QueueAudio", sdl.QueueAudio) &&
                          Take(library, "SDL_GetQueuedAudioSize", sdl.GetQueuedAudioSize) &&
                          Take(library, "SDL_RWFromConstMem", sdl.RWFromConstMem) &&
                          Take(library, "SDL_LoadWAV_RW", sdl.LoadWAV_RW) &&
                          Take(library, "SDL_FreeWAV", sdl.FreeWAV) &&
                          Take(library, "SDL_BuildAudioCVT", sdl.BuildAudioCVT) &&
                          Take(library, "SDL_ConvertAudio", sdl.ConvertAudio) &&
                          Take(library, "SDL_TLSCleanup", sdl.TLSCleanup);
    return complete ? &sdl : nullptr;
}

}  // namespace

const TSdlAudio* SdlAudio() {
    // Load runs once, even with concurrent first calls, and its result, null included, is kept, so
    // a missing SDL2 is not retried.
    static const TSdlAudio* const sdl = Load();
    return sdl;
}

}  // namespace keyloom
