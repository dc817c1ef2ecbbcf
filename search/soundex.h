// The soundex code of this program: the standard digit table, but its own rules for dropping letters.
//
// The code is the first character of the trimmed, upper-cased text as it stands, then the digit of each
// later character that has one, filled up with "0" and cut to four characters. A character is dropped
// only when it is the very character just before it (and the one after a dropped character is never
// dropped); the first character suppresses nothing; H and W separate like vowels.
//
//   text              code    the standard rules would give
//   Robert, Rupert    R163
//   Hannah            H500
//   Mississippi       M221
//   Lloyd             L430    L300
//   Pfister           P123    P236
//   Jackson           J222    J250
//   Ashcraft          A226    A261
//   Skerries          S262    S620
//   Ssss              S220    S000
//   Lee               L000
//   1st               1230
//   'Dorney           '365
//   "" or "   "       ""      (only a text that is blank gets the empty code)
//
// Digits: B F P V 1; C G J K Q S X Z 2; D T 3; L 4; M N 5; R 6; every other byte has none.
#pragma once

#include "upp/core/string.h"

#include <array>
#include <string_view>

// The code of text written into code; returns a view of it: four characters, or empty for a blank text.
// For loops that must not allocate.
std::string_view SoundexInto(std::string_view text, std::array<char, 4>& code);

// The code of text: four characters, or the empty text for a blank text.
Upp::String Soundex(std::string_view text);
