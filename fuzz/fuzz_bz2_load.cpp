// Loading the lines of any block: never reads outside it and never fails.
#include "data/load_county_lines.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An exact-size copy, so that any read past the block is caught.
    auto block = std::make_unique<unsigned char[]>(size);
    if (size) std::memcpy(block.get(), data, size);
    Upp::Vector<Upp::String> lines = LoadLinesFromBlock(block.get(), static_cast<int>(size));
    for (const Upp::String& line : lines)
        if (line.IsEmpty() || line.Find("\n") >= 0) std::abort();
    return 0;
}
