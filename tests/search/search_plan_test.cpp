// What the Search button chooses to do, for the form as it stands.
#include "search/search_plan.h"

#include <gtest/gtest.h>

namespace {

TEST(ChooseSearch, RefusalsComeFirstThenTheCountyDecides) {
    struct Case {
        int county, field, criterion;
        const char* text;
        SearchPlan plan;
    } cases[] = {
        {-1, 0, 3, "*", SearchPlan::RefuseSoundexWithoutField}, // before the text is looked at
        {4, 0, 3, "", SearchPlan::RefuseSoundexWithoutField},
        {4, 0, 3, "kil", SearchPlan::RefuseSoundexWithoutField},
        {4, 1, 0, "", SearchPlan::RefuseEmptyText},
        {-1, 2, 1, " \t\r\n\v\f", SearchPlan::RefuseEmptyText},
        {-1, 0, 0, "*", SearchPlan::FullListing},
        {-1, 1, 3, "  * ", SearchPlan::FullListing}, // soundex on a field lists too
        {-1, 6, 2, "\t*\n", SearchPlan::FullListing},
        {-1, 0, 0, "**", SearchPlan::AllCounties},
        {-1, 0, 0, "* *", SearchPlan::AllCounties},
        {-1, 0, 0, "*a", SearchPlan::AllCounties},
        {-1, 3, 1, "kil", SearchPlan::AllCounties},
        {0, 0, 0, "*", SearchPlan::OneCounty},
        {31, 1, 3, "Skerries", SearchPlan::OneCounty},
        {40, 1, 0, "x", SearchPlan::OneCounty}, // the county search itself reports a bad index
        {-1, 0, 9, "x", SearchPlan::AllCounties}, // an unknown criterion searches with Contains
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseSearch(c.county, c.field, c.criterion, c.text), c.plan)
            << c.county << " " << c.field << " " << c.criterion << " '" << c.text << "'";
}

} // namespace
