// The soundex code: worked examples, the rules where this variant parts from the standard one, and the
// edges of trimming and of the first character.
#include "search/soundex.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace {

struct SoundexCase {
    std::string_view text;
    std::string_view code;
};

// Bytes outside printable ASCII are written in octal, which takes at most three digits.
constexpr SoundexCase kSoundexCases[] = {
    {"Robert", "R163"},
    {"Rupert", "R163"},
    {"  robert  ", "R163"},
    {"Rubin", "R150"},
    {"Hannah", "H500"},      // H separates like a vowel; nn drops the second n
    {"Mississippi", "M221"}, // every s after an i counts
    {"Gutierrez", "G362"},
    {"Tymczak", "T522"}, // c and z differ, so both give 2
    // Where the standard rules differ (L300, P236, J250, A261, S620, S000).
    {"Lloyd", "L430"}, // the first letter suppresses nothing
    {"Pfister", "P123"},
    {"Jackson", "J222"},  // c then k: different characters, both count
    {"Ashcraft", "A226"}, // h does not join s and c
    {"Skerries", "S262"},
    {"SKERRIES Town", "S262"},
    {"Saucerstown", "S262"},
    {"Ssss", "S220"}, // in a run after the first, every second one goes
    {"Lee", "L000"},
    {"A", "A000"},
    {"a", "A000"},
    {"1st", "1230"}, // a leading digit stays as the first character
    {"O'Dorney", "O365"},
    {"'Dorney", "'365"}, // so does a leading apostrophe
    {"Balrothery", "B463"},
    {"Balrothery East", "B463"},
    {"Balrothery West", "B463"},
    {"Munster", "M523"},
    {"Leinster", "L523"},
    {"Connaught", "C523"},
    {"Ulster", "U423"},
    {"Place", "P420"},
    {"Pullis", "P420"},
    {"ack", "A220"}, // neighbours sharing a digit each append it
    {"adt", "A330"},
    {"asc", "A220"},
    {"Abbbbb", "A111"},    // b, (b), b, (b), b
    {"Mrs Smith", "M622"}, // a blank is a character without a digit
    {"Vaughan", "V250"},
    {"Qvx", "Q120"},
    {"", ""},
    {"   ", ""},
    {"\t\n\v\f\r ", ""}, // the bytes 9 to 13 and 32 are trimmed
    {"\v\fLee\r\n", "L000"},
    {"\001Lee", "\001400"}, // other control bytes are not trimmed
    {"\351ire", "\351600"}, // bytes above 127 stand as they are
};

TEST(Soundex, CodesOfTheTable) {
    for (const SoundexCase& row : kSoundexCases) {
        SCOPED_TRACE(testing::Message() << "text \"" << row.text << "\"");
        EXPECT_EQ(Soundex(row.text).View(), row.code);
        std::array<char, 4> code{};
        EXPECT_EQ(SoundexInto(row.text, code), row.code);
    }
}

} // namespace
