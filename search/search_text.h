// The search text as every criterion compares it: the criteria text trimmed, then lower-cased.
//
//   SearchText("  LURGAN ")      -> "lurgan"
//   SearchText("\tAghalee Town") -> "aghalee town"   (inner blanks stay)
//   SearchText("Lurgan|ANTRIM")  -> "lurgan|antrim"
//   SearchText(" \r\n ")         -> ""
//   SearchText("\xC9ire")        -> "\xC9ire"        (only A to Z are lowered)
#pragma once

#include "upp/core/string.h"

#include <string_view>

// Trims the bytes 9 to 13 and 32 at both ends, then maps A to Z onto a to z.
Upp::String SearchText(std::string_view criteriaText);
