// The notice on the bottom button and the address it opens: the source of the townland data,
// whose licence asks for this credit.
#pragma once

inline constexpr const char* kAboutText =
    "Quillmere 2.2 - townland data (c) OpenStreetMap contributors, ODbL - https://www.townlands.ie/";
inline constexpr const char* kAboutAddress = "https://www.townlands.ie/";
