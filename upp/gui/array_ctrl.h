// The results table: columns over data indexes, compact row storage, sorting by header click.
#pragma once

#include "upp/core/convert.h"
#include "upp/core/value.h"
#include "upp/gui/ctrl.h"

#include <memory>
#include <string_view>
#include <vector>

class QTableView;

namespace Upp {

class ArrayCtrl;
class ArrayModel;

class HeaderCtrl {
public:
    // Every column keeps its width in pixels; a horizontal scroll bar appears only when the
    // columns together are wider than the table.
    HeaderCtrl& Absolute();
    bool IsAbsolute() const { return absolute_; }

private:
    friend class ArrayCtrl;
    explicit HeaderCtrl(ArrayCtrl* owner) : owner_(owner) {}
    ArrayCtrl* owner_;
    bool absolute_ = false;
};

class ScrollBar {
public:
    // Off: the bar is shown even when everything fits.
    ScrollBar& AutoHide(bool on);
    bool IsAutoHide() const { return autoHide_; }

private:
    friend class ArrayCtrl;
    explicit ScrollBar(QTableView* view) : view_(view) {}
    QTableView* view_;
    bool autoHide_ = true;
};

class ArrayCtrl : public Ctrl {
public:
    class Column {
    public:
        // The converter is only referred to; it must outlive the table.
        Column& SetConvert(const Convert& convert);
        Column& Sorting(bool on = true);

    private:
        friend class ArrayCtrl;
        friend class ArrayModel;
        ArrayCtrl* owner = nullptr;
        String header;
        int width = 0;
        int index = -1; // data index, or -1 for a column bound to none (shows the row index)
        const Convert* convert = nullptr;
        bool sorting = false;
    };

    ArrayCtrl();
    ~ArrayCtrl() override;

    // A column bound to no data index: its value is the row's index.
    Column& AddRowNumColumn(const char* header, int width);
    // A column bound to the next data index (0 for the first).
    Column& AddColumn(const char* header, int width);
    // Every column, also one added later, sorts by a click on its header.
    ArrayCtrl& AllSorting();
    ArrayCtrl& MultiSelect(bool on = true);
    bool IsMultiSelect() const { return multiSelect_; }
    ArrayCtrl& AskRemove(bool on = true);
    bool IsAskRemove() const { return askRemove_; }

    HeaderCtrl& HeaderObject() { return header_; }
    ScrollBar& VertScrollBar() { return vertScroll_; }

    // Setting a cell of row GetCount() appends that row, of a row beyond it appends empty rows up
    // to it; a negative row or an index that is not a data index is ignored.
    void Set(int row, int index, const Value& value);
    // Sets a text value without building a Value first.
    void SetText(int row, int index, std::string_view text);
    Value Get(int row, int index) const;
    // The value a column shows for a row, after its converter.
    Value GetShown(int row, int column) const;
    void SetCount(int rows);
    int GetCount() const;
    void Clear() { SetCount(0); }
    int GetColumnCount() const { return static_cast<int>(columns_.size()); }
    int GetIndexCount() const { return indexCount_; }
    String GetColumnHeader(int column) const;
    // The width the column was added with, in pixels.
    int GetColumnWidth(int column) const;

    // What a click on a column's header does: ascending first, the same header again flips.
    void ClickHeader(int column);
    int GetSortColumn() const { return sortColumn_; }
    bool IsSortDescending() const { return sortDescending_; }

    // Hands rows written since the last flush to the view; done by itself when events run.
    void Flush();

    QTableView* View() const;

private:
    friend class ArrayModel;
    friend class HeaderCtrl;
    class TableView;
    Column& AddColumnAt(const char* header, int width, int index);
    // Header widths from the columns: as given (absolute) or shared out over the view's width.
    void ApplyColumnWidths();
    void SyncSortIndicator();

    std::vector<std::unique_ptr<Column>> columns_;
    int indexCount_ = 0;
    std::unique_ptr<ArrayModel> model_;
    HeaderCtrl header_;
    ScrollBar vertScroll_;
    bool multiSelect_ = false;
    bool askRemove_ = true;
    bool allSorting_ = false;
    int sortColumn_ = -1;
    bool sortDescending_ = false;
};

} // namespace Upp
