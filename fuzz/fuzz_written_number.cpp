// Any bytes as a number written as people write it, read with
// libphonenumber for one of several regions, dashes read each way.

#include <cstdlib>
#include <string>

#include "engine/WrittenNumber.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static const char* regions[] = {"US", "GB", "DE", "FR", "JP", "IN", "BR", "AU"};
    const std::string region = regions[data[0] % 8];
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        constexpr keyloom::TTypedDashes kDashes[] = {keyloom::TTypedDashes::CutsUnlessValid,
                                                     keyloom::TTypedDashes::Cuts,
                                                     keyloom::TTypedDashes::Ignored};
        const auto number = keyloom::ReadWrittenNumber(text, region, kDashes[(data[0] >> 5) % 3],
                                                       (data[0] & 0x08) != 0);
        // Whatever is kept in digits and whatever is to be spelt come from
        // the text: never longer than it with its separators.
        if (number.fixed.size() + number.rest.size() > 2 * text.size() + 8) {
            std::abort();
        }
    } catch (const keyloom::Exception&) {
    }
    return 0;
}
