// Soundex of any bytes: four characters or empty, the same as the plain reference.
#include "search/soundex.h"
#include "tests/support/reference_search.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string code = Soundex(text).ToStd();
    if (code.size() != 0 && code.size() != 4) std::abort();
    if (code != reference::SoundexCode(text)) std::abort();
    return 0;
}
