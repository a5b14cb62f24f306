#pragma once

// The entry point of keyloom-phonenumber.so: one unmangled function that
// returns the module's operations, for dlsym.  Its name carries the layout
// of TPhoneNumberModule: a module of another layout left in plugins/ is
// refused, not called.

#include <string>

#include "engine/PhoneNumberReader.h"

namespace keyloom {

struct TPhoneNumberModule {
    TPhoneNumberFacts (*read)(const std::string& text, const std::string& region);
    bool (*isSupportedRegion)(const std::string& region);
    // Parses libphonenumber's metadata, which the first question would.
    void (*prepare)();
};

// In plugins/ beside the programs: a folder of its own keeps it out of the
// dynamic linker's cache and of the package's ldconfig calls.
inline constexpr const char kPhoneNumberModuleFolder[] = "plugins";
inline constexpr const char kPhoneNumberModuleFile[] = "keyloom-phonenumber.so";
inline constexpr const char kPhoneNumberModuleEntry[] = "keyloom_phone_number_module_2";

}  // namespace keyloom

extern "C" const keyloom::TPhoneNumberModule* keyloom_phone_number_module_2();
