// The main window as built: lists, columns, anchoring, row numbers and the Search button.
#include "app/quillmere.h"
#include "data/county_tables.h"
#include "tests/support/reference_search.h"
#include "tests/support/window_form.h"
#include "upp/core/single.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <string>
#include <vector>

namespace {

// Reads a column as shown, after any converter, so column 0 yields the displayed row numbers
// rather than stored data.
std::vector<std::string> Column(const Upp::ArrayCtrl& array, int column) {
    std::vector<std::string> out;
    for (int row = 0; row < array.GetCount(); ++row) out.push_back(array.GetShown(row, column).ToString().ToStd());
    return out;
}

// The texts "1" to "n", the row numbers that a table of n rows must show.
std::vector<std::string> Numbers(int n) {
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i) out.push_back(std::to_string(i));
    return out;
}

using quillmere_test::SelectKey;

TEST(MainWindow, StartsWithItsListsColumnsAndTitle) {
    quillmere window;
    EXPECT_EQ(window.GetTitle().ToStd(), "Quillmere 2.2");
    EXPECT_TRUE(window.IsSizeable());

    // One entry more than the county tables: key -1, "All Counties", comes first, then keys 0 up
    // in manifest order.
    ASSERT_EQ(window.county.GetCount(), CountyCount + 1);
    EXPECT_EQ(window.county.GetKey(0).ToInt(), -1);
    EXPECT_EQ(window.county.GetValue(0).ToString().ToStd(), "All Counties");
    std::vector<std::string> names = reference::ManifestNames();
    ASSERT_EQ(int(names.size()), CountyCount);
    for (int i = 0; i < CountyCount; ++i) {
        EXPECT_EQ(window.county.GetKey(i + 1).ToInt(), i);
        EXPECT_EQ(window.county.GetValue(i + 1).ToString().ToStd(), names[std::size_t(i)]);
    }

    // Field keys are not consecutive: key 5 is not offered, and Province has key 6.
    const std::pair<int, const char*> fields[] = {{0, "All Fields"}, {1, "Place"}, {2, "Parish"},
                                                  {3, "Barony"},     {4, "Union"}, {6, "Province"}};
    ASSERT_EQ(window.searchfield.GetCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(window.searchfield.GetKey(i).ToInt(), fields[i].first);
        EXPECT_EQ(window.searchfield.GetValue(i).ToString().ToStd(), fields[i].second);
    }
    const char* criteria[] = {"Contains", "Starts With", "Exact Match", "Soundex"};
    ASSERT_EQ(window.match.GetCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(window.match.GetKey(i).ToInt(), i);
        EXPECT_EQ(window.match.GetValue(i).ToString().ToStd(), criteria[i]);
    }
    EXPECT_EQ(window.county.GetData().ToInt(), -1);
    EXPECT_EQ(window.searchfield.GetData().ToInt(), 0);
    EXPECT_EQ(window.match.GetData().ToInt(), 0);
    EXPECT_TRUE(window.criteria.GetText().IsEmpty());

    // Column 0 is the 16-pixel row-number column with an empty header; only the other six have a
    // data index, hence seven columns over six indexes.
    const std::pair<const char*, int> columns[] = {{"", 16},           {"Place/Townland", 160}, {"Civil Parish", 130},
                                                   {"Barony", 150},    {"Poor Law Union", 130}, {"County", 110},
                                                   {"Province", 110}};
    ASSERT_EQ(window.array.GetColumnCount(), 7);
    EXPECT_EQ(window.array.GetIndexCount(), 6);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(window.array.GetColumnHeader(i).ToStd(), columns[i].first);
        EXPECT_EQ(window.array.GetColumnWidth(i), columns[i].second);
    }
    EXPECT_EQ(window.array.GetCount(), 0);
    // An absolute header keeps these widths in pixels instead of sharing out the table's width.
    EXPECT_TRUE(window.array.HeaderObject().IsAbsolute());
    EXPECT_FALSE(window.array.VertScrollBar().IsAutoHide());

    // The scroll bar is set not to auto-hide; the window must be opened and Qt's events processed
    // before its visibility can be read.
    window.Open();
    QApplication::processEvents();
    EXPECT_TRUE(window.array.View()->verticalScrollBar()->isVisible()); // shown with no rows
}

TEST(MainWindow, TableKeepsItsPixelMarginsWhenResized) {
    quillmere window;
    window.Open();
    // Two larger sizes and then the minimum size, applied in turn to the same window.
    for (Upp::Size size : {Upp::Size{900, 700}, Upp::Size{1400, 1000}, window.GetMinSize()}) {
        window.SetRect({0, 0, size.cx, size.cy});
        QApplication::processEvents();
        Upp::Rect r = window.array.GetRect();
        // Margins of 5 left and right, 85 top and 30 bottom at every size, so the table follows
        // all four window edges.
        EXPECT_EQ(r.left, 5);
        EXPECT_EQ(r.top, 85);
        EXPECT_EQ(r.right, size.cx - 5);
        EXPECT_EQ(r.bottom, size.cy - 30);
    }
}

TEST(RowNumbers, ConverterAddsOneAndIsShared) {
    // Single gives the same instance on every call. Format turns a zero-based value into a
    // one-based int64: 0 gives 1, -1 gives 0, and 2^40 gives 2^40 + 1, beyond 32 bits.
    quillmere::LineNumber& a = Upp::Single<quillmere::LineNumber>();
    EXPECT_EQ(&a, &Upp::Single<quillmere::LineNumber>());
    EXPECT_EQ(a.Format(Upp::Value(0)), Upp::Value(Upp::int64(1)));
    EXPECT_EQ(a.Format(Upp::Value(-1)), Upp::Value(Upp::int64(0)));
    EXPECT_EQ(a.Format(Upp::Value(Upp::int64(1) << 40)), Upp::Value((Upp::int64(1) << 40) + 1));
}

class RowNumberColumn : public ::testing::Test {
protected:
    void SetUp() override {
        // One county's Contains search: rows in table order.
        SelectKey(window.county, 8);
        // Key 1 is the Place field; the criterion stays at its default key 0, Contains.
        SelectKey(window.searchfield, 1);
        window.criteria.SetText("bally");
        window.Search();
        // More than three rows, so that sorting can visibly change the order.
        ASSERT_GT(window.array.GetCount(), 3);
    }
    quillmere window;
};

TEST_F(RowNumberColumn, FollowsPositionsThroughSorts) {
    const int n = window.array.GetCount();
    EXPECT_EQ(Column(window.array, 0), Numbers(n));
    std::vector<std::string> written = Column(window.array, 1);

    // After sorting on data column 1 the row numbers still run 1 to n: they follow display
    // position, not the record.
    window.array.ClickHeader(1); // by place, ascending
    EXPECT_EQ(Column(window.array, 0), Numbers(n));
    window.array.ClickHeader(1); // descending
    EXPECT_EQ(Column(window.array, 0), Numbers(n));
    std::vector<std::string> descending = Column(window.array, 1);
    EXPECT_NE(descending, written);

    // On the row-number header: no change, reverse, no change, back.
    window.array.ClickHeader(0);
    EXPECT_EQ(Column(window.array, 1), descending);
    window.array.ClickHeader(0);
    EXPECT_EQ(Column(window.array, 1), std::vector<std::string>(descending.rbegin(), descending.rend()));
    // Even with the order reversed by the row-number header, the rows are numbered 1 to n from the
    // top.
    EXPECT_EQ(Column(window.array, 0), Numbers(n));
    window.array.ClickHeader(0);
    EXPECT_EQ(Column(window.array, 1), std::vector<std::string>(descending.rbegin(), descending.rend()));
    window.array.ClickHeader(0);
    EXPECT_EQ(Column(window.array, 1), descending);

    // A new search after a sort shows its rows in the order written.
    window.Search();
    EXPECT_EQ(Column(window.array, 1), written);
    EXPECT_EQ(Column(window.array, 0), Numbers(n));
}

TEST_F(RowNumberColumn, HeaderClickOnTheViewSorts) {
    // The view must be open and laid out for the header's section position to be valid.
    window.Open();
    QApplication::processEvents();
    QHeaderView* header = window.array.View()->horizontalHeader();
    std::vector<std::string> written = Column(window.array, 1);
    // Real clicks 4 pixels inside section 0; as with ClickHeader, the first leaves the order and
    // the second reverses the written order.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 4, 5));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 4, 5));
    EXPECT_EQ(Column(window.array, 1), std::vector<std::string>(written.rbegin(), written.rend()));
    EXPECT_EQ(window.array.GetSortColumn(), 0);
    EXPECT_TRUE(window.array.IsSortDescending());
}

TEST(SearchButton, RunsTheSearchWhenPressedNotWhenReleased) {
    quillmere window;
    window.Open();
    SelectKey(window.county, 8);
    window.criteria.SetText("bally");
    QWidget* button = window.searchbutton.Widget();
    // The search runs on the press itself, before any release.
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_GT(window.array.GetCount(), 0) << "no search on press";
    int rows = window.array.GetCount();
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_EQ(window.array.GetCount(), rows);

    // The table is emptied so that the key test can show the search running again.
    window.array.SetCount(0);
    button->setFocus();
    // Space going down on the focused button refills the emptied table to the same count; the key
    // release is sent but not checked.
    QTest::keyPress(button, Qt::Key_Space);
    EXPECT_EQ(window.array.GetCount(), rows) << "no search on the Space key going down";
    QTest::keyRelease(button, Qt::Key_Space);
}

} // namespace
