// What the Search button does with the form as it stands.
#include "search/search_plan.h"

#include "search/criterion.h"
#include "upp/core/string_ops.h"

SearchPlan ChooseSearch(int countyKey, int fieldKey, int criterionKey, std::string_view criteriaText) {
    // Checked before the text, so field key 0 with Soundex is refused even when the text is blank.
    if (fieldKey == 0 && criterionKey == static_cast<int>(Criterion::Soundex))
        return SearchPlan::RefuseSoundexWithoutField;
    std::string_view text = Upp::TrimView(criteriaText);
    if (text.empty()) return SearchPlan::RefuseEmptyText;
    // Only under county key -1 does a trimmed "*" list everything.
    if (countyKey == -1) return text == "*" ? SearchPlan::FullListing : SearchPlan::AllCounties;
    return SearchPlan::OneCounty;
}
