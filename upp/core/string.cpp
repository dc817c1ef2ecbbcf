// Upp::String operations that do not fit in the header.
#include "upp/core/string.h"

#include <algorithm>

namespace Upp {

// A negative from counts as 0; from past the end gives -1, while from equal to the length still
// searches, so an empty what is found there.
int String::Find(std::string_view what, int from) const {
    if (from < 0) from = 0;
    if (from > GetCount()) return -1;
    std::size_t at = text_.find(what, static_cast<std::size_t>(from));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

// Both values are clamped: on "abcde", Mid(3, 10) gives "de" and Mid(-2, 2) gives "ab".
String String::Mid(int pos, int count) const {
    pos = std::clamp(pos, 0, GetCount());
    count = std::clamp(count, 0, GetCount() - pos);
    return String(text_.substr(static_cast<std::size_t>(pos), static_cast<std::size_t>(count)));
}

} // namespace Upp
