// The per-criterion tests of a record line, with what does not change per line prepared once.
#include "search/record_match.h"

#include "search/soundex.h"
#include "upp/core/string_ops.h"

#include <algorithm>
#include <array>

namespace {

// Field index of line (pieces between "|", empty ones kept), or false when the line has fewer fields.
bool fieldAt(std::string_view line, int index, std::string_view& field) {
    for (int i = 0; i < index; ++i) {
        const std::size_t separator = line.find('|');
        if (separator == std::string_view::npos) return false;
        line.remove_prefix(separator + 1);
    }
    field = line.substr(0, line.find('|'));
    return true;
}

} // namespace

RecordMatcher::RecordMatcher(Criterion criterion, int fieldKey, std::string_view searchText)
    : criterion_(criterion), fieldKey_(fieldKey), text_(searchText) {
    scratch_.reserve(256);
    if (fieldKey_ < 0) {
        matchesNothing_ = true;
        return;
    }
    switch (criterion_) {
    case Criterion::Contains:
        matchesEverything_ = searchText == "*";
        break;
    case Criterion::StartsWith:
        needle_ = Upp::String("|") + text_;
        break;
    case Criterion::ExactMatch:
        needle_ = Upp::String("|") + text_ + Upp::String("|");
        break;
    case Criterion::Soundex:
        code_ = Soundex(searchText);
        // No All Fields form; and a blank text has no code, which must not meet a blank field's.
        matchesNothing_ = fieldKey_ == 0 || code_.IsEmpty();
        break;
    }
}

bool RecordMatcher::Matches(std::string_view line) const {
    if (matchesNothing_) return false;
    if (fieldKey_ == 0) return matchesEverything_ || matchesAllFields(line);
    std::string_view field;
    if (!fieldAt(line, fieldKey_ - 1, field)) return false;
    return matchesEverything_ || matchesField(field);
}

bool RecordMatcher::matchesField(std::string_view field) const {
    const std::string_view text = text_.View();
    switch (criterion_) {
    case Criterion::Contains:
        return lowered(field).find(text) != std::string_view::npos;
    case Criterion::StartsWith:
        return lowered(field).starts_with(text);
    case Criterion::ExactMatch:
        // Trimming and lower-casing touch disjoint bytes, so their order does not matter.
        return lowered(Upp::TrimView(field)) == text;
    case Criterion::Soundex: {
        // Soundex trims and upper-cases by itself, so the field's lower-casing and trimming change nothing.
        std::array<char, 4> code{};
        return SoundexInto(field, code) == code_.View();
    }
    }
    return false;
}

bool RecordMatcher::matchesAllFields(std::string_view line) const {
    switch (criterion_) {
    case Criterion::Contains:
        return lowered(line).find(text_.View()) != std::string_view::npos;
    case Criterion::StartsWith:
        return framed(line, false).find(needle_.View()) != std::string_view::npos;
    case Criterion::ExactMatch:
        return framed(line, true).find(needle_.View()) != std::string_view::npos;
    case Criterion::Soundex:
        return false;
    }
    return false;
}

std::string_view RecordMatcher::lowered(std::string_view text) const {
    scratch_.resize(text.size());
    std::transform(text.begin(), text.end(), scratch_.begin(), Upp::ToLowerChar);
    return scratch_;
}

// "|" + lower(line) (+ "|"), then every "| " of it replaced by "|" in one left-to-right pass, in place:
// the pass never writes ahead of where it reads, and resumes after each replacement, so a blank that
// follows a replaced one stays.
std::string_view RecordMatcher::framed(std::string_view line, bool closingSeparator) const {
    scratch_.clear();
    scratch_.push_back('|');
    for (const char c : line)
        scratch_.push_back(Upp::ToLowerChar(c));
    if (closingSeparator) scratch_.push_back('|');

    const std::size_t size = scratch_.size();
    std::size_t write = 0;
    for (std::size_t read = 0; read < size;) {
        if (scratch_[read] == '|' && read + 1 < size && scratch_[read + 1] == ' ') {
            scratch_[write++] = '|';
            read += 2;
        } else {
            scratch_[write++] = scratch_[read++];
        }
    }
    scratch_.resize(write);
    return scratch_;
}

bool MatchesContains(std::string_view line, int fieldKey, std::string_view text) {
    return RecordMatcher(Criterion::Contains, fieldKey, text).Matches(line);
}

bool MatchesStartsWith(std::string_view line, int fieldKey, std::string_view text) {
    return RecordMatcher(Criterion::StartsWith, fieldKey, text).Matches(line);
}

bool MatchesExact(std::string_view line, int fieldKey, std::string_view text) {
    return RecordMatcher(Criterion::ExactMatch, fieldKey, text).Matches(line);
}

bool MatchesSoundex(std::string_view line, int fieldKey, std::string_view text) {
    return RecordMatcher(Criterion::Soundex, fieldKey, text).Matches(line);
}
