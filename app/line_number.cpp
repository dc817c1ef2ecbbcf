// The row-number column: the table hands over the row's index, the column shows index + 1.
#include "app/quillmere.h"

#include <cstdint>

Upp::Value quillmere::LineNumber::Format(const Upp::Value& q) const {
    // Wrapping arithmetic: the null's smallest value and the largest index both stay defined.
    auto sum = static_cast<std::uint64_t>(q.ToInt64()) + 1u;
    return Upp::Value(static_cast<Upp::int64>(sum));
}
