// A read-only stream over a byte range in memory.
#include "upp/core/stream.h"

#include <algorithm>
#include <cstring>

namespace Upp {

MemReadStream::MemReadStream(const void* data, int64 size)
    : data_(static_cast<const unsigned char*>(data)), size_(data ? std::max<int64>(size, 0) : 0) {}

int MemReadStream::Get(void* data, int size) {
    int64 n = std::min<int64>(std::max(size, 0), GetLeft());
    if (n <= 0) return 0;
    std::memcpy(data, data_ + pos_, static_cast<std::size_t>(n));
    pos_ += n;
    return static_cast<int>(n);
}

} // namespace Upp
