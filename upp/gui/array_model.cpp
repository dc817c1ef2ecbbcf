// Packed row storage and the table model over it: batched appends, converted cells, collated sort.
#include "upp/gui/array_model.h"

#include "upp/gui/array_ctrl.h"
#include "upp/gui/qt_text.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace Upp {

// The zero-interval single-shot timer fires once the event loop runs again. All the appends made
// before then reach the view as one insertion in Flush.
ArrayModel::ArrayModel(ArrayCtrl& ctrl) : ctrl_(ctrl) {
    flushTimer_.setSingleShot(true);
    flushTimer_.setInterval(0);
    QObject::connect(&flushTimer_, &QTimer::timeout, this, [this] { Flush(); });
}

int ArrayModel::rowCount(const QModelIndex& parent) const {
    // The view sees only shown_ rows. Rows that are stored but not yet flushed stay invisible to
    // it until Flush.
    return parent.isValid() ? 0 : shown_;
}

int ArrayModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(ctrl_.columns_.size());
}

QVariant ArrayModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= shown_ || index.column() >= columnCount()) return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        // The column's converter runs on every paint. Numbers reach the view as their decimal
        // digits.
        return ToQString(GetShown(index.row(), index.column()).ToString());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default:
        return QVariant();
    }
}

QVariant ArrayModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columnCount())
        return ToQString(ctrl_.columns_[static_cast<std::size_t>(section)]->header);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ArrayModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

Value ArrayModel::Get(int row, int index) const {
    if (row < 0 || row >= GetCount()) return Value();
    return rows_.Get(row, index);
}

Value ArrayModel::GetShown(int row, int column) const {
    if (row < 0 || row >= GetCount() || column < 0 || column >= columnCount()) return Value();
    const ArrayCtrl::Column& col = *ctrl_.columns_[static_cast<std::size_t>(column)];
    // A row-number column shows the row's current position. It is not stored, so after a sort it
    // still reads 0, 1, 2 from the top.
    const Value stored = col.index < 0 ? Value(row) : Get(row, col.index);
    return col.convert ? col.convert->Format(stored) : stored;
}

void ArrayModel::Set(int row, int index, const Value& value) {
    // Index checks happen here, so RowStore only sees data indexes that some column was added for.
    if (row < 0 || index < 0 || index >= ctrl_.indexCount_) return;
    // The count is taken before the write because setting a row at or past the end appends rows,
    // and only that growth needs a flush.
    const int countBefore = GetCount();
    rows_.Set(row, index, value);
    CellChanged(row, countBefore);
}

void ArrayModel::SetText(int row, int index, std::string_view text) {
    if (row < 0 || index < 0 || index >= ctrl_.indexCount_) return;
    const int countBefore = GetCount();
    rows_.SetText(row, index, text);
    CellChanged(row, countBefore);
}

void ArrayModel::CellChanged(int row, int countBefore) {
    if (GetCount() > countBefore) RowsAppended();
    // Rows not yet shown need no signal, since the view will read them when they are inserted. The
    // columnCount check avoids building an index for column -1.
    if (row < shown_ && columnCount() > 0) emit dataChanged(this->index(row, 0), this->index(row, columnCount() - 1));
}

void ArrayModel::SetCount(int rows) {
    rows = std::max(rows, 0);
    // The timer is stopped so that a pending Flush cannot insert rows into the model after the
    // reset.
    if (rows == 0) {
        flushTimer_.stop();
        beginResetModel();
        rows_.Clear(); // gives the memory back
        shown_ = 0;
        endResetModel();
    } else if (rows < GetCount()) {
        // With 100 rows stored and 60 shown, SetCount(50) removes rows 50 to 59 from the view and
        // drops the rest. SetCount(80) only cuts storage, and the 20 rows still waiting are
        // inserted by the next Flush.
        if (rows < shown_) {
            beginRemoveRows(QModelIndex(), rows, shown_ - 1);
            rows_.SetCount(rows);
            shown_ = rows;
            endRemoveRows();
        } else {
            rows_.SetCount(rows);
        }
    } else if (rows > GetCount()) {
        rows_.SetCount(rows);
        RowsAppended();
    }
}

void ArrayModel::RowsAppended() {
    // A timer that is already running is left as it is, so that a steady stream of appends does
    // not keep pushing the flush back.
    if (!flushTimer_.isActive()) flushTimer_.start();
}

void ArrayModel::Flush() {
    flushTimer_.stop();
    if (GetCount() <= shown_) return;
    beginInsertRows(QModelIndex(), shown_, GetCount() - 1);
    shown_ = GetCount();
    endInsertRows();
}

void ArrayModel::Sort(int column, bool descending) {
    // After this, shown_ equals GetCount(). The layout change and the persistent indexes then
    // cover every row.
    Flush();
    if (column < 0 || column >= columnCount()) return;
    const int n = GetCount();

    // One key per row, worked out once: null (or empty text) first, then numbers, then texts.
    struct Key {
        // The kind is 0 for null, empty text or anything else, 1 for numbers and 2 for text. Kinds
        // are compared before their contents.
        int kind;
        int64 number;
        int text; // index into texts
    };
    std::vector<Key> keys(static_cast<std::size_t>(n));
    std::vector<QCollatorSortKey> texts;
    // Sort keys from the current locale's collator are built once per text. Comparing them avoids
    // collating the full strings again at each step.
    QCollator collator{QLocale()};
    for (int r = 0; r < n; ++r) {
        const Value v = GetShown(r, column);
        Key& key = keys[static_cast<std::size_t>(r)];
        if (v.IsNumber()) {
            key = Key{1, v.ToInt64(), 0};
        } else if (v.IsString() && !v.ToString().IsEmpty()) {
            key = Key{2, 0, static_cast<int>(texts.size())};
            texts.push_back(collator.sortKey(ToQString(v.ToString())));
        } else {
            key = Key{0, 0, 0};
        }
    }
    auto compare = [&](int a, int b) {
        const Key& x = keys[static_cast<std::size_t>(a)];
        const Key& y = keys[static_cast<std::size_t>(b)];
        if (x.kind != y.kind) return x.kind < y.kind ? -1 : 1;
        if (x.kind == 1) return x.number < y.number ? -1 : x.number > y.number ? 1 : 0;
        if (x.kind == 2)
            return texts[static_cast<std::size_t>(x.text)].compare(texts[static_cast<std::size_t>(y.text)]);
        return 0;
    };
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    // Descending reverses the kinds as well: texts, then numbers, then nulls. Because the sort is
    // stable, rows that compare equal keep their previous order in both directions.
    if (descending)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(a, b) > 0; });
    else
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(a, b) < 0; });

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> position(static_cast<std::size_t>(n));
    // order[i] is the old row that moves to position i, so this builds the inverse. For order
    // {2,0,1}, position becomes {1,2,0}.
    for (int i = 0; i < n; ++i) position[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])] = i;
    rows_.Reorder(order);
    // Persistent indexes, such as the selection and the current cell, are moved to their rows' new
    // positions, so the selection follows its row.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before)
        after.append(this->index(position[static_cast<std::size_t>(index.row())], index.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ArrayModel::BeginAddColumn() {
    // columnCount() reads the control's column list, so this must run before the column is pushed.
    // The new column then goes in at the end.
    const int column = columnCount();
    beginInsertColumns(QModelIndex(), column, column);
}

void ArrayModel::EndAddColumn() {
    endInsertColumns();
}

} // namespace Upp
