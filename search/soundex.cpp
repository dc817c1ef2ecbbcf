// The soundex code of this program's own variant.
#include "search/soundex.h"

#include "upp/core/string_ops.h"

#include <array>
#include <iterator>
#include <string_view>

namespace {

// The digit of each upper-cased byte, or 0 where it has none.
constexpr std::array<char, 256> kDigits = [] {
    std::array<char, 256> digits{};
    constexpr std::string_view kGroups[] = {"BFPV", "CGJKQSXZ", "DT", "L", "MN", "R"};
    for (std::size_t group = 0; group < std::size(kGroups); ++group)
        for (char c : kGroups[group]) digits[static_cast<unsigned char>(c)] = static_cast<char>('1' + group);
    return digits;
}();

char soundexDigit(char c) { return kDigits[static_cast<unsigned char>(c)]; }

} // namespace

std::string_view SoundexInto(std::string_view text, std::array<char, 4>& code) {
    text = Upp::TrimView(text);
    if (text.empty()) return {};
    code.fill('0');
    code[0] = Upp::ToUpperChar(text[0]);
    std::size_t length = 1;
    // The previous character starts empty so that the second character is never compared with the first.
    bool hasPrevious = false;
    char previous = 0;
    // Digits after the third never reach the code, so the scan may stop once it is full.
    for (std::size_t i = 1; i < text.size() && length < code.size(); ++i) {
        const char c = Upp::ToUpperChar(text[i]);
        if (hasPrevious && c == previous) {
            hasPrevious = false;
            continue;
        }
        hasPrevious = true;
        previous = c;
        if (const char digit = soundexDigit(c)) code[length++] = digit;
    }
    return {code.data(), code.size()};
}

Upp::String Soundex(std::string_view text) {
    std::array<char, 4> code{};
    return Upp::String(SoundexInto(text, code));
}
