// Splitting keeps every byte and every empty piece; the one-pass replace of "| " matches a plain scan.
#include "upp/core/string_ops.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);

    // With empty pieces kept, there is one more piece than there are separators, and joining the
    // pieces with "|" must give back the input exactly.
    Upp::Vector<Upp::String> pieces = Upp::Split(text, '|', false);
    if (pieces.size() != static_cast<std::size_t>(std::count(text.begin(), text.end(), '|')) + 1) std::abort();
    std::string joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) joined += (i ? "|" : "") + pieces[i].ToStd();
    if (joined != text) std::abort();

    // With empty pieces dropped, no line may be empty or contain a line feed.
    Upp::Vector<Upp::String> lines = Upp::Split(text, '\n', true);
    for (const Upp::String& line : lines)
        if (line.IsEmpty() || line.Find("\n") >= 0) std::abort();

    // The reference copies each byte and skips one blank directly after a "|", so "a|  b" becomes
    // "a| b".
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        plain += text[i];
        if (text[i] == '|' && i + 1 < text.size() && text[i + 1] == ' ') ++i;
    }
    if (Upp::Replace(text, "| ", "|").ToStd() != plain) std::abort();
    return 0;
}
