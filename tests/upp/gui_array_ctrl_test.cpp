// The results table: packed rows, batched appends, converted cells, sorting by header, the view.
#include "upp/gui/array_ctrl.h"
#include "upp/gui/top_window.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCollator>
#include <QHeaderView>
#include <QLocale>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// Marks an AddressSanitizer build; the memory test skips there, and glibc's malloc.h (for
// mallinfo2) is included only otherwise.
#define QUILLMERE_ASAN 1
#else
#include <malloc.h>
#endif

namespace {

using Upp::ArrayCtrl;
using Upp::String;
using Upp::Value;

// Shows the row index plus one, as the program's row-number column does.
struct PlusOne : Upp::Convert {
    // In the row-number column the value given is the row index, so row 0 shows 1; the result is
    // an int64, which is what GetShown returns.
    Value Format(const Value& q) const override { return Value(q.ToInt64() + 1); }
};

// Reads a text of digits as a number.
struct DigitsAsNumber : Upp::Convert {
    // std::stoi throws on text without leading digits, so this converter is only set on a column
    // whose cells are all digit texts; "20" gives 20.
    Value Format(const Value& q) const override { return Value(std::stoi(q.ToString().ToStd())); }
};

// One shared converter for every table in the file that has a row-number column.
const PlusOne plusOne;

// A table like the program's: a row-number column, then data columns A and B (indexes 0 and 1).
class Table : public ::testing::Test {
protected:
    void SetUp() override {
        // The row-number column is view column 0 but is not a data index: data indexes 0 and 1 (A
        // and B) appear in view columns 1 and 2.
        table.AddRowNumColumn("", 16).SetConvert(plusOne);
        table.AddColumn("A", 100);
        table.AddColumn("B", 100);
        // Makes every column sortable, the row-number column included.
        table.AllSorting();
    }
    // Sort tests switch the default locale to Irish English for collation; resetting it to C keeps
    // later tests independent of that.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Each text in a starts a new row in cell 0, and b fills cell 1 by position; a shorter b
    // leaves the rest empty, e.g. ({"a","b"},{"1"}) gives rows (a,1) and (b,null).
    void Append(std::initializer_list<const char*> a, std::initializer_list<const char*> b = {}) {
        std::vector<const char*> bs(b);
        int i = 0;
        for (const char* text : a) {
            // Setting the row equal to the count appends it.
            const int row = table.GetCount();
            table.Set(row, 0, text);
            if (i < static_cast<int>(bs.size())) table.Set(row, 1, bs[static_cast<std::size_t>(i)]);
            ++i;
        }
    }
    // Reads stored values by data index in present row order, bypassing the view and its
    // converters.
    std::vector<std::string> Data(int index) const {
        std::vector<std::string> out;
        for (int r = 0; r < table.GetCount(); ++r)
            out.push_back(table.Get(r, index).ToString().ToStd());
        return out;
    }
    // What the view is given for a column, flushing first.
    std::vector<std::string> Shown(int column) {
        // Appends reach the model only in a batch, so Flush is needed before reading rowCount or
        // the rows just added would be missing.
        table.Flush();
        std::vector<std::string> out;
        const QAbstractItemModel* model = table.View()->model();
        for (int r = 0; r < model->rowCount(); ++r)
            out.push_back(model->index(r, column).data().toString().toStdString());
        return out;
    }
    std::vector<std::string> RowNumbers() { return Shown(0); }
    static std::vector<std::string> Strings(std::initializer_list<const char*> texts) {
        return std::vector<std::string>(texts.begin(), texts.end());
    }

    ArrayCtrl table;
};

TEST_F(Table, CellsOfEveryKindSurviveThePacking) {
    const std::string longText(300, 'x'); // a length that takes two bytes to write
    // The values cover null, zero, a negative, the int and int64 extremes, empty and one-letter
    // text, UTF-8 and an embedded NUL; each is written to both cells of one row.
    const Value values[] = {
        Value(),
        Value(0),
        Value(-7),
        Value(std::numeric_limits<int>::max()),
        Value(std::numeric_limits<Upp::int64>::min() + 1),
        Value(std::numeric_limits<Upp::int64>::max()),
        Value(""),
        Value("a"),
        Value(String(longText)),
        Value("D\xC3\xBAn Laoghaire"),
        Value(String("nul\0inside", 10)),
    };
    table.Set(0, 0, "left");
    table.Set(0, 1, "right");
    for (const Value& v : values) {
        // Only the first 20 characters are traced, to keep the 300-character text short in failure
        // output.
        SCOPED_TRACE(v.ToString().ToStd().substr(0, 20));
        // Rewriting cell 0 must leave cell 1 intact and vice versa; the loop then restores cell 1
        // to "right" for the next value.
        table.Set(0, 0, v);
        EXPECT_EQ(table.Get(0, 0), v);
        EXPECT_EQ(table.Get(0, 1), Value("right"));
        table.Set(0, 1, v);
        EXPECT_EQ(table.Get(0, 1), v);
        EXPECT_EQ(table.Get(0, 0), v);
        table.Set(0, 1, "right");
    }
    // Every write went to row 0, so no row was added.
    EXPECT_EQ(table.GetCount(), 1);
}

TEST_F(Table, SetAppendsRowsAndIgnoresWhatIsNotACell) {
    table.Set(0, 1, "b0"); // cell 0 of the new row stays empty
    EXPECT_EQ(table.GetCount(), 1);
    EXPECT_TRUE(table.Get(0, 0).IsNull());
    EXPECT_EQ(table.Get(0, 1), Value("b0"));

    table.Set(3, 0, "a3"); // rows 1 and 2 appear empty
    EXPECT_EQ(table.GetCount(), 4);
    EXPECT_TRUE(table.Get(2, 0).IsNull());
    EXPECT_EQ(table.Get(3, 0), Value("a3"));

    // A negative row, index 2 (past B) and a negative index are all ignored, so the count stays 4.
    table.Set(-1, 0, "x");
    table.Set(0, 2, "not a data index");
    table.Set(0, -1, "x");
    EXPECT_EQ(table.GetCount(), 4);
    EXPECT_TRUE(table.Get(0, 2).IsNull());
    // Reads outside the rows or data indexes give null rather than failing, for both stored and
    // shown values.
    EXPECT_TRUE(table.Get(9, 0).IsNull());
    EXPECT_TRUE(table.GetShown(9, 0).IsNull());
    EXPECT_TRUE(table.GetShown(0, 5).IsNull());
}

// Rows written cell by cell, later rows changed, a shrink and regrowth, over many storage chunks:
// every cell must read back as a plain table of strings says it should.
TEST(ArrayCtrlStorage, AnyOrderOfWritesReadsBackAsWritten) {
    ArrayCtrl table;
    for (const char* header : {"A", "B", "C", "D", "E", "F"}) table.AddColumn(header, 50);
    // The expected contents: one vector of strings per row, where a missing cell stands for the
    // empty text.
    std::vector<std::vector<std::string>> shadow;
    // A fixed seed makes every run write the same data.
    std::mt19937 random(7);
    // Yields one random letter repeated length times; a length of 0 gives the empty text.
    auto text = [&](int length) { return std::string(static_cast<std::size_t>(length), char('a' + random() % 26)); };
    auto set = [&](int row, int index, const std::string& value) {
        if (row >= static_cast<int>(shadow.size())) shadow.resize(static_cast<std::size_t>(row) + 1);
        auto& cells = shadow[static_cast<std::size_t>(row)];
        if (index >= static_cast<int>(cells.size())) cells.resize(static_cast<std::size_t>(index) + 1);
        cells[static_cast<std::size_t>(index)] = value;
        // Picks Set or SetText at random, so both ways of writing feed the same storage.
        if (random() % 2) table.Set(row, index, Value(String(value)));
        else table.SetText(row, index, value);
    };
    for (int row = 0; row < 6000; ++row) // about 3 MB: many chunks
        for (int index = 0; index < 6; ++index) set(row, index, text(1 + int(random() % 200)));
    for (int n = 0; n < 3000; ++n) // changes to older rows, and cells past a row's end
        set(int(random() % 6000), int(random() % 6), text(int(random() % 300)));
    // Shrinking to 4000 drops rows 4000 to 5999; the shadow is cut to match.
    table.SetCount(4000);
    shadow.resize(4000);
    set(4500, 5, "after a gap");
    shadow.resize(4501);
    // Writing row 4500 after the shrink grows the table to 4501 rows; rows 4000 to 4499 once held
    // text but must now read empty, so the shrink must have discarded their cells.
    ASSERT_EQ(table.GetCount(), 4501);
    for (int row = 0; row < table.GetCount(); ++row) {
        const auto& cells = shadow[static_cast<std::size_t>(row)];
        for (int index = 0; index < 6; ++index) {
            // Cells beyond what was written for a row are expected to read as the empty text.
            std::string expected = index < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(index)] : "";
            ASSERT_EQ(table.Get(row, index).ToString().ToStd(), expected) << row << " " << index;
        }
    }
}

TEST_F(Table, SetCountZeroEmptiesTheRowsAndKeepsTheColumns) {
    for (int r = 0; r < 100; ++r)
        table.Set(r, 0, String(std::to_string(r)));
    // Flushed first, so the view holds the 100 rows that SetCount(0) must take away.
    table.Flush();
    table.SetCount(0);
    EXPECT_EQ(table.GetCount(), 0);
    // The view's row count drops at once, without the event loop running.
    EXPECT_EQ(table.View()->model()->rowCount(), 0);
    // Three columns remain, the row-number column among them, with their headers and widths.
    EXPECT_EQ(table.GetColumnCount(), 3);
    EXPECT_EQ(table.GetColumnHeader(1), String("A"));
    EXPECT_EQ(table.GetColumnWidth(2), 100);

    Append({"x", "y"});
    EXPECT_EQ(Shown(1), Strings({"x", "y"}));

    // Growing adds empty rows; the later shrink to 1 keeps only the first row, "x".
    table.SetCount(5);
    EXPECT_EQ(table.GetCount(), 5);
    EXPECT_TRUE(table.Get(4, 0).IsNull());
    table.SetCount(1);
    EXPECT_EQ(Shown(1), Strings({"x"}));
}

// Appending does not signal per cell: the view hears of the new rows once, when events run.
TEST_F(Table, AppendedRowsReachTheViewInOneBatch) {
    const QAbstractItemModel* model = table.View()->model();
    std::vector<std::pair<int, int>> inserted;
    int changed = 0;
    QObject::connect(model, &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int first, int last) { inserted.emplace_back(first, last); });
    QObject::connect(model, &QAbstractItemModel::dataChanged, [&] { ++changed; });

    // 2000 cell writes, all to new rows.
    for (int r = 0; r < 1000; ++r) {
        table.Set(r, 0, "a");
        table.Set(r, 1, "b");
    }
    EXPECT_EQ(table.GetCount(), 1000);
    // No events have run yet, so the view has been told of none of the rows.
    EXPECT_EQ(model->rowCount(), 0);
    QApplication::processEvents();
    EXPECT_EQ(model->rowCount(), 1000);
    // One insertion covering rows 0 to 999 and no per-cell change signals.
    ASSERT_EQ(inserted.size(), 1u);
    EXPECT_EQ(inserted[0], std::make_pair(0, 999));
    EXPECT_EQ(changed, 0);

    table.Set(10, 1, "changed"); // a row the view shows is redrawn
    // dataChanged reaches the view at once, without the event loop; data index 1 is view column 2.
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(model->index(10, 2).data().toString(), QStringLiteral("changed"));
}

TEST_F(Table, RowNumberColumnShowsTheConvertedRowIndex) {
    Append({"c", "a", "b"});
    // GetShown runs the converter: row index 0 becomes int64 1 and row index 2 becomes 3.
    EXPECT_EQ(table.GetShown(0, 0), Value(Upp::int64(1)));
    EXPECT_EQ(table.GetShown(2, 0), Value(Upp::int64(3)));
    EXPECT_EQ(table.GetShown(1, 1), Value("a")); // no converter: the stored value
    EXPECT_EQ(RowNumbers(), Strings({"1", "2", "3"}));
    const QModelIndex cell = table.View()->model()->index(0, 0);
    // The row-number cell is aligned left and vertically centred.
    EXPECT_EQ(cell.data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignLeft | Qt::AlignVCenter);
}

TEST_F(Table, SortsTextsByTheCollationOfTheCurrentLocale) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::Ireland));
    Append({"b", "a", "B", "10", "9"});
    table.ClickHeader(1);
    // Texts compare by collation, not as numbers: "10" precedes "9", digits precede letters, and
    // lower-case "b" precedes "B". The row numbers still read 1 to 5, showing present positions.
    EXPECT_EQ(Data(0), Strings({"10", "9", "a", "b", "B"}));
    EXPECT_EQ(RowNumbers(), Strings({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(table.GetSortColumn(), 1);
    EXPECT_FALSE(table.IsSortDescending());
    table.ClickHeader(1);
    // A second click on the same header gives descending order, here the exact reverse of the
    // ascending one.
    EXPECT_EQ(Data(0), Strings({"B", "b", "a", "9", "10"}));
    EXPECT_TRUE(table.IsSortDescending());
    EXPECT_EQ(RowNumbers(), Strings({"1", "2", "3", "4", "5"}));
}

TEST_F(Table, NullFirstThenNumbersAsNumbersThenTexts) {
    // Column A mixes text, int, null, int64 and empty text; column B records each row's written
    // index as text.
    const Value column[] = {Value("x"), Value(10), Value(), Value(Upp::int64(2)), Value(""), Value(9)};
    for (const Value& v : column)
        table.Set(table.GetCount(), 0, v);
    for (int r = 0; r < table.GetCount(); ++r)
        table.Set(r, 1, String(std::to_string(r)));
    table.ClickHeader(1);
    // Rows 2 and 4 (null and empty text) come first in written order, then the numbers compared as
    // numbers (2, 9, 10 from rows 3, 5, 1), then the text "x" from row 0.
    EXPECT_EQ(Data(1), Strings({"2", "4", "3", "5", "1", "0"})); // the nulls keep their order
}

TEST_F(Table, SortComparesTheConvertedValues) {
    static const DigitsAsNumber digits;
    ArrayCtrl numbers;
    // A single column with no row-number column, so ClickHeader(0) sorts N. As text the order
    // would be "100", "20", "3"; the converted numbers give 3, 20, 100, while the stored texts
    // stay unchanged.
    numbers.AddColumn("N", 50).SetConvert(digits).Sorting();
    for (const char* text : {"100", "20", "3"})
        numbers.Set(numbers.GetCount(), 0, text);
    numbers.ClickHeader(0);
    EXPECT_EQ(numbers.Get(0, 0), Value("3"));
    EXPECT_EQ(numbers.Get(1, 0), Value("20"));
    EXPECT_EQ(numbers.Get(2, 0), Value("100"));
}

TEST_F(Table, SortIsStableBothWays) {
    // Rows are (a,1), (b,2), (a,3), (b,4).
    Append({"a", "b", "a", "b"}, {"1", "2", "3", "4"});
    table.ClickHeader(1);
    EXPECT_EQ(Data(1), Strings({"1", "3", "2", "4"}));
    table.ClickHeader(1);
    // Descending keeps equal keys in written order, 2 before 4, rather than reversing the
    // ascending result, which would give 4, 2, 3, 1.
    EXPECT_EQ(Data(1), Strings({"2", "4", "1", "3"}));
}

// A sort is a permutation whose shown values are in collation order.
TEST_F(Table, SortOfManyRowsIsAnOrderedPermutation) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::Ireland));
    std::mt19937 random(7);
    // The words pair case and accent variants that collation must order.
    const char* words[] = {"Abbey", "abbey", "Ballyboy", "ballyboy", "Cill", "Dún", "Dun", "Éadan", "Eadan", "z"};
    std::vector<std::string> written;
    for (int r = 0; r < 3000; ++r) {
        written.push_back(std::string(words[random() % 10]) + " " + std::to_string(random() % 50));
        table.Set(r, 0, String(written.back()));
        // Column B keeps the row's written index as an int, so each row can be traced after the
        // sort.
        table.Set(r, 1, r);
    }
    table.ClickHeader(1);
    const std::vector<std::string> sorted = Data(0);
    // Built from the default locale, which the table is expected to use as well.
    const QCollator collator{QLocale()};
    for (std::size_t i = 1; i < sorted.size(); ++i)
        ASSERT_LE(collator.compare(QString::fromStdString(sorted[i - 1]), QString::fromStdString(sorted[i])), 0)
            << sorted[i - 1] << " before " << sorted[i];
    // Each row moved whole and once: its second cell names the row it was written as.
    std::vector<bool> seen(written.size());
    for (int r = 0; r < table.GetCount(); ++r) {
        const int from = table.Get(r, 1).ToInt();
        // A second row claiming the same written index would mean a row was duplicated.
        ASSERT_FALSE(seen[static_cast<std::size_t>(from)]);
        seen[static_cast<std::size_t>(from)] = true;
        // The text in this row must be what was written alongside its index, so both cells moved
        // together.
        EXPECT_EQ(sorted[static_cast<std::size_t>(r)], written[static_cast<std::size_t>(from)]);
    }
    EXPECT_EQ(table.GetCount(), 3000);
}

// The row-number column sorts by the present positions: ascending leaves the rows, descending
// reverses them, and the numbers read 1 to n from the top all the while.
TEST_F(Table, ClicksOnTheRowNumberHeader) {
    Append({"w", "x", "y", "z"});
    table.ClickHeader(1); // another column is the sort column first
    const auto forwards = Strings({"w", "x", "y", "z"});
    const auto backwards = Strings({"z", "y", "x", "w"});
    QHeaderView* header = table.View()->horizontalHeader();
    struct Click {
        const char* name;
        std::vector<std::string> rows;
        bool descending;
    };
    // The first ascending click leaves the rows as they are; the second, descending, reverses
    // them; the third, ascending, keeps the reversed order; the fourth, descending, reverses it
    // back.
    const Click clicks[] = {
        {"first: no change", forwards, false},
        {"second: reversed", backwards, true},
        {"third: no change", backwards, false},
        {"fourth: back", forwards, true},
    };
    for (const Click& click : clicks) {
        SCOPED_TRACE(click.name);
        table.ClickHeader(0);
        EXPECT_EQ(Data(0), click.rows);
        EXPECT_EQ(RowNumbers(), Strings({"1", "2", "3", "4"}));
        EXPECT_EQ(table.GetSortColumn(), 0);
        EXPECT_EQ(table.IsSortDescending(), click.descending);
        EXPECT_TRUE(header->isSortIndicatorShown());
        EXPECT_EQ(header->sortIndicatorSection(), 0);
        EXPECT_EQ(header->sortIndicatorOrder(), click.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    }
    table.ClickHeader(1); // another header: ascending again
    EXPECT_FALSE(table.IsSortDescending());
    EXPECT_EQ(Data(0), forwards);
}

TEST_F(Table, ColumnsWithoutSortingIgnoreClicks) {
    ArrayCtrl plain;
    plain.AddColumn("A", 50);
    // No AllSorting here: only B is sortable, and with no row-number column, view column 0 is A.
    plain.AddColumn("B", 50).Sorting();
    for (const char* text : {"b", "a"})
        plain.Set(plain.GetCount(), 0, text);
    plain.ClickHeader(0);
    EXPECT_EQ(plain.Get(0, 0), Value("b"));
    // The click on A changed nothing: the rows stay b, a, there is no sort column and no indicator
    // is shown.
    EXPECT_EQ(plain.GetSortColumn(), -1);
    EXPECT_FALSE(plain.View()->horizontalHeader()->isSortIndicatorShown());
    plain.ClickHeader(1);
    // B is accepted as the sort column even though it has no values.
    EXPECT_EQ(plain.GetSortColumn(), 1);
}

TEST_F(Table, RowsWrittenAfterASortStayInWrittenOrder) {
    Append({"a", "c", "b"});
    table.ClickHeader(1);
    table.ClickHeader(1);
    // Two clicks on A leave the rows in descending order.
    EXPECT_EQ(Data(0), Strings({"c", "b", "a"}));
    Append({"d", "a"});
    // New rows go at the end in written order; the existing sort is not applied to them.
    EXPECT_EQ(Data(0), Strings({"c", "b", "a", "d", "a"}));
    table.SetCount(0);
    Append({"m", "z", "k"});
    // After emptying, the new rows keep their written order in both the data and the view.
    EXPECT_EQ(Data(0), Strings({"m", "z", "k"}));
    EXPECT_EQ(Shown(1), Strings({"m", "z", "k"}));
    EXPECT_EQ(RowNumbers(), Strings({"1", "2", "3"}));
}

// A click on a header in the view sorts as ClickHeader does.
TEST_F(Table, MouseClickOnTheHeaderSorts) {
    Upp::TopWindow window;
    window.SetRect(Upp::Rect{0, 0, 400, 300});
    // The table fills the window, less 5 pixels on each side.
    table.HSizePos(5, 5).VSizePos(5, 5);
    window.Add(table);
    window.Open();
    Append({"b", "c", "a"});
    // Lets the appended rows and the layout reach the view before the header is clicked.
    QApplication::processEvents();
    QHeaderView* header = table.View()->horizontalHeader();
    // Ten pixels into section 1 (column A), halfway down the header.
    const QPoint onA(header->sectionViewportPosition(1) + 10, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, onA);
    EXPECT_EQ(Data(0), Strings({"a", "b", "c"}));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, onA);
    EXPECT_EQ(Data(0), Strings({"c", "b", "a"}));
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
}

TEST(ArrayModel, PassesTheItemModelTester) {
    ArrayCtrl table;
    // The tester is attached before any column or row exists, so every later model change is
    // checked; Fatal mode stops at the first violation.
    QAbstractItemModelTester tester(table.View()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    table.AddRowNumColumn("", 16).SetConvert(plusOne);
    table.AddColumn("A", 100);
    table.AddColumn("B", 100);
    table.AllSorting();
    for (int r = 0; r < 200; ++r) {
        table.Set(r, 0, String(std::to_string(r % 7)));
        table.Set(r, 1, r);
    }
    table.Flush();
    // A selected row is kept through the writes, sorts and resizes below.
    table.View()->selectRow(5);
    table.Set(3, 1, "changed");
    table.ClickHeader(1);
    table.ClickHeader(1);
    table.ClickHeader(0);
    table.SetCount(150);
    table.SetCount(160);
    // Delivers the batched rows from the regrowth to 160 before the table is emptied.
    QApplication::processEvents();
    table.SetCount(0);
    table.Set(0, 0, "again");
    QApplication::processEvents();
    // After emptying, one write and one event run, the view holds one row.
    EXPECT_EQ(table.View()->model()->rowCount(), 1);
}

// The selection follows its rows through a sort.
TEST_F(Table, SelectionFollowsTheRowsThroughASort) {
    Append({"b", "c", "a"});
    table.Flush();
    // Selects "b"; after sorting ascending on A the order is a, b, c, so the selection must follow
    // it to row 1.
    table.View()->selectRow(0);
    table.ClickHeader(1);
    const QModelIndexList selected = table.View()->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0].row(), 1);
}

TEST(ArrayCtrlView, AbsoluteHeaderScrollsSidewaysOnlyWhenTheColumnsAreWider) {
    Upp::TopWindow window;
    window.Sizeable();
    window.SetRect(Upp::Rect{0, 0, 400, 300});
    ArrayCtrl table;
    // MultiSelect is expected to appear as extended selection of whole rows.
    table.MultiSelect().HSizePos(5, 5).VSizePos(5, 5);
    // An absolute header keeps each column at its given width instead of sharing the view's width
    // out.
    table.HeaderObject().Absolute();
    // Keeps the vertical bar shown even with no rows.
    table.VertScrollBar().AutoHide(false);
    // The widths add up to 456, more than the room inside a 400-wide window but less than inside a
    // 700-wide one.
    const int widths[] = {16, 160, 130, 150};
    for (int w : widths)
        table.AddColumn("", w);
    window.Add(table);
    window.Open();
    QApplication::processEvents();

    QTableView* view = table.View();
    QHeaderView* header = view->horizontalHeader();
    EXPECT_TRUE(view->verticalScrollBar()->isVisible()); // no rows, yet shown
    EXPECT_TRUE(view->horizontalScrollBar()->isVisible());
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(header->sectionSize(c), widths[c]);

    // Resizing the widget directly, as the window system would, rather than through SetRect.
    window.Widget()->resize(700, 300);
    QApplication::processEvents();
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(view->verticalScrollBar()->isVisible());
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(header->sectionSize(c), widths[c]); // nothing stretched

    EXPECT_EQ(view->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(view->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(view->editTriggers(), QAbstractItemView::NoEditTriggers);
    // Row heights are fixed; the user cannot drag them.
    EXPECT_EQ(view->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
}

// Until the header is made absolute, the columns share out the view's width by their widths.
TEST(ArrayCtrlView, ProportionalHeaderSharesOutTheWidth) {
    Upp::TopWindow window;
    window.Sizeable();
    window.SetRect(Upp::Rect{0, 0, 400, 300});
    ArrayCtrl table;
    table.HSizePos(0, 0).VSizePos(0, 0);
    table.AddColumn("", 100);
    table.AddColumn("", 300);
    window.Add(table);
    window.Open();
    for (int width : {400, 700}) {
        SCOPED_TRACE(width);
        window.Widget()->resize(width, 300);
        QApplication::processEvents();
        QHeaderView* header = table.View()->horizontalHeader();
        const int room = table.View()->viewport()->width();
        // Widths 100 and 300 share the room 1:3, so column 0 gets a quarter and the two fill it
        // exactly; a 400-pixel room would give 100 and 300.
        EXPECT_EQ(header->sectionSize(0), room / 4);
        EXPECT_EQ(header->sectionSize(0) + header->sectionSize(1), room);
        EXPECT_FALSE(table.View()->horizontalScrollBar()->isVisible());
    }
    // The width as set is kept; only the shown sections were stretched.
    EXPECT_EQ(table.GetColumnWidth(1), 300);
}

// The full listing's size of table must cost no more than about three times its text.
TEST(ArrayCtrlMemory, RowsCostLittleMoreThanTheirText) {
#ifdef QUILLMERE_ASAN
    GTEST_SKIP() << "the heap is the sanitizer's";
#else
    ArrayCtrl table;
    table.AddRowNumColumn("", 16).SetConvert(plusOne);
    for (int c = 0; c < 6; ++c)
        table.AddColumn("", 100);
    // Column 0 gets the row number appended to its field, so its texts differ per row.
    const char* fields[] = {"Ballynahinch", "Magheradrool", "Kinelarty", "Downpatrick", "Down", "Ulster"};
    std::size_t textBytes = 0;
    // uordblks is the count of bytes that glibc malloc has handed out and that are not yet freed.
    const std::size_t before = mallinfo2().uordblks;
    // Each row carries 54 bytes of fields plus the digits of r; over 61000 rows that makes 3587890
    // bytes of text, so the bound below is about 10.8 MB.
    for (int r = 0; r < 61000; ++r) {
        for (int c = 0; c < 6; ++c) {
            const std::string text = std::string(fields[c]) + (c == 0 ? std::to_string(r) : std::string());
            textBytes += text.size();
            table.Set(r, c, String(text));
        }
    }
    // Flushed so that whatever the view holds for the rows is counted too.
    table.Flush();
    const std::size_t filled = mallinfo2().uordblks;
    EXPECT_LE(filled - before, 3 * textBytes) << "text " << textBytes << " bytes";
    table.SetCount(0);
    const std::size_t emptied = mallinfo2().uordblks;
    // After emptying, less than a quarter of the text size may remain above the starting level;
    // std::min keeps the unsigned subtraction from wrapping if use fell below it.
    EXPECT_LT(emptied - std::min(emptied, before), textBytes / 4);
#endif
}

} // namespace
