// What the Search button does with the form as it stands.
#pragma once

#include <string_view>

enum class SearchPlan {
    RefuseSoundexWithoutField, // "All Fields" with "Soundex"
    RefuseEmptyText,           // nothing but white space in the search text
    FullListing,               // "*" under "All Counties"
    AllCounties,               // the criterion over every county
    OneCounty,                 // the criterion over the chosen county
};

// The soundex refusal comes first and looks at neither the text nor the county.
//   (-1, 0, 3, "*")     -> RefuseSoundexWithoutField
//   ( 4, 1, 0, "  ")    -> RefuseEmptyText
//   (-1, 1, 3, " * ")   -> FullListing
//   (-1, 0, 0, "**")    -> AllCounties
//   ( 4, 0, 0, "*")     -> OneCounty
SearchPlan ChooseSearch(int countyKey, int fieldKey, int criterionKey, std::string_view criteriaText);

inline constexpr const char* kSoundexNeedsFieldMessage = "You must choose a field for a soundex search";
inline constexpr const char* kEmptyCriteriaMessage = "Enter search criteria";
inline constexpr const char* kBadCountyMessage = "Error";
inline constexpr const char* kProgressText = "Searching";
