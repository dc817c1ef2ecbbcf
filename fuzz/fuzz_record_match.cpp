// Every record test against the plain reference, for any search text, line, field and criterion.
//
// Input: one byte of criterion, one of field key, then the search text up to the first NUL byte,
// then the record line.
#include "search/record_match.h"
#include "search/search_text.h"
#include "tests/support/reference_search.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    int criterion = data[0] % 4;
    int field = data[1] % 8 - 1; // -1 to 6: the window offers 0 to 6 but nothing may break on others
    std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
    std::size_t nul = rest.find('\0');
    std::string text(rest.substr(0, nul));
    std::string line(nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1));

    RecordMatcher matcher(static_cast<Criterion>(criterion), field, SearchText(text).View());
    bool got = matcher.Matches(line);
    bool expected = field >= 0 && reference::Matches(line, criterion, field, text);
    if (criterion == 3 && SearchText(text).IsEmpty()) expected = false;
    if (got != expected) std::abort();
    return 0;
}
