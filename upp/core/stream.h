// Read-only streams: the base the decompressor reads from, and one over a byte range in memory.
#pragma once

#include "upp/core/types.h"

namespace Upp {

class Stream {
public:
    virtual ~Stream() = default;
    // Copies up to size bytes into data and returns how many it copied; 0 at the end.
    virtual int Get(void* data, int size) = 0;
    virtual bool IsEof() const = 0;
};

// Never reads outside [data, data + size).
class MemReadStream : public Stream {
public:
    MemReadStream(const void* data, int64 size);
    int Get(void* data, int size) override;
    bool IsEof() const override { return pos_ >= size_; }
    int64 GetLeft() const { return size_ - pos_; }

private:
    const unsigned char* data_;
    int64 size_;
    int64 pos_ = 0;
};

} // namespace Upp
