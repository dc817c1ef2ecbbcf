// Figures of the gazetteer taken when the tables were built: for checks and progress totals.
#pragma once

// The number of non-empty lines of each county's text, by county index.
extern const int CountyLineCount[];
// The size of each county's text in bytes, line feeds included, by county index.
extern const int CountyTextBytes[];
// The sum of CountyLineCount over every county.
extern const int CountyTotalLines;
