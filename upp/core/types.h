// Small value types shared by the whole platform layer.
#pragma once

#include <cstdint>
#include <vector>

namespace Upp {

using int64 = std::int64_t;

template <class T>
using Vector = std::vector<T>;

struct Size {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// Right and bottom are exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace Upp
