// Word capitalising of any bytes: same length, only letters change, and only their case.
#include "upp/core/string_ops.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Upp::String caps = Upp::InitCaps(text);
    if (caps.GetCount() != static_cast<int>(size)) std::abort();
    if (Upp::ToLower(caps.View()) != Upp::ToLower(text)) std::abort();
    if (Upp::InitCaps(caps.View()) != caps) std::abort();
    return 0;
}
