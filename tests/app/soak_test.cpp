// Long use of the real window: thousands of searches with random forms and hostile texts, each
// checked against the independent reference.
#include "app/quillmere.h"
#include "data/county_facts.h"
#include "data/county_tables.h"
#include "tests/support/modal_answer.h"
#include "tests/support/reference_search.h"
#include "tests/support/window_form.h"

#include <gtest/gtest.h>


#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using quillmere_test::Rows;

const int kFieldKeys[] = {0, 1, 2, 3, 4, 6};

int SoakSearches() {
    const char* n = std::getenv("QUILLMERE_SOAK_SEARCHES");
    return n ? std::atoi(n) : 2000;
}

// Texts a user could type or paste, the hostile ones among them.
class TextSource {
public:
    explicit TextSource(std::mt19937& random) : random_(random) {}

    // A text for a search of county (-1 for all) on field key field.
    std::string Next(int i, int county, int field) {
        if (i >= 1 && i <= 255) return std::string(1, char(i)); // every single byte once
        switch (Pick(12)) {
        case 0: return Fixed();
        case 1: return std::string(30000, char('a' + Pick(26)));
        case 2: return HighBytes();
        case 3: return Controls();
        default: return FieldText(county, field);
        }
    }

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    std::string Fixed() {
        static const char* texts[] = {"", "   ", "\t\r\n", "*", " * ", "**", "* *", "|", "||", "| ", " |",
                                      "a|", "|b", "e|l", "lurgan|antrim", "\x7f", "%s%n", "'", "\"", "\\"};
        return texts[Pick(int(std::size(texts)))];
    }
    std::string HighBytes() {
        std::string s;
        for (int n = 1 + Pick(8); n > 0; --n) s += char(128 + Pick(128));
        return Pick(2) ? "bally" + s : s;
    }
    std::string Controls() {
        std::string s;
        for (int n = 1 + Pick(6); n > 0; --n) s += char(Pick(32));
        return s + (Pick(2) ? "kil" : "");
    }
    // A real value of the searched field (or of any field), whole or in part, in any case, maybe
    // with blanks around or a separator after it.
    std::string FieldText(int county, int fieldKey) {
        const auto& lines = reference::SourceLines(county >= 0 ? county : Pick(CountyCount));
        const std::string& line = lines[std::size_t(Pick(int(lines.size())))];
        int wanted = fieldKey > 0 ? fieldKey - 1 : Pick(6);
        std::size_t start = 0;
        for (int f = 0; f < wanted; ++f) start = line.find('|', start) + 1;
        std::string field = line.substr(start, line.find('|', start) - start);
        if (Pick(2) && field.size() > 3) field = field.substr(0, 2 + std::size_t(Pick(int(field.size()) - 2)));
        for (char& c : field)
            if (Pick(4) == 0) c = char(std::toupper(static_cast<unsigned char>(c)));
        if (Pick(4) == 0) field = "  " + field + " ";
        if (Pick(10) == 0) field += "|";
        return field;
    }

    std::mt19937& random_;
};

class Soak : public ::testing::Test {
protected:
    Rows Search(int county, int field, int criterion, const std::string& text) {
        return quillmere_test::SearchThroughWindow(window, county, field, criterion, text);
    }
    quillmere window;
    quillmere_test::ModalAnswer answerer_;
};

// The text as the window reads it back: what a user's paste becomes in the text field.
std::string AsTyped(const quillmere& window) { return window.criteria.GetText().ToStd(); }

TEST_F(Soak, RandomSearchesMatchTheReference) {
    std::mt19937 random(20261214);
    TextSource texts(random);
    const int searches = SoakSearches();
    int withRows = 0;
    for (int i = 0; i < searches; ++i) {
        int county = std::uniform_int_distribution<int>(-1, CountyCount - 1)(random);
        int field = kFieldKeys[std::uniform_int_distribution<int>(0, 5)(random)];
        int criterion = std::uniform_int_distribution<int>(0, 3)(random);
        std::string text = texts.Next(i, county, field);
        Rows shown = Search(county, field, criterion, text);
        Rows expected = reference::ExpectedRows(county, field, criterion, AsTyped(window));
        ASSERT_EQ(shown.size(), expected.size()) << "search " << i << " county " << county << " field " << field
                                                 << " criterion " << criterion << " text of " << text.size()
                                                 << " bytes";
        ASSERT_TRUE(shown == expected) << "search " << i;
        if (i > 255) withRows += !shown.empty();
    }
    // The drawn texts must find something often enough to prove the comparison.
    if (searches > 255) {
        EXPECT_GT(withRows, (searches - 255) / 10);
    }
}

} // namespace
