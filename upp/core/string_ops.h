// The string operations of the platform layer, byte-wise on 8-bit text.
//
//   TrimBoth("\t a b \r\n")          -> "a b"       (only bytes 9 to 13 and 32)
//   ToLower("AbC-1")                 -> "abc-1"     (A to Z only)
//   InitCaps("MOSS-SIDE Town")       -> "Moss-Side Town"
//   InitCaps("Dickey's Town")        -> "Dickey'S Town"
//   InitCaps("Commons (1st Division)") -> "Commons (1st Division)"
//   Split("a||b", '|', false)        -> "a", "", "b"
//   Split("\na\n\nb\n", '\n', true)  -> "a", "b"
//   Replace("|a|  b", "| ", "|")     -> "|a| b"     (one pass, left to right)
#pragma once

#include "upp/core/string.h"
#include "upp/core/types.h"

#include <string>
#include <string_view>

namespace Upp {

inline bool IsTrimSpace(int c) { return c == ' ' || (c >= 9 && c <= 13); }
inline bool IsAsciiUpper(int c) { return c >= 'A' && c <= 'Z'; }
inline bool IsAsciiLower(int c) { return c >= 'a' && c <= 'z'; }
inline bool IsLetter(int c) { return IsAsciiUpper(c) || IsAsciiLower(c); }
inline bool IsDigit(int c) { return c >= '0' && c <= '9'; }
inline char ToLowerChar(char c) { return IsAsciiUpper(static_cast<unsigned char>(c)) ? char(c + ('a' - 'A')) : c; }
inline char ToUpperChar(char c) { return IsAsciiLower(static_cast<unsigned char>(c)) ? char(c - ('a' - 'A')) : c; }

std::string_view TrimView(std::string_view text);
String TrimBoth(std::string_view text);
String ToLower(std::string_view text);
String ToUpper(std::string_view text);
// Upper-cases the first character of every word and lower-cases the rest; a word begins at the
// start and after every character that is neither a letter nor a digit.
String InitCaps(std::string_view text);
// The same into out, reusing its storage.
void InitCapsInto(std::string_view text, std::string& out);

// Pieces between the delimiters; empty pieces are kept unless ignoreEmpty.
Vector<String> Split(std::string_view text, char delimiter, bool ignoreEmpty);
// The same as views into text, for loops that must not allocate per piece.
void SplitViews(std::string_view text, char delimiter, Vector<std::string_view>& pieces);

// Every occurrence of find in text, scanning left to right and going on after each replacement.
String Replace(std::string_view text, std::string_view find, std::string_view with);

} // namespace Upp
