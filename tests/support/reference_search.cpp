// An independent reference for the searches, over the gazetteer's source files.
#include "tests/support/reference_search.h"

#include <fstream>
#include <initializer_list>
#include <string_view>
#include <map>
#include <sstream>

namespace reference {
namespace {

// Builds a second, independent account of what a search must show, working straight from the
// gazetteer's source files. The first call reads counties.tsv into a static manifest of names and
// files, skipping blank and '#' lines, so a row's place in the file is its county index.
// SourceLines loads each county's file on first use into a static cache. ExpectedRows applies the
// refusal rules, picks the counties and runs Matches on each line. RowOf turns each matching line
// into six cells.
struct ManifestEntry {
    std::string name;
    std::string file;
};

const std::vector<ManifestEntry>& Manifest() {
    static const std::vector<ManifestEntry> entries = [] {
        std::vector<ManifestEntry> out;
        std::ifstream in(std::string(QUILLMERE_GAZETTEER_DIR) + "/counties.tsv");
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::stringstream fields(line);
            std::string index, name, file;
            std::getline(fields, index, '\t');
            std::getline(fields, name, '\t');
            std::getline(fields, file, '\t');
            out.push_back({name, file});
        }
        return out;
    }();
    return entries;
}

// The blank set is the bytes 9 to 13 and space, the same set the soundex and trim tests use.
bool Blank(char c) { return c == ' ' || (c >= 9 && c <= 13); }

std::string Trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && Blank(s[b])) ++b;
    while (e > b && Blank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

// Keeps empty pieces, so "a||b" gives three fields and an empty line gives one empty field.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> out(1);
    for (char c : line) {
        if (c == '|') out.emplace_back();
        else out.back() += c;
    }
    return out;
}

// Joins pieces; written out because GCC 12 warns falsely on "|" + std::string in optimised builds.
std::string Concat(std::initializer_list<std::string_view> pieces) {
    std::string out;
    for (std::string_view piece : pieces) out.append(piece);
    return out;
}

// A single pass that drops one blank after each bar, so "| b" becomes "|b" but "|  b" becomes "|
// b".
std::string ReplaceBarBlank(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        out += s[i];
        if (s[i] == '|' && i + 1 < s.size() && s[i + 1] == ' ') ++i;
    }
    return out;
}

int Digit(char c) {
    switch (c) {
    case 'B': case 'F': case 'P': case 'V': return 1;
    case 'C': case 'G': case 'J': case 'K': case 'Q': case 'S': case 'X': case 'Z': return 2;
    case 'D': case 'T': return 3;
    case 'L': return 4;
    case 'M': case 'N': return 5;
    case 'R': return 6;
    default: return 0;
    }
}

// Each letter maps to its digit and other characters to nothing. The first character is kept as
// written and suppresses nothing. For "Lloyd" this gives L, then 4 for the second l, then 3 for d,
// padded to L430.
std::string Code(const std::string& text) {
    std::string t = Trim(text);
    if (t.empty()) return "";
    for (char& c : t)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    std::string code(1, t[0]);
    bool havePrevious = false;
    char previous = 0;
    for (std::size_t i = 1; i < t.size(); ++i) {
        // A character equal to the one just before is skipped only when that one was not itself
        // skipped. So "Ssss" counts the second s, skips the third, counts the fourth, and gives
        // S220.
        if (havePrevious && t[i] == previous) {
            havePrevious = false;
            continue;
        }
        havePrevious = true;
        previous = t[i];
        if (int d = Digit(t[i])) code += char('0' + d);
    }
    while (code.size() < 4) code += '0';
    return code.substr(0, 4);
}

} // namespace

std::string SoundexCode(const std::string& text) { return Code(text); }

const std::vector<std::string>& SourceLines(int county) {
    static std::map<int, std::vector<std::string>> cache;
    auto found = cache.find(county);
    if (found != cache.end()) return found->second;
    std::vector<std::string> lines;
    // The at call throws std::out_of_range for a county the manifest does not hold.
    std::ifstream in(std::string(QUILLMERE_GAZETTEER_DIR) + "/" + Manifest().at(std::size_t(county)).file);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) lines.push_back(line);
    // References into a std::map stay valid as other counties are added, so the returned reference
    // can be kept.
    return cache[county] = lines;
}

int CountyCountInManifest() { return int(Manifest().size()); }

std::vector<std::string> ManifestNames() {
    std::vector<std::string> names;
    for (const ManifestEntry& e : Manifest()) names.push_back(e.name);
    return names;
}

bool Matches(const std::string& line, int criterion, int field, const std::string& text) {
    std::string s = Lower(Trim(text));
    std::vector<std::string> fields = Fields(line);
    // Field keys count from 1. Key 0, or a key past the line's last field, leaves no field, and
    // every criterion except the whole-line forms then fails.
    bool haveField = field >= 1 && std::size_t(field - 1) < fields.size();
    std::string f = haveField ? Lower(fields[std::size_t(field - 1)]) : "";
    switch (criterion) {
    case 1:
        // Begins-with on any field. The leading bar makes the line's start a field start, and
        // removing a blank after a bar lets "| Wicklow" match "wick", as in "|kilbride|wicklow"
        // containing "|wick".
        if (field == 0) return ReplaceBarBlank(Concat({"|", Lower(line)})).find(Concat({"|", s})) != std::string::npos;
        return haveField && f.compare(0, s.size(), s) == 0 && f.size() >= s.size();
    case 2:
        if (field == 0)
            return ReplaceBarBlank(Concat({"|", Lower(line), "|"})).find(Concat({"|", s, "|"})) != std::string::npos;
        return haveField && Trim(f) == s;
    case 3:
        // Soundex needs a field and non-empty text. A field whose code is empty never matches.
        return haveField && !s.empty() && !Code(f).empty() && Code(f) == Code(s);
    default:
        // Contains; "*" matches every line.
        if (field == 0) return s == "*" || Lower(line).find(s) != std::string::npos;
        return haveField && (s == "*" || f.find(s) != std::string::npos);
    }
}

// Capitalises the place cell: a letter after anything but a letter or digit goes upper, every
// other letter goes lower, so "x2y" gives "X2y". The resize pads short lines with empty cells and
// cuts long ones to six.
std::vector<std::string> RowOf(const std::string& line) {
    std::vector<std::string> row = Fields(line);
    std::string& place = row[0];
    bool start = true;
    for (char& c : place) {
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        bool digit = c >= '0' && c <= '9';
        if (letter) c = start ? char(c & ~0x20) : char(c | 0x20);
        start = !letter && !digit;
    }
    row.resize(6);
    return row;
}

std::vector<std::vector<std::string>> ExpectedRows(int county, int field, int criterion, const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::string trimmed = Trim(text);
    // These are the refused searches: soundex without a field, and text that trims to nothing.
    if ((field == 0 && criterion == 3) || trimmed.empty()) return rows;
    bool listing = county == -1 && trimmed == "*";
    int first = county == -1 ? 0 : county;
    int last = county == -1 ? CountyCountInManifest() - 1 : county;
    for (int c = first; c <= last; ++c)
        for (const std::string& line : SourceLines(c))
            if (!Trim(line).empty() && (listing || Matches(line, criterion, field, text))) rows.push_back(RowOf(line));
    return rows;
}

} // namespace reference
