#include "engine/PhoneNumberReader.h"

#include <dlfcn.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <mutex>
#include <utility>

#include "base/Exception.h"
#include "base/StartAhead.h"
#include "engine/phonenumber/PhoneNumberModule.h"

namespace keyloom {
namespace {

// The module in plugins/ beside the running program, as the data files are; a program
// built elsewhere (a test) finds it on its library path.
std::string ModulePath() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path beside =
        program.parent_path() / kPhoneNumberModuleFolder / kPhoneNumberModuleFile;
    return !error && std::filesystem::exists(beside, error) ? beside.string()
                                                            : kPhoneNumberModuleFile;
}

const TPhoneNumberModule& Load() {
    const std::string path = ModulePath();
    // Kept for the run: libphonenumber's metadata is a singleton inside it.
    // Bound lazily: ICU, protobuf and abseil come with it, and binding all
    // their symbols at once took longer than the few calls a program makes.
    void* library = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr) {
        const char* why = dlerror();
        throw Exception("Cannot load " + path + ": " + (why ? why : "unknown error"));
    }
    using TEntry = const TPhoneNumberModule* (*)();
    const auto entry = reinterpret_cast<TEntry>(dlsym(library, kPhoneNumberModuleEntry));
    const TPhoneNumberModule* module = entry ? entry() : nullptr;
    if (module == nullptr) {
        throw Exception(path + " is no phone number module of this version of Keyloom.");
    }
    return *module;
}

// The module once loaded, and a load begun ahead on a thread of its own.
std::atomic<const TPhoneNumberModule*> loaded{nullptr};
std::mutex loading;
std::future<const TPhoneNumberModule*> ahead;

const TPhoneNumberModule& Module() {
    if (const TPhoneNumberModule* module = loaded.load(std::memory_order_acquire)) {
        return *module;
    }
    const std::lock_guard lock(loading);
    if (const TPhoneNumberModule* module = loaded.load(std::memory_order_relaxed)) {
        return *module;
    }
    // The first question waits for a load begun ahead and throws its
    // failure; a failed load is tried again on the next question.
    const TPhoneNumberModule* module = ahead.valid() ? std::exchange(ahead, {}).get() : &Load();
    loaded.store(module, std::memory_order_release);
    return *module;
}

}  // namespace

bool StartLoadingPhoneNumbers() {
    const std::lock_guard lock(loading);
    if (ahead.valid() || loaded.load(std::memory_order_relaxed) != nullptr) {
        return true;
    }
    return StartAhead(ahead, [] {
        const TPhoneNumberModule* module = &Load();
        module->prepare();
        return module;
    });
}

TPhoneNumberFacts ReadPhoneNumber(const std::string& text, const std::string& region) {
    return Module().read(text, region);
}

bool IsSupportedRegion(const std::string& region) {
    return Module().isSupportedRegion(region);
}

}  // namespace keyloom
