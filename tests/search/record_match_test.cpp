// The record tests of each criterion over a few hand-written records, one row per case.
#include "search/criterion.h"
#include "search/record_match.h"
#include "search/search_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string_view>

namespace {

// Six fields with a mixed-case place, so each test also shows that the stored line is folded
// before comparing.
constexpr std::string_view kRecord = "AGHALEE Town|Aghalee|Upper Massereene|Lurgan|Antrim|Ulster";
// The header line is treated as an ordinary record, with no special case.
constexpr std::string_view kHeader = "Place|Parish|Barony|Union|County|Province";
// The union field is empty, so "||" sits between barony and county.
constexpr std::string_view kEmptyUnion = "x|p|b||Antrim|Ulster";
// Only two fields, so field keys 3 to 6 name fields that do not exist.
constexpr std::string_view kShort = "AGHALEE Town|Aghalee";
// These three lines put one blank after, two blanks after and one blank before a separator, where
// the trimming rules of each criterion differ.
constexpr std::string_view kOneBlank = "a| b|c";
constexpr std::string_view kTwoBlanks = "a|  b|c";
constexpr std::string_view kBlankBefore = "a |b";

// Key 0 searches all fields; keys 1 to 6 pick the fields in order, so county is 5.
constexpr int kAllFields = 0;
constexpr int kPlace = 1;
constexpr int kParish = 2;
constexpr int kBarony = 3;
constexpr int kUnion = 4;
constexpr int kCounty = 5;
constexpr int kProvince = 6;

constexpr Criterion kContains = Criterion::Contains;
constexpr Criterion kStarts = Criterion::StartsWith;
constexpr Criterion kExact = Criterion::ExactMatch;
constexpr Criterion kSoundex = Criterion::Soundex;

struct MatchCase {
    const char* name;
    Criterion criterion;
    int fieldKey;
    // For example "  LURGAN " reaches the matcher as "lurgan".
    std::string_view criteriaText; // as typed: it goes through SearchText
    std::string_view line;
    bool matches;
};

// Rules the rows fix: "*" as the whole text matches any present field under Contains, even an
// empty one, but is a plain byte elsewhere; a key beyond the record's fields never matches; bytes
// above 127 are not folded. All Fields Exact and Starts With skip one blank after a separator but
// not two, while a single field is trimmed for Exact Match. Soundex needs the whole field, never
// matches on All Fields, and never matches when text and field are both empty or both blank.
constexpr MatchCase kMatchCases[] = {
    // Contains
    {"contains across fields", kContains, kAllFields, "massereene", kRecord, true},
    {"contains in the barony", kContains, kBarony, "massereene", kRecord, true},
    {"contains not in the place", kContains, kPlace, "massereene", kRecord, false},
    {"contains across a separator", kContains, kAllFields, "e|l", kRecord, true},
    {"contains within one field only", kContains, kBarony, "e|l", kRecord, false},
    {"contains on the county, key 5", kContains, kCounty, "antrim", kRecord, true},
    {"contains typed with blanks and capitals", kContains, kUnion, "  LURGAN ", kRecord, true},
    {"contains * on all fields", kContains, kAllFields, "*", kRecord, true},
    {"contains * on a field", kContains, kProvince, "*", kRecord, true},
    {"contains * on an empty field", kContains, kUnion, "*", kEmptyUnion, true},
    {"contains * only as the whole text", kContains, kAllFields, "a*", kRecord, false},
    {"contains on a short record", kContains, kBarony, "aghalee", kShort, false},
    {"contains * on a short record", kContains, kProvince, "*", kShort, false},
    {"contains on the last field present", kContains, kParish, "aghalee", kShort, true},
    {"contains on an empty field", kContains, kUnion, "x", kEmptyUnion, false},
    {"contains a byte above 127 is not folded", kContains, kAllFields, "\xe9", "\xc9ire|x", false},
    {"contains a byte above 127 as stored", kContains, kAllFields, "\xe9", "\xe9ire|x", true},

    // Starts With
    {"starts with some field", kStarts, kAllFields, "lurgan", kRecord, true},
    {"starts with inside a field only", kStarts, kAllFields, "massereene", kRecord, false},
    {"starts with on the place", kStarts, kPlace, "aghalee", kRecord, true},
    {"starts with the whole place", kStarts, kPlace, "aghalee town", kRecord, true},
    {"starts with typed with blanks and capitals", kStarts, kAllFields, "  LURGAN ", kRecord, true},
    {"starts with neighbouring fields", kStarts, kAllFields, "lurgan|antrim", kRecord, true},
    {"starts with adds no closing separator", kStarts, kAllFields, "ulster|", kRecord, false},
    {"starts with across a separator", kStarts, kAllFields, "e|l", kRecord, false},
    {"starts with * is a plain byte", kStarts, kAllFields, "*", kRecord, false},
    {"starts with * on a field", kStarts, kPlace, "*", kRecord, false},
    {"starts with after one blank", kStarts, kAllFields, "b", kOneBlank, true},
    {"starts with after two blanks", kStarts, kAllFields, "b", kTwoBlanks, false},
    {"starts with the blank left of two", kStarts, kAllFields, "a| b", kTwoBlanks, true},
    {"starts with a text holding | and blank", kStarts, kAllFields, "a| b", kOneBlank, false},
    {"starts with on an untrimmed field", kStarts, kParish, "b", kOneBlank, false},
    {"starts with on a short record", kStarts, kProvince, "ulster", kShort, false},
    {"starts with on an empty field", kStarts, kUnion, "x", kEmptyUnion, false},

    // Exact Match
    {"exact some field", kExact, kAllFields, "aghalee", kRecord, true},
    {"exact not the place", kExact, kPlace, "aghalee", kRecord, false},
    {"exact the whole place", kExact, kPlace, "aghalee town", kRecord, true},
    {"exact typed with blanks and capitals", kExact, kUnion, "  LURGAN ", kRecord, true},
    {"exact part of a field", kExact, kAllFields, "massereene", kRecord, false},
    {"exact neighbouring fields", kExact, kAllFields, "lurgan|antrim", kRecord, true},
    {"exact the last field", kExact, kAllFields, "ulster", kRecord, true},
    {"exact the last two fields", kExact, kAllFields, "antrim|ulster", kRecord, true},
    {"exact with a trailing separator", kExact, kAllFields, "ulster|", kRecord, false},
    {"exact * is a plain byte", kExact, kAllFields, "*", kRecord, false},
    {"exact * on a field", kExact, kPlace, "*", kRecord, false},
    {"exact the header's province", kExact, kProvince, "province", kHeader, true},
    {"exact the header on all fields", kExact, kAllFields, "province", kHeader, true},
    {"exact after one blank", kExact, kAllFields, "b", kOneBlank, true},
    {"exact after two blanks", kExact, kAllFields, "b", kTwoBlanks, false},
    {"exact on a trimmed field after two blanks", kExact, kParish, "b", kTwoBlanks, true},
    {"exact blank before a separator", kExact, kAllFields, "a", kBlankBefore, false},
    {"exact blank before a separator, on the place", kExact, kPlace, "a", kBlankBefore, true},
    {"exact on a short record", kExact, kBarony, "aghalee", kShort, false},
    {"exact on the empty union", kExact, kUnion, "antrim", kEmptyUnion, false},

    // Soundex
    {"soundex on the union", kSoundex, kUnion, "Lorgan", kRecord, true},
    {"soundex typed with blanks and capitals", kSoundex, kUnion, "  LURGAN ", kRecord, true},
    {"soundex of the whole place", kSoundex, kPlace, "aghalee town", kRecord, true},
    {"soundex of part of the place", kSoundex, kPlace, "aghalee", kRecord, false},
    {"soundex first letters differ", kSoundex, kProvince, "alster", kRecord, false},
    {"soundex on the header", kSoundex, kPlace, "Pullis", kHeader, true},
    {"soundex * has its own code", kSoundex, kPlace, "*", kRecord, false},
    {"soundex on all fields never", kSoundex, kAllFields, "lurgan", kRecord, false},
    {"soundex on an empty field", kSoundex, kUnion, "x", kEmptyUnion, false},
    {"soundex empty text, empty field", kSoundex, kUnion, "", kEmptyUnion, false},
    {"soundex blank text, blank field", kSoundex, kParish, "  ", "a| |c", false},
    {"soundex on a short record", kSoundex, kBarony, "aghalee", kShort, false},
};

// Runs the matcher on a copy of the line in a buffer of exactly its size, so that a read beyond the line
// shows under the address sanitizer.
bool matchesExactCopy(const RecordMatcher& matcher, std::string_view line) {
    // An empty line still gets a one-byte buffer, but the view handed over has length 0.
    const std::size_t size = line.empty() ? 1 : line.size();
    const auto buffer = std::make_unique<char[]>(size);
    // No terminating zero is copied, so the matcher must stop at the view's length; for "a| b|c"
    // the buffer is exactly 6 bytes.
    std::memcpy(buffer.get(), line.data(), line.size());
    return matcher.Matches(std::string_view(buffer.get(), line.size()));
}

TEST(RecordMatch, CasesOfTheTable) {
    for (const MatchCase& row : kMatchCases) {
        SCOPED_TRACE(testing::Message() << row.name << ": criterion " << static_cast<int>(row.criterion)
                                        << ", field key " << row.fieldKey << ", text \"" << row.criteriaText
                                        << "\", line \"" << row.line << "\"");
        // The typed text goes through SearchText first, as a search does, before the matcher is
        // built.
        const RecordMatcher matcher(row.criterion, row.fieldKey, SearchText(row.criteriaText).View());
        EXPECT_EQ(matchesExactCopy(matcher, row.line), row.matches);
    }
}

TEST(RecordMatch, FreeFunctionsAgreeWithTheMatcher) {
    for (const MatchCase& row : kMatchCases) {
        SCOPED_TRACE(row.name);
        // The free functions get the same trimmed, lower-cased text as the matcher, so each row
        // must give the same answer both ways.
        const Upp::String text = SearchText(row.criteriaText);
        const bool expected = row.matches;
        switch (row.criterion) {
        case Criterion::Contains:
            EXPECT_EQ(MatchesContains(row.line, row.fieldKey, text.View()), expected);
            break;
        case Criterion::StartsWith:
            EXPECT_EQ(MatchesStartsWith(row.line, row.fieldKey, text.View()), expected);
            break;
        case Criterion::ExactMatch:
            EXPECT_EQ(MatchesExact(row.line, row.fieldKey, text.View()), expected);
            break;
        case Criterion::Soundex:
            EXPECT_EQ(MatchesSoundex(row.line, row.fieldKey, text.View()), expected);
            break;
        }
    }
}

TEST(RecordMatch, OneMatcherOverLinesOfEveryLength) {
    // The scratch buffer of one line must not leak into the next, longer or shorter.
    const RecordMatcher matcher(Criterion::ExactMatch, kAllFields, "ulster");
    EXPECT_TRUE(matcher.Matches(kRecord));
    EXPECT_FALSE(matcher.Matches("a"));
    // "Ulster" alone is a one-field record, and its only field matches exactly after folding.
    EXPECT_TRUE(matcher.Matches("Ulster"));
    EXPECT_FALSE(matcher.Matches(""));
    EXPECT_FALSE(matcher.Matches(kHeader));
    EXPECT_TRUE(matcher.Matches(kRecord));
}

TEST(SearchText, TrimsThenLowersAtoZOnly) {
    EXPECT_EQ(SearchText("  LURGAN ").View(), "lurgan");
    // All of tab, line feed, vertical tab, form feed and carriage return are trimmed from both
    // ends, while the inner blank stays.
    EXPECT_EQ(SearchText("\t\n\v\f\rAghalee Town \r\n").View(), "aghalee town");
    EXPECT_EQ(SearchText("Lurgan|ANTRIM").View(), "lurgan|antrim");
    EXPECT_EQ(SearchText(" \r\n ").View(), "");
    // Only A to Z are lowered: 0xC9 passes unchanged while "IRE" becomes "ire".
    EXPECT_EQ(SearchText("\xc9IRE").View(), "\xc9ire");
    // The explicit length 3 keeps the control byte 0x01 in the view; it is neither trimmed nor
    // changed, and only the X between is lowered.
    EXPECT_EQ(SearchText(std::string_view("\x01X\x01", 3)).View(), std::string_view("\x01x\x01", 3));
}

TEST(Criterion, FromKey) {
    EXPECT_EQ(CriterionFromKey(0), Criterion::Contains);
    EXPECT_EQ(CriterionFromKey(1), Criterion::StartsWith);
    EXPECT_EQ(CriterionFromKey(2), Criterion::ExactMatch);
    EXPECT_EQ(CriterionFromKey(3), Criterion::Soundex);
    // Keys outside 0 to 3 fall back to Contains, as -1 and 4 show.
    EXPECT_EQ(CriterionFromKey(-1), Criterion::Contains);
    EXPECT_EQ(CriterionFromKey(4), Criterion::Contains);
}

} // namespace
