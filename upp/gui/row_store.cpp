// Packed row storage in large shared chunks.
#include "upp/gui/row_store.h"

#include <algorithm>
#include <cstring>

namespace Upp {

namespace {

enum Tag : unsigned char { kNull, kInt, kInt64, kText };

constexpr std::size_t kChunkBytes = 256 * 1024;

// The result is the number of 7-bit groups: 127 takes 1 byte and 300 takes 2.
std::size_t VarintSize(std::size_t v) {
    std::size_t n = 1;
    while (v >= 0x80) {
        v >>= 7;
        ++n;
    }
    return n;
}

// The low 7 bits come first, and the high bit marks every byte but the last. For example, 300 is
// written as 0xAC 0x02.
unsigned char* WriteVarint(unsigned char* p, std::size_t v) {
    while (v >= 0x80) {
        *p++ = static_cast<unsigned char>(v | 0x80);
        v >>= 7;
    }
    *p++ = static_cast<unsigned char>(v);
    return p;
}

// Bytes are read until one has a clear high bit, so the input must be bytes written by
// WriteVarint.
const unsigned char* ReadVarint(const unsigned char* p, std::size_t& v) {
    v = 0;
    int shift = 0;
    for (;;) {
        const unsigned char byte = *p++;
        v |= static_cast<std::size_t>(byte & 0x7f) << shift;
        if (!(byte & 0x80)) return p;
        shift += 7;
    }
}

// The cell after the one at p.
const unsigned char* SkipCell(const unsigned char* p) {
    // The payload sizes match Cell::Encode; a null tag has no payload.
    switch (*p++) {
    case kInt:
        return p + sizeof(int);
    case kInt64:
        return p + sizeof(int64);
    case kText: {
        std::size_t length = 0;
        p = ReadVarint(p, length);
        return p + length;
    }
    default:
        return p;
    }
}

// memcpy is used because payloads sit at any byte offset in a chunk, with no alignment.
Value Decode(const unsigned char* p) {
    switch (*p++) {
    case kInt: {
        int x;
        std::memcpy(&x, p, sizeof x);
        return Value(x);
    }
    case kInt64: {
        int64 x;
        std::memcpy(&x, p, sizeof x);
        return Value(x);
    }
    case kText: {
        std::size_t length = 0;
        p = ReadVarint(p, length);
        return Value(String(reinterpret_cast<const char*>(p), static_cast<int>(length)));
    }
    default:
        return Value();
    }
}

} // namespace

// One cell to write, without a copy of its text.
struct RowStore::Cell {
    Tag tag = kNull;
    int64 number = 0;
    std::string_view text;

    // Int is checked before Int64, and any value that is neither a number nor a String becomes a
    // null cell. The text view points into the Value's string, which only has to live until Write
    // has encoded it.
    static Cell Of(const Value& v) {
        if (v.IsInt()) return {kInt, v.ToInt(), {}};
        if (v.IsInt64()) return {kInt64, v.ToInt64(), {}};
        if (const String* s = v.GetString()) return {kText, 0, s->View()};
        return {};
    }
    std::size_t Size() const {
        switch (tag) {
        case kInt: return 1 + sizeof(int);
        case kInt64: return 1 + sizeof(int64);
        case kText: return 1 + VarintSize(text.size()) + text.size();
        default: return 1;
        }
    }
    // Exactly Size() bytes are written, which is what the caller reserved.
    unsigned char* Encode(unsigned char* p) const {
        *p++ = tag;
        if (tag == kInt) {
            const int x = static_cast<int>(number);
            std::memcpy(p, &x, sizeof x);
            return p + sizeof x;
        }
        if (tag == kInt64) {
            std::memcpy(p, &number, sizeof number);
            return p + sizeof number;
        }
        if (tag == kText) {
            p = WriteVarint(p, text.size());
            if (!text.empty()) std::memcpy(p, text.data(), text.size());
            return p + text.size();
        }
        return p;
    }
};

// A negative count acts as zero, and zero frees everything through Clear. Shrinking drops row
// pointers but keeps their bytes in the chunks until Clear.
void RowStore::SetCount(int rows) {
    rows = std::max(rows, 0);
    if (rows == 0) return Clear();
    rows_.resize(static_cast<std::size_t>(rows), nullptr);
}

void RowStore::Clear() {
    // Swapping with empty vectors gives their capacity back, which clear() would not do.
    std::vector<const unsigned char*>().swap(rows_);
    std::vector<std::unique_ptr<unsigned char[]>>().swap(chunks_);
    capacity_ = 0;
    used_ = 0;
    lastRow_ = nullptr;
}

// Cells are walked one by one from the row's start, so the cost grows with the index.
Value RowStore::Get(int row, int index) const {
    if (row < 0 || row >= GetCount() || index < 0) return Value();
    const unsigned char* p = rows_[static_cast<std::size_t>(row)];
    if (!p) return Value();
    std::size_t count = 0;
    p = ReadVarint(p, count);
    if (static_cast<std::size_t>(index) >= count) return Value();
    for (int i = 0; i < index; ++i) p = SkipCell(p);
    return Decode(p);
}

void RowStore::Set(int row, int index, const Value& value) { Write(row, index, Cell::Of(value)); }

void RowStore::SetText(int row, int index, std::string_view text) { Write(row, index, Cell{kText, 0, text}); }

// When the newest chunk lacks room, its rest is left unused and a new chunk is started, sized
// exactly for a request larger than 256 KiB. lastRow_ is reset because no row ends the new chunk
// yet.
unsigned char* RowStore::Reserve(std::size_t bytes) {
    if (used_ + bytes > capacity_) {
        const std::size_t size = std::max(kChunkBytes, bytes);
        chunks_.emplace_back(new unsigned char[size]);
        capacity_ = size;
        used_ = 0;
        lastRow_ = nullptr;
    }
    unsigned char* p = chunks_.back().get() + used_;
    used_ += bytes;
    return p;
}

// Writing past the last row first adds null rows up to it.
void RowStore::Write(int row, int index, const Cell& cell) {
    if (row < 0 || index < 0) return;
    if (row >= GetCount()) rows_.resize(static_cast<std::size_t>(row) + 1, nullptr);
    const unsigned char*& slot = rows_[static_cast<std::size_t>(row)];
    const std::size_t at = static_cast<std::size_t>(index);

    std::size_t count = 0;
    const unsigned char* cells = nullptr;
    const unsigned char* end = nullptr;
    const unsigned char* target = nullptr; // where the cell at index begins
    // One pass finds the cell count, the start of the target cell, if the row holds it, and the
    // end of the row's last cell.
    if (slot) {
        cells = ReadVarint(slot, count);
        end = cells;
        for (std::size_t i = 0; i < count; ++i) {
            if (i == at) target = end;
            end = SkipCell(end);
        }
    }

    // The common case: the next cell of the row that ends the newest chunk grows it in place.
    const std::size_t cellSize = cell.Size();
    unsigned char* base = chunks_.empty() ? nullptr : chunks_.back().get();
    // Growing in place needs all of these: this row ends the used bytes of the newest chunk, the
    // write appends exactly the next index, the new count still fits in the one-byte header, and
    // the chunk has room. For example, a 3-cell row gets header 4 and the cell at its end.
    if (slot && slot == lastRow_ && end == base + used_ && at == count && count + 1 < 0x80 &&
        used_ + cellSize <= capacity_) {
        // slot is a const pointer, so a writable pointer is rebuilt from its offset into the
        // chunk.
        unsigned char* writable = base + (slot - base);
        writable[0] = static_cast<unsigned char>(count + 1);
        cell.Encode(writable + (end - slot));
        used_ += cellSize;
        return;
    }

    // Otherwise the row is written anew at the end of the newest chunk.
    if (!target) target = end;
    const unsigned char* after = at < count ? SkipCell(target) : end;
    const std::size_t before = static_cast<std::size_t>(target - cells);
    const std::size_t rest = static_cast<std::size_t>(end - after);
    // For example, with count 2 and index 5 there are 3 null cells, and the new count is 6. Each
    // null cell is the single kNull byte that memset writes.
    const std::size_t gap = at > count ? at - count : 0; // null cells up to the new one
    const std::size_t newCount = std::max(count, at + 1);
    const std::size_t size = VarintSize(newCount) + before + gap + cellSize + rest;

    // Reserve may start a new chunk, but older chunks are never freed before Clear, so cells and
    // after still point at valid bytes to copy.
    unsigned char* fresh = Reserve(size);
    unsigned char* p = WriteVarint(fresh, newCount);
    if (before) std::memcpy(p, cells, before);
    p += before;
    if (gap) std::memset(p, kNull, gap);
    p += gap;
    p = cell.Encode(p);
    if (rest) std::memcpy(p, after, rest);
    slot = fresh;
    // This lets the next cell of this row grow in place.
    lastRow_ = fresh;
}

// The table ends up with order.size() rows, so rows left out are dropped while their bytes stay in
// the chunks until Clear. The indices in order are used unchecked.
void RowStore::Reorder(const std::vector<int>& order) {
    std::vector<const unsigned char*> sorted(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) sorted[i] = rows_[static_cast<std::size_t>(order[i])];
    rows_.swap(sorted);
}

} // namespace Upp
