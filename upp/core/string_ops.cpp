// Byte-wise string operations: trimming, case, word capitalising, splitting, replacing.
#include "upp/core/string_ops.h"

namespace Upp {

// The first loop stops at the first non-space byte, and the second stops at begin, so text made
// only of spaces becomes an empty view and end never goes below begin. The cast to unsigned char
// keeps bytes of 128 and above from reaching IsTrimSpace as negative numbers.
std::string_view TrimView(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsTrimSpace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && IsTrimSpace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

String TrimBoth(std::string_view text) { return String(TrimView(text)); }

String ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = ToLowerChar(c);
    return String(std::move(out));
}

String ToUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = ToUpperChar(c);
    return String(std::move(out));
}

// The word state comes from the original byte, and only ASCII letters and digits continue a word.
// Any byte of 128 or above therefore starts a new word after it. In "1st", '1' is a digit, so 's'
// is lower-cased.
void InitCapsInto(std::string_view text, std::string& out) {
    out.assign(text);
    bool wordStart = true;
    for (char& c : out) {
        int u = static_cast<unsigned char>(c);
        c = wordStart ? ToUpperChar(c) : ToLowerChar(c);
        wordStart = !IsLetter(u) && !IsDigit(u);
    }
}

String InitCaps(std::string_view text) {
    std::string out;
    InitCapsInto(text, out);
    return String(std::move(out));
}

// An empty text gives one empty piece, or none when ignoreEmpty is set. A trailing delimiter gives
// an empty last piece: "a|" yields "a" and "".
Vector<String> Split(std::string_view text, char delimiter, bool ignoreEmpty) {
    Vector<String> pieces;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(delimiter, start);
        // When no delimiter is left, npos as the count takes the rest of the text.
        std::string_view piece = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!(ignoreEmpty && piece.empty())) pieces.emplace_back(piece);
        if (end == std::string_view::npos) break;
        // start may become text.size(); find then returns npos and substr gives the empty last
        // piece.
        start = end + 1;
    }
    return pieces;
}

// Each view points into text, so the views are valid only while the text they came from lives.
// Unlike Split, empty pieces are always kept.
void SplitViews(std::string_view text, char delimiter, Vector<std::string_view>& pieces) {
    pieces.clear();
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(delimiter, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

String Replace(std::string_view text, std::string_view find, std::string_view with) {
    // An empty find would match at every position, so the text comes back unchanged.
    if (find.empty()) return String(text);
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(find, start);
        if (at == std::string_view::npos) break;
        out.append(text.substr(start, at - start));
        out.append(with);
        // Scanning goes on after the inserted text, so a replacement is never searched again: "aa"
        // with "a" to "ba" gives "baba".
        start = at + find.size();
    }
    out.append(text.substr(start));
    return String(std::move(out));
}

} // namespace Upp
