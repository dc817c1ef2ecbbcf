// Relations over many lines: on one field Exact Match implies Starts With implies Contains, and the All
// Fields forms of Starts With and Exact Match agree with their literal definition for any text.
#include "search/record_match.h"
#include "upp/core/string_ops.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The All Fields tests as they are defined: frame the lower-cased line, replace "| " by "|" in one
// pass, find.
bool literalStartsWith(std::string_view line, std::string_view text) {
    const Upp::String framed = Upp::Replace((Upp::String("|") + Upp::ToLower(line)).View(), "| ", "|");
    return framed.Find((Upp::String("|") + Upp::String(text)).View()) >= 0;
}

bool literalExact(std::string_view line, std::string_view text) {
    const Upp::String framed =
        Upp::Replace((Upp::String("|") + Upp::ToLower(line) + Upp::String("|")).View(), "| ", "|");
    return framed.Find((Upp::String("|") + Upp::String(text) + Upp::String("|")).View()) >= 0;
}

std::vector<std::string> gazetteerLines(const std::string& file) {
    std::ifstream in(std::string(QUILLMERE_GAZETTEER_DIR) + "/" + file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// Short lines of few distinct bytes, so that separators, blank runs on either side of them, empty
// fields, capitals and a byte above 127 meet often.
std::vector<std::string> generatedLines(std::mt19937& random, int count) {
    static constexpr std::string_view kBytes = "aAbB  ||\t\xc9";
    std::uniform_int_distribution<std::size_t> length(0, 14);
    std::uniform_int_distribution<std::size_t> byte(0, kBytes.size() - 1);
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        std::string line(length(random), ' ');
        for (char& c : line)
            c = kBytes[byte(random)];
        lines.push_back(line);
    }
    return lines;
}

// A search text drawn from a line: a piece of it or a run of its fields, mostly lower-cased as the search
// text is, sometimes as stored, sometimes with a "| " or a blank joined on.
std::string textFrom(std::mt19937& random, const std::vector<std::string>& lines) {
    const std::string& line = lines[std::uniform_int_distribution<std::size_t>(0, lines.size() - 1)(random)];
    const std::size_t start = std::uniform_int_distribution<std::size_t>(0, line.empty() ? 0 : line.size() - 1)(random);
    const std::size_t count = std::uniform_int_distribution<std::size_t>(1, 16)(random);
    std::string text = line.substr(start, count);
    switch (std::uniform_int_distribution<int>(0, 7)(random)) {
    case 0:
        break;
    case 1:
        text += "| ";
        break;
    case 2:
        text.insert(0, 1, ' ');
        break;
    case 3: {
        // A run of whole neighbouring fields, as Exact Match finds them.
        Upp::Vector<std::string_view> fields;
        Upp::SplitViews(line, '|', fields);
        const std::size_t first = std::uniform_int_distribution<std::size_t>(0, fields.size() - 1)(random);
        const std::size_t last =
            std::min(fields.size() - 1, first + std::uniform_int_distribution<std::size_t>(0, 2)(random));
        text = std::string(fields[first]);
        for (std::size_t i = first + 1; i <= last; ++i)
            text.append(1, '|').append(fields[i]);
        text = std::string(Upp::ToLower(text).View());
        break;
    }
    default:
        text = std::string(Upp::ToLower(text).View());
        break;
    }
    return text;
}

int fieldCount(std::string_view line) {
    return static_cast<int>(std::count(line.begin(), line.end(), '|')) + 1;
}

// Field key - 1 of line; the caller has checked that it exists.
std::string_view fieldOf(std::string_view line, int fieldKey) {
    Upp::Vector<std::string_view> fields;
    Upp::SplitViews(line, '|', fields);
    return fields[static_cast<std::size_t>(fieldKey - 1)];
}

struct Tally {
    int startsWithTrue = 0;
    int startsWithFalse = 0;
    int exactTrue = 0;
    int exactFalse = 0;
};

// Runs texts drawn from lines against every line, one matcher per text as a search makes it.
void checkRelations(const std::vector<std::string>& lines, int textCount, std::mt19937& random, Tally& tally) {
    for (int t = 0; t < textCount; ++t) {
        const std::string text = textFrom(random, lines);
        const RecordMatcher allContains(Criterion::Contains, 0, text);
        const RecordMatcher allStarts(Criterion::StartsWith, 0, text);
        const RecordMatcher allExact(Criterion::ExactMatch, 0, text);
        const int fieldKey = std::uniform_int_distribution<int>(1, 6)(random);
        const RecordMatcher contains(Criterion::Contains, fieldKey, text);
        const RecordMatcher starts(Criterion::StartsWith, fieldKey, text);
        const RecordMatcher exact(Criterion::ExactMatch, fieldKey, text);

        for (const std::string& line : lines) {
            // Built only when an assertion fails: a trace per pair would cost more than the tests.
            const auto where = [&] {
                return testing::Message()
                       << "text \"" << text << "\", field key " << fieldKey << ", line \"" << line << "\"";
            };
            const bool startsWith = allStarts.Matches(line);
            const bool exactMatch = allExact.Matches(line);
            ASSERT_EQ(startsWith, literalStartsWith(line, text)) << where();
            ASSERT_EQ(exactMatch, literalExact(line, text)) << where();
            ASSERT_EQ(allContains.Matches(line), text == "*" || Upp::ToLower(line).Find(text) >= 0) << where();
            ASSERT_TRUE(!exactMatch || startsWith) << where();
            ++(startsWith ? tally.startsWithTrue : tally.startsWithFalse);
            ++(exactMatch ? tally.exactTrue : tally.exactFalse);

            const bool fieldExact = exact.Matches(line);
            const bool fieldStarts = starts.Matches(line);
            const bool fieldContains = contains.Matches(line);
            ASSERT_TRUE(!fieldStarts || fieldContains) << where();
            ASSERT_TRUE(!fieldExact || fieldContains) << where();
            if (fieldKey > fieldCount(line)) {
                ASSERT_FALSE(fieldContains || fieldStarts || fieldExact) << where();
                continue;
            }
            // A leading blank is trimmed for Exact Match but not for Starts With.
            const std::string_view field = fieldOf(line, fieldKey);
            if (field.empty() || !Upp::IsTrimSpace(static_cast<unsigned char>(field.front()))) {
                ASSERT_TRUE(!fieldExact || fieldStarts) << where();
            }
        }
    }
}

TEST(MatchRelations, OnGeneratedLines) {
    std::mt19937 random(20240611);
    const std::vector<std::string> lines = generatedLines(random, 200);
    Tally tally;
    checkRelations(lines, 600, random, tally);
    // Both outcomes of both tests must occur, or the comparison proved nothing.
    EXPECT_GT(tally.startsWithTrue, 1000);
    EXPECT_GT(tally.startsWithFalse, 1000);
    EXPECT_GT(tally.exactTrue, 1000);
    EXPECT_GT(tally.exactFalse, 1000);
}

TEST(MatchRelations, OnOneCountyOfTheGazetteer) {
    const std::vector<std::string> lines = gazetteerLines("08-dublin.txt");
    ASSERT_GT(lines.size(), 100u) << "gazetteer not found under " << QUILLMERE_GAZETTEER_DIR;
    std::mt19937 random(1057);
    Tally tally;
    checkRelations(lines, 60, random, tally);
    EXPECT_GT(tally.startsWithTrue, 1000);
    EXPECT_GT(tally.exactTrue, 1000);
    EXPECT_GT(tally.exactFalse, 1000);

    // Each field's own text finds its record in every form: on that field and, for Exact Match, with All Fields.
    for (const std::string& line : lines) {
        for (int fieldKey = 1; fieldKey <= 6; ++fieldKey) {
            ASSERT_EQ(fieldCount(line), 6) << line;
            const std::string_view field = fieldOf(line, fieldKey);
            const std::string text(Upp::ToLower(field).View());
            SCOPED_TRACE(testing::Message() << "field key " << fieldKey << ", line \"" << line << "\"");
            ASSERT_TRUE(MatchesExact(line, fieldKey, text));
            ASSERT_TRUE(MatchesStartsWith(line, fieldKey, text));
            ASSERT_TRUE(MatchesContains(line, fieldKey, text));
            ASSERT_TRUE(MatchesExact(line, 0, text));
        }
    }
}

} // namespace
