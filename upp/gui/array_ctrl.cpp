// The results table: a QTableView over ArrayModel, with columns over data indexes, header modes and sorting.
#include "upp/gui/array_ctrl.h"

#include "upp/gui/array_model.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>

namespace Upp {

namespace {

// A cell too narrow for its text shows the text cut off with three dots against its right edge,
// so that the start of a row number stays readable in its narrow column. Other columns use the
// view's own eliding, which measures each text once instead of twice.
class CutOffDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        cell.textElideMode = Qt::ElideNone;
        const QFontMetrics metrics(cell.font);
        const int margin = 2 * (cell.widget ? cell.widget->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1 : 3);
        const bool cut = metrics.horizontalAdvance(cell.text) > cell.rect.width() - margin;
        QStyledItemDelegate::paint(painter, cell, index);
        if (!cut) return;
        // Three small dots, narrow enough to leave most of a narrow cell's text visible.
        QRect mark = cell.rect;
        mark.setLeft(mark.right() - 6);
        const bool selected = cell.state & QStyle::State_Selected;
        painter->fillRect(mark, cell.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
        const QColor ink = cell.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        const int y = cell.rect.top() + (cell.rect.height() + metrics.ascent()) / 2 - 1;
        for (int i = 0; i < 3; ++i) painter->fillRect(mark.left() + 1 + 2 * i, y, 1, 1, ink);
    }
};

} // namespace

class ArrayCtrl::TableView : public QTableView {
public:
    explicit TableView(ArrayCtrl* owner) : owner_(owner) {}

protected:
    // The viewport changes width with the window and when the vertical scroll bar comes or goes.
    bool viewportEvent(QEvent* event) override {
        const bool handled = QTableView::viewportEvent(event);
        if (event->type() == QEvent::Resize && !owner_->header_.IsAbsolute()) owner_->ApplyColumnWidths();
        return handled;
    }

private:
    ArrayCtrl* owner_;
};

HeaderCtrl& HeaderCtrl::Absolute() {
    absolute_ = true;
    QTableView* view = owner_->View();
    QHeaderView* header = view->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    owner_->ApplyColumnWidths();
    return *this;
}

ScrollBar& ScrollBar::AutoHide(bool on) {
    autoHide_ = on;
    view_->setVerticalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn);
    return *this;
}

ArrayCtrl::Column& ArrayCtrl::Column::SetConvert(const Convert& c) {
    convert = &c;
    if (owner) owner->View()->viewport()->update();
    return *this;
}

ArrayCtrl::Column& ArrayCtrl::Column::Sorting(bool on) {
    sorting = on;
    return *this;
}

ArrayCtrl::ArrayCtrl() : Ctrl(new TableView(this)), header_(this), vertScroll_(View()) {
    model_ = std::make_unique<ArrayModel>(*this);
    QTableView* view = View();
    view->setModel(model_.get());
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSortingEnabled(false); // the rows themselves are sorted, see ClickHeader
    view->setWordWrap(false);
    view->setTextElideMode(Qt::ElideRight);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Until the header is made absolute, the columns share out the view's width.
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    // A fixed row height keeps 64k rows cheap: the view never measures a row.
    QHeaderView* rows = view->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(1);
    rows->setDefaultSectionSize(view->fontMetrics().height() + 4);

    QHeaderView* header = view->horizontalHeader();
    header->setMinimumSectionSize(1);
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSortIndicatorShown(false);
    QObject::connect(header, &QHeaderView::sectionClicked, view, [this](int section) { ClickHeader(section); });
}

ArrayCtrl::~ArrayCtrl() {
    View()->setModel(nullptr);
    model_.reset();
}

QTableView* ArrayCtrl::View() const {
    return static_cast<QTableView*>(Widget());
}

ArrayCtrl::Column& ArrayCtrl::AddColumnAt(const char* header, int width, int index) {
    auto column = std::make_unique<Column>();
    column->owner = this;
    column->header = String(header);
    column->width = width;
    column->index = index;
    column->sorting = allSorting_;
    model_->BeginAddColumn();
    columns_.push_back(std::move(column));
    model_->EndAddColumn();
    ApplyColumnWidths();
    return *columns_.back();
}

ArrayCtrl::Column& ArrayCtrl::AddRowNumColumn(const char* header, int width) {
    Column& column = AddColumnAt(header, width, -1);
    View()->setItemDelegateForColumn(GetColumnCount() - 1, new CutOffDelegate(View()));
    return column;
}

ArrayCtrl::Column& ArrayCtrl::AddColumn(const char* header, int width) {
    return AddColumnAt(header, width, indexCount_++);
}

void ArrayCtrl::ApplyColumnWidths() {
    QHeaderView* header = View()->horizontalHeader();
    const int count = GetColumnCount();
    int total = 0;
    for (const auto& column : columns_)
        total += column->width;
    const int available = View()->viewport()->width();
    if (header_.IsAbsolute() || total <= 0 || available <= 0) {
        for (int c = 0; c < count; ++c)
            header->resizeSection(c, columns_[static_cast<std::size_t>(c)]->width);
        return;
    }
    // Proportional: each column gets its share of the width; the cut edges add up to the whole.
    int sum = 0;
    int left = 0;
    for (int c = 0; c < count; ++c) {
        sum += columns_[static_cast<std::size_t>(c)]->width;
        const int right = static_cast<int>(static_cast<int64>(sum) * available / total);
        header->resizeSection(c, right - left);
        left = right;
    }
}

ArrayCtrl& ArrayCtrl::AllSorting() {
    allSorting_ = true;
    for (auto& column : columns_)
        column->sorting = true;
    return *this;
}

ArrayCtrl& ArrayCtrl::MultiSelect(bool on) {
    multiSelect_ = on;
    View()->setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    return *this;
}

ArrayCtrl& ArrayCtrl::AskRemove(bool on) {
    askRemove_ = on;
    return *this;
}

void ArrayCtrl::Set(int row, int index, const Value& value) {
    model_->Set(row, index, value);
}

void ArrayCtrl::SetText(int row, int index, std::string_view text) {
    model_->SetText(row, index, text);
}

Value ArrayCtrl::Get(int row, int index) const {
    return model_->Get(row, index);
}

Value ArrayCtrl::GetShown(int row, int column) const {
    return model_->GetShown(row, column);
}

void ArrayCtrl::SetCount(int rows) {
    model_->SetCount(rows);
}

int ArrayCtrl::GetCount() const {
    return model_->GetCount();
}

String ArrayCtrl::GetColumnHeader(int column) const {
    return column >= 0 && column < GetColumnCount() ? columns_[static_cast<std::size_t>(column)]->header : String();
}

int ArrayCtrl::GetColumnWidth(int column) const {
    return column >= 0 && column < GetColumnCount() ? columns_[static_cast<std::size_t>(column)]->width : 0;
}

void ArrayCtrl::ClickHeader(int column) {
    if (column < 0 || column >= GetColumnCount() || !columns_[static_cast<std::size_t>(column)]->sorting) {
        SyncSortIndicator(); // the header may have moved it on its own
        return;
    }
    if (column == sortColumn_) {
        sortDescending_ = !sortDescending_;
    } else {
        sortColumn_ = column;
        sortDescending_ = false;
    }
    model_->Sort(sortColumn_, sortDescending_);
    SyncSortIndicator();
}

void ArrayCtrl::SyncSortIndicator() {
    QHeaderView* header = View()->horizontalHeader();
    header->setSortIndicatorShown(sortColumn_ >= 0);
    header->setSortIndicator(sortColumn_, sortDescending_ ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void ArrayCtrl::Flush() {
    model_->Flush();
}

} // namespace Upp
