// The search text: the criteria text trimmed, then lower-cased.
#include "search/search_text.h"

#include "upp/core/string_ops.h"

Upp::String SearchText(std::string_view criteriaText) {
    return Upp::ToLower(Upp::TrimView(criteriaText));
}
