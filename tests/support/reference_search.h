// An independent reference for the searches, written plainly from their definitions, over the
// gazetteer's own source files: what the window must show for any search.
#pragma once

#include <string>
#include <vector>

namespace reference {

// The county's lines as the gazetteer file holds them, empty lines dropped.
const std::vector<std::string>& SourceLines(int county);
int CountyCountInManifest();
std::vector<std::string> ManifestNames();

// Whether a source line matches, for criterion key 0 to 3 and field key 0 to 6; text is the raw
// criteria text (trimmed and lower-cased here).
bool Matches(const std::string& line, int criterion, int field, const std::string& text);

// The soundex code of text.
std::string SoundexCode(const std::string& text);

// The six cells a record is written as.
std::vector<std::string> RowOf(const std::string& line);

// The rows that a search of the window must give: county -1 for all counties, "*" with -1 the
// full listing. Refused searches give no rows.
std::vector<std::vector<std::string>> ExpectedRows(int county, int field, int criterion, const std::string& text);

} // namespace reference
