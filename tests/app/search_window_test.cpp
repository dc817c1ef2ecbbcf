// The searches through the real window, against an independent reference over the gazetteer.
#include "app/quillmere.h"
#include "data/county_facts.h"
#include "data/county_tables.h"
#include "tests/support/modal_answer.h"
#include "tests/support/reference_search.h"
#include "tests/support/window_form.h"
#include "upp/gui/progress.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include <string>
#include <vector>

namespace {

using quillmere_test::Rows;

class WindowSearch : public ::testing::Test {
protected:
    // Fills the form; the tests that use it then call the county search methods themselves.
    void Form(int county, int field, int criterion, const std::string& text) {
        quillmere_test::FillForm(window, county, field, criterion, text);
    }
    Rows Search(int county, int field, int criterion, const std::string& text) {
        return quillmere_test::SearchThroughWindow(window, county, field, criterion, text);
    }
    Rows Shown() const { return quillmere_test::ShownRows(window); }
    // Row numbers must read 1 to the row count from the top, whatever the search.
    void ExpectRowNumbers() const {
        for (int r = 0; r < window.array.GetCount(); ++r)
            ASSERT_EQ(window.array.GetShown(r, 0).ToString().ToStd(), std::to_string(r + 1));
    }
    quillmere window;
};

struct SearchCase {
    const char* name;
    int county;
    int field;
    int criterion;
    const char* text;
};

TEST_F(WindowSearch, EveryCriterionGivesTheReferenceRows) {
    // County -1 is All Counties; field 0 is All Fields, and 1 to 4 and 6 are single fields;
    // criteria 0 to 3 are Contains, Starts With, Exact Match and Soundex. Texts with blanks, upper
    // case, separators and bytes above 127 are each checked against the reference.
    const SearchCase cases[] = {
        {"contains on all fields", 8, 0, 0, "bally"},
        {"contains on parish", 8, 2, 0, "castle"},
        {"starts with on place", 5, 1, 1, "Knock"},
        {"starts with on all fields", 5, 0, 1, "kil"},
        {"exact on barony", 10, 3, 2, "  CLARE  "},
        {"exact on all fields", 10, 0, 2, "clare"},
        {"exact on province", 0, 6, 2, "ulster"},
        {"soundex on place", 8, 1, 3, "Skerries"},
        {"soundex on parish", 20, 2, 3, "Kilmore"},
        {"contains across separators", 0, 0, 0, "e|c"},
        {"star under contains, one county", 3, 4, 0, " * "},
        {"star under starts with, one county", 3, 1, 1, "*"},
        {"union is empty in our data", 3, 4, 0, "a"},
        {"all counties contains", -1, 1, 0, "knockan"},
        {"all counties starts with", -1, 0, 1, "derry"},
        {"all counties soundex on place", -1, 1, 3, "Skerries"},
        {"two stars under all counties", -1, 0, 0, "**"},
        {"star and blank star", -1, 1, 0, "* *"},
        {"text with bytes above 127", -1, 0, 0, "\xc3\x89ire"},
    };
    for (const SearchCase& c : cases) {
        Rows expected = reference::ExpectedRows(c.county, c.field, c.criterion, c.text);
        Rows shown = Search(c.county, c.field, c.criterion, c.text);
        EXPECT_EQ(shown.size(), expected.size()) << c.name;
        EXPECT_TRUE(shown == expected) << c.name;
        ExpectRowNumbers();
    }
}

TEST_F(WindowSearch, SelectiveSearchesFindSomething) {
    // Guards the table above against searches that trivially find nothing in our data.
    EXPECT_GT(reference::ExpectedRows(8, 0, 0, "bally").size(), 10u);
    EXPECT_GT(reference::ExpectedRows(-1, 1, 3, "Skerries").size(), 0u);
    EXPECT_GT(reference::ExpectedRows(10, 3, 2, "clare").size(), 0u);
}

TEST_F(WindowSearch, StarListsACountyUnderContainsAndNothingElse) {
    // With one county chosen, "*" is no full listing: Contains still returns every line of the
    // county, while Starts With and Exact Match return none.
    EXPECT_EQ(int(Search(3, 1, 0, "*").size()), CountyLineCount[3]);
    EXPECT_EQ(Search(3, 1, 1, "*").size(), 0u);
    EXPECT_EQ(Search(3, 1, 2, "*").size(), 0u);
}

TEST_F(WindowSearch, AllCountiesRunOnCountyAfterCounty) {
    Rows rows = Search(-1, 6, 2, "leinster");
    // Records the county column (index 4) each time it changes, giving the run of counties in
    // result order.
    std::vector<std::string> counties;
    for (const auto& row : rows)
        if (counties.empty() || counties.back() != row[4]) counties.push_back(row[4]);
    // Each county's rows stand together, in table order.
    std::vector<std::string> names = reference::ManifestNames();
    std::size_t next = 0;
    // next only moves forward through the manifest, so a county out of manifest order, or one
    // whose rows come back after another county, runs it off the end.
    for (const std::string& county : counties) {
        while (next < names.size() && names[next] != county) ++next;
        ASSERT_LT(next, names.size()) << county << " out of order";
        ++next;
    }
    // Leinster rows must span more than five counties for the order check to mean anything.
    EXPECT_GT(counties.size(), 5u);
    ExpectRowNumbers();
}

TEST_F(WindowSearch, StarUnderAllCountiesListsEverything) {
    for (int criterion : {0, 1, 2, 3}) {
        window.rowcounter = 0;
        // The text trims to "*", so every criterion gives the full listing; Soundex gets field 1
        // because the Soundex-without-field refusal is tested before the text.
        Rows rows = Search(-1, criterion == 3 ? 1 : 0, criterion, "  *\t");
        ASSERT_EQ(int(rows.size()), CountyTotalLines) << criterion;
        EXPECT_EQ(rows.front(), reference::RowOf(reference::SourceLines(0).front()));
        EXPECT_EQ(rows.back(), reference::RowOf(reference::SourceLines(CountyCount - 1).back()));
        EXPECT_EQ(window.rowcounter, 0) << "the listing leaves the row counter alone";
    }
    // The progress total is the total line count, and the last row shows that count as its row
    // number.
    EXPECT_EQ(window.progresstotal, CountyTotalLines);
    EXPECT_EQ(window.array.GetShown(CountyTotalLines - 1, 0).ToString().ToStd(), std::to_string(CountyTotalLines));
    EXPECT_TRUE(Shown() == reference::ExpectedRows(-1, 0, 0, "*"));
}

TEST_F(WindowSearch, RefusalsShowTheirMessageAndLeaveAnEmptyTable) {
    struct Refusal {
        int county, field, criterion;
        const char* text;
        const char* message;
    } refusals[] = {
        {-1, 0, 3, "*", "You must choose a field for a soundex search"},
        {4, 0, 3, "", "You must choose a field for a soundex search"},
        {4, 1, 0, "", "Enter search criteria"},
        {-1, 1, 3, " \t ", "Enter search criteria"},
    };
    // The second case has empty text but gets the soundex message, since that check comes first;
    // the fourth has white space with a field chosen, so it gets the empty-text message.
    for (const Refusal& r : refusals) {
        // Each refusal starts from a filled table, to show that the refusal leaves it empty.
        Search(8, 0, 0, "bally");
        ASSERT_GT(window.array.GetCount(), 0);
        // The answerer's Count and Boxes give the message boxes shown during the search.
        quillmere_test::ModalAnswer answerer;
        Rows rows = Search(r.county, r.field, r.criterion, r.text);
        EXPECT_TRUE(rows.empty()) << r.message;
        ASSERT_EQ(answerer.Count(), 1) << r.message;
        EXPECT_EQ(answerer.Boxes()[0].text.toStdString(), r.message);
        EXPECT_EQ(answerer.Boxes()[0].title.toStdString(), Upp::GetAppName().ToStd());
        EXPECT_EQ(answerer.Boxes()[0].icon, QMessageBox::Information);
        // The criteria field keeps the text as typed, untrimmed.
        EXPECT_EQ(window.criteria.GetText().ToStd(), r.text) << "the form stays as it was";
    }
}

TEST_F(WindowSearch, CountySearchesCheckTheirIndex) {
    Form(8, 0, 0, "bally");
    window.progresstotal = 0;
    window.rowcounter = 0;
    window.array.SetCount(0);
    quillmere_test::ModalAnswer answerer;
    // County indexes at or above CountyCount each show one "Error" box; -1 shows none, and none of
    // the three calls adds rows or counts any.
    window.SearchContains(CountyCount);
    window.SearchSoundex(CountyCount + 5);
    ASSERT_EQ(answerer.Count(), 2);
    EXPECT_EQ(answerer.Boxes()[0].text.toStdString(), "Error");
    EXPECT_EQ(answerer.Boxes()[1].text.toStdString(), "Error");
    window.SearchExact(-1);
    EXPECT_EQ(answerer.Count(), 2);
    EXPECT_EQ(window.array.GetCount(), 0);
    EXPECT_EQ(window.rowcounter, 0);
}

TEST_F(WindowSearch, CountySearchUnderADriverContinuesTheNumbering) {
    Form(8, 0, 0, "bally");
    window.array.SetCount(0);
    // With progresstotal set to CountyCount, as under an all-counties run, two county searches in
    // turn append their rows while rowcounter keeps counting across both.
    window.progresstotal = CountyCount;
    window.rowcounter = 0;
    window.SearchContains(8);
    int first = window.rowcounter;
    window.SearchContains(9);
    Rows expected = reference::ExpectedRows(8, 0, 0, "bally");
    Rows more = reference::ExpectedRows(9, 0, 0, "bally");
    expected.insert(expected.end(), more.begin(), more.end());
    // After the first county the counter equals that county's row count; after the second it
    // equals the count of both.
    EXPECT_EQ(first, int(reference::ExpectedRows(8, 0, 0, "bally").size()));
    EXPECT_TRUE(Shown() == expected);
    EXPECT_EQ(window.rowcounter, int(expected.size()));
}

TEST_F(WindowSearch, StoppingAnAllCountiesSearchStillFindsEverything) {
    Rows without = Search(-1, 0, 0, "bally");
    // A clock that moves 60 ms at every reading: the dialog takes every update and handles events.
    static Upp::int64 now = 0;
    // The clock's counter is static so that the captureless lambda can reach it; the clock is set
    // back with nullptr after the search.
    Upp::Progress::SetClock([] { return now += 60; });
    int presses = 0;
    QTimer stopper;
    stopper.setInterval(0);
    // The zero-interval timer clicks the button of any visible dialog titled "Working..." each
    // time the event loop runs it.
    QObject::connect(&stopper, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(w);
            if (!dialog || !dialog->isVisible() || dialog->windowTitle() != "Working...") continue;
            if (auto* stop = dialog->findChild<QPushButton*>()) {
                stop->click();
                ++presses;
            }
        }
    });
    stopper.start();
    Rows with = Search(-1, 0, 0, "bally");
    stopper.stop();
    Upp::Progress::SetClock(nullptr);
    // One press only: after the stop no such dialog is shown again, and yet the rows equal those
    // of the unstopped search.
    EXPECT_EQ(presses, 1) << "the dialog came back after the stop";
    EXPECT_TRUE(with == without);
    EXPECT_GT(with.size(), 100u);
}

TEST_F(WindowSearch, SoundexMemberGivesTheCode) {
    // The window's Soundex member gives the codes the soundex header lists: S262 for Skerries and
    // the empty text for blank input.
    EXPECT_EQ(window.Soundex("Skerries").ToStd(), "S262");
    EXPECT_EQ(window.Soundex("  ").ToStd(), "");
}

} // namespace
