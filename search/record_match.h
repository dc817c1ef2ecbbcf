// The test of one record line against the search text, for each criterion; made once per search.
//
// s is the search text (trimmed and lower-cased, see SearchText); a field is a piece of the line split
// at "|" with empty pieces kept, field key k >= 1 choosing field k - 1 and key 0 meaning All Fields.
//
//   criterion    one field                       All Fields (F = "|" + lower(line), every "| " -> "|")
//   Contains     lower(field) contains s         lower(line) contains s
//   StartsWith   lower(field) begins with s      F contains "|" + s
//   ExactMatch   trim(lower(field)) == s         F + "|" contains "|" + s + "|"
//   Soundex      Soundex(field) == Soundex(s)    never
//
// "*" as the whole text matches every record in Contains, and is an ordinary byte elsewhere. The "| "
// replacement is one left-to-right pass over the record side only, never over s. A Soundex text without
// a code (blank) matches nothing. A record with fewer fields than the key needs never matches, and a
// negative key matches nothing.
//
// With the record "AGHALEE Town|Aghalee|Upper Massereene|Lurgan|Antrim|Ulster":
//   StartsWith All Fields "lurgan" yes, "massereene" no, "lurgan|antrim" yes, "ulster|" no
//   ExactMatch All Fields "aghalee" yes; on Place "aghalee" no, "aghalee town" yes
//   Contains All Fields "e|l" yes; on Barony "e|l" no
// With the record "a|  b|c", StartsWith All Fields "b" no (only the first blank goes), "a| b" yes.
#pragma once

#include "search/criterion.h"
#include "upp/core/string.h"

#include <string>
#include <string_view>

class RecordMatcher {
  public:
    RecordMatcher(Criterion criterion, int fieldKey, std::string_view searchText);

    // Whether line matches. Reads nothing beyond line and allocates nothing once the scratch buffer has
    // grown to the longest line; the buffer makes a matcher usable from one thread at a time.
    bool Matches(std::string_view line) const;

  private:
    bool matchesField(std::string_view field) const;
    bool matchesAllFields(std::string_view line) const;
    std::string_view lowered(std::string_view text) const;
    std::string_view framed(std::string_view line, bool closingSeparator) const;

    Criterion criterion_;
    int fieldKey_;
    Upp::String text_;
    Upp::String needle_;             // what the All Fields forms look for in the framed line
    bool matchesEverything_ = false; // Contains "*"
    bool matchesNothing_ = false;
    Upp::String code_;            // the soundex code of the text
    mutable std::string scratch_; // the lower-cased field or framed line of the line being tested
};

// One-line forms that build a matcher per call, for tests and fuzzing; the window builds one per search.
bool MatchesContains(std::string_view line, int fieldKey, std::string_view text);
bool MatchesStartsWith(std::string_view line, int fieldKey, std::string_view text);
bool MatchesExact(std::string_view line, int fieldKey, std::string_view text);
bool MatchesSoundex(std::string_view line, int fieldKey, std::string_view text);
