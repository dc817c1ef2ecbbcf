// The county tables compiled into the program: one bzip2 block and one display name per county.
//
// One index selects the same county in every table; the valid indexes are 0 to CountyCount - 1,
// in alphabetical order of the display names. Each block is exactly one bzip2 stream of exactly
// CountyLength bytes. The definitions are generated at build time from the gazetteer.
#pragma once

extern const int CountyCount;
extern const int CountyLength[];
extern const unsigned char* const CountyData[];
extern const char* const CountyName[];
