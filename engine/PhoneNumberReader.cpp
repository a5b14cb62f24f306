#include "engine/PhoneNumberReader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "base/Exception.h"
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
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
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

const TPhoneNumberModule& Module() {
    // A failed load throws here and is tried again on the next question.
    static const TPhoneNumberModule& module = Load();
    return module;
}

}  // namespace

TPhoneNumberFacts ReadPhoneNumber(const std::string& text, const std::string& region) {
    return Module().read(text, region);
}

bool IsSupportedRegion(const std::string& region) {
    return Module().isSupportedRegion(region);
}

}  // namespace keyloom
