// The byte-wise string operations, as tables of cases.
#include "upp/core/string_ops.h"
#include "upp/core/translate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Upp::String;

// Checks the byte-wise string operations against tables of input and expected output. They cover
// trimming, case changes, word capitalisation, splitting, replacement, searching and slicing, and
// the translation lookup. Each table row's input is printed when its check fails.
struct Case {
    const char* input;
    const char* expected;
};

TEST(StringOps, TrimRemovesOnlyTheSixWhiteSpaceBytes) {
    const Case cases[] = {
        {"  a b  ", "a b"},
        {"\t\n\v\f\r x \r\n", "x"},
        {"", ""},
        {" \t ", ""},
        {"\x01 a \x01", "\x01 a \x01"},        // other control bytes stay
        {"\xa0" "a\xa0", "\xa0" "a\xa0"},      // a Latin-1 no-break space stays
    };
    // Only tab, newline, vertical tab, form feed, carriage return and space count as white space.
    for (const Case& c : cases) EXPECT_EQ(Upp::TrimBoth(c.input).ToStd(), c.expected) << '"' << c.input << '"';
}

TEST(StringOps, CaseChangesOnlyAsciiLetters) {
    // '@', '[', '`' and '{' sit just outside the letter ranges, and the bytes of a UTF-8 É or é
    // pass through unchanged.
    EXPECT_EQ(Upp::ToLower("AbC-Z@[`{\xc3\x89").ToStd(), "abc-z@[`{\xc3\x89");
    EXPECT_EQ(Upp::ToUpper("abc-z@[`{\xc3\xa9").ToStd(), "ABC-Z@[`{\xc3\xa9");
}

TEST(StringOps, InitCapsStartsAWordAfterAnythingButALetterOrDigit) {
    // An apostrophe starts a word, so "Dickey's" gives "Dickey'S". A digit does not, so "1st" and
    // "x2y" keep lower case after the digit. Letters inside a word are forced lower, as in
    // "Mccricket".
    const Case cases[] = {
        {"AGHALEE Town", "Aghalee Town"},
        {"Dickey's Town", "Dickey'S Town"},
        {"MOSS-SIDE Town", "Moss-Side Town"},
        {"Ballycarry NorthWest", "Ballycarry Northwest"},
        {"Acre McCricket", "Acre Mccricket"},
        {"Abbey-lands (in 5 pts.)", "Abbey-Lands (In 5 Pts.)"},
        {"Commons (1st Division)", "Commons (1st Division)"},
        {"Aghacarnaghan, part of", "Aghacarnaghan, Part Of"},
        {"a&b/c.d", "A&B/C.D"},
        {"", ""},
        {"x2y", "X2y"},
    };
    for (const Case& c : cases) EXPECT_EQ(Upp::InitCaps(c.input).ToStd(), c.expected) << c.input;
}

// Brackets each piece so that empty pieces can be seen: no pieces give "" while one empty piece
// gives "[]".
std::string Joined(const Upp::Vector<String>& pieces) {
    std::string out;
    for (const String& p : pieces) out += "[" + p.ToStd() + "]";
    return out;
}

TEST(StringOps, SplitKeepsOrDropsEmptyPieces) {
    struct SplitCase {
        const char* input;
        char delimiter;
        bool ignoreEmpty;
        const char* expected;
    } cases[] = {
        {"a||b", '|', false, "[a][][b]"},
        {"|a|", '|', false, "[][a][]"},
        {"", '|', false, "[]"},
        {"a|b|c|d|e|f|g", '|', false, "[a][b][c][d][e][f][g]"},
        {"\na\n\nb\n", '\n', true, "[a][b]"},
        {"", '\n', true, ""},
        {"a\r\n b", '\n', true, "[a\r][ b]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Joined(Upp::Split(c.input, c.delimiter, c.ignoreEmpty)), c.expected) << c.input;
        // SplitViews is checked only for its piece count, and only in the keep-empty cases.
        if (!c.ignoreEmpty) {
            Upp::Vector<std::string_view> views;
            Upp::SplitViews(c.input, c.delimiter, views);
            ASSERT_EQ(views.size(), Upp::Split(c.input, c.delimiter, false).size()) << c.input;
        }
    }
}

// The scan resumes after each replaced span, so "aaa" with "aa" to "a" replaces the first two
// bytes and gives "aa". An empty pattern leaves the text as it is.
TEST(StringOps, ReplaceIsOnePassFromTheLeft) {
    struct ReplaceCase {
        const char* text;
        const char* find;
        const char* with;
        const char* expected;
    } cases[] = {
        {"|a| b|c", "| ", "|", "|a|b|c"},
        {"|a|  b|c", "| ", "|", "|a| b|c"}, // of two blanks only the first goes
        {"|a |b", "| ", "|", "|a |b"},      // a blank before the separator stays
        {"aaa", "aa", "a", "aa"},
        {"abc", "", "x", "abc"},
        {"", "| ", "|", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Upp::Replace(c.text, c.find, c.with).ToStd(), c.expected) << c.text;
}

TEST(StringOps, FindMidAndStartsWith) {
    String s("Place|Parish");
    EXPECT_EQ(s.Find("|"), 5);
    EXPECT_EQ(s.Find("P", 1), 6);
    EXPECT_EQ(s.Find("x"), -1);
    // A start past the end finds nothing.
    EXPECT_EQ(s.Find("P", 99), -1);
    EXPECT_EQ(s.Mid(6).ToStd(), "Parish");
    // The length is clipped, so 99 bytes from index 10 of the 12-byte string give "sh".
    EXPECT_EQ(s.Mid(10, 99).ToStd(), "sh");
    EXPECT_TRUE(s.StartsWith("Place|"));
    EXPECT_FALSE(s.StartsWith("Place|Parish|"));
}

TEST(Translate, ReturnsTheKeyLessItsContext) {
    // Everything up to and including the \v is dropped, and a key without one comes back whole.
    EXPECT_STREQ(Upp::t_("\vSearch"), "Search");
    EXPECT_STREQ(Upp::t_("Match"), "Match");
    EXPECT_STREQ(Upp::t_("ctx\vText"), "Text");
}

} // namespace
