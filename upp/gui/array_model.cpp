// Packed row storage and the table model over it: batched appends, converted cells, collated sort.
#include "upp/gui/array_model.h"

#include "upp/gui/array_ctrl.h"
#include "upp/gui/qt_text.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace Upp {

namespace {

enum Tag : unsigned char { kNull, kInt, kInt64, kText };

std::size_t VarintSize(std::size_t v) {
    std::size_t n = 1;
    while (v >= 0x80) {
        v >>= 7;
        ++n;
    }
    return n;
}

unsigned char* WriteVarint(unsigned char* p, std::size_t v) {
    while (v >= 0x80) {
        *p++ = static_cast<unsigned char>(v | 0x80);
        v >>= 7;
    }
    *p++ = static_cast<unsigned char>(v);
    return p;
}

const unsigned char* ReadVarint(const unsigned char* p, std::size_t& v) {
    v = 0;
    int shift = 0;
    for (;;) {
        const unsigned char byte = *p++;
        v |= static_cast<std::size_t>(byte & 0x7f) << shift;
        if (!(byte & 0x80)) return p;
        shift += 7;
    }
}

// The cell after the one at p.
const unsigned char* SkipCell(const unsigned char* p) {
    switch (*p++) {
    case kInt:
        return p + sizeof(int);
    case kInt64:
        return p + sizeof(int64);
    case kText: {
        std::size_t length = 0;
        p = ReadVarint(p, length);
        return p + length;
    }
    default:
        return p;
    }
}

std::size_t EncodedSize(const Value& v) {
    if (v.IsInt()) return 1 + sizeof(int);
    if (v.IsInt64()) return 1 + sizeof(int64);
    if (v.IsString()) {
        const std::size_t length = static_cast<std::size_t>(v.ToString().GetCount());
        return 1 + VarintSize(length) + length;
    }
    return 1;
}

unsigned char* Encode(unsigned char* p, const Value& v) {
    if (v.IsInt()) {
        *p++ = kInt;
        const int x = v.ToInt();
        std::memcpy(p, &x, sizeof x);
        return p + sizeof x;
    }
    if (v.IsInt64()) {
        *p++ = kInt64;
        const int64 x = v.ToInt64();
        std::memcpy(p, &x, sizeof x);
        return p + sizeof x;
    }
    if (v.IsString()) {
        *p++ = kText;
        const String text = v.ToString();
        const std::size_t length = static_cast<std::size_t>(text.GetCount());
        p = WriteVarint(p, length);
        if (length) std::memcpy(p, text.Begin(), length);
        return p + length;
    }
    *p++ = kNull;
    return p;
}

Value Decode(const unsigned char* p) {
    switch (*p++) {
    case kInt: {
        int x;
        std::memcpy(&x, p, sizeof x);
        return Value(x);
    }
    case kInt64: {
        int64 x;
        std::memcpy(&x, p, sizeof x);
        return Value(x);
    }
    case kText: {
        std::size_t length = 0;
        p = ReadVarint(p, length);
        return Value(String(reinterpret_cast<const char*>(p), static_cast<int>(length)));
    }
    default:
        return Value();
    }
}

} // namespace

int PackedRow::GetCount() const {
    if (!block_) return 0;
    std::size_t count = 0;
    ReadVarint(block_.get(), count);
    return static_cast<int>(count);
}

Value PackedRow::Get(int index) const {
    if (!block_ || index < 0) return Value();
    std::size_t count = 0;
    const unsigned char* p = ReadVarint(block_.get(), count);
    if (static_cast<std::size_t>(index) >= count) return Value();
    for (int i = 0; i < index; ++i)
        p = SkipCell(p);
    return Decode(p);
}

std::size_t PackedRow::GetBytes() const {
    if (!block_) return 0;
    std::size_t count = 0;
    const unsigned char* p = ReadVarint(block_.get(), count);
    for (std::size_t i = 0; i < count; ++i)
        p = SkipCell(p);
    return static_cast<std::size_t>(p - block_.get());
}

void PackedRow::Set(int index, const Value& value) {
    if (index < 0) return;
    const std::size_t at = static_cast<std::size_t>(index);
    std::size_t count = 0;
    const unsigned char* cells = nullptr;
    const unsigned char* end = nullptr;
    const unsigned char* cell = nullptr; // where the cell at index begins, or end
    if (block_) {
        cells = ReadVarint(block_.get(), count);
        end = cells;
        for (std::size_t i = 0; i < count; ++i) {
            if (i == at) cell = end;
            end = SkipCell(end);
        }
    }
    if (!cell) cell = end;
    const unsigned char* after = at < count ? SkipCell(cell) : end;
    const std::size_t before = static_cast<std::size_t>(cell - cells);
    const std::size_t rest = static_cast<std::size_t>(end - after);
    const std::size_t gap = at > count ? at - count : 0; // null cells up to the new one
    const std::size_t newCount = std::max(count, at + 1);

    const std::size_t size = VarintSize(newCount) + before + gap + EncodedSize(value) + rest;
    std::unique_ptr<unsigned char[]> block(new unsigned char[size]);
    unsigned char* p = WriteVarint(block.get(), newCount);
    if (before) std::memcpy(p, cells, before);
    p += before;
    if (gap) std::memset(p, kNull, gap);
    p += gap;
    p = Encode(p, value);
    if (rest) std::memcpy(p, after, rest);
    block_ = std::move(block);
}

ArrayModel::ArrayModel(ArrayCtrl& ctrl) : ctrl_(ctrl) {
    flushTimer_.setSingleShot(true);
    flushTimer_.setInterval(0);
    QObject::connect(&flushTimer_, &QTimer::timeout, this, [this] { Flush(); });
}

int ArrayModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shown_;
}

int ArrayModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(ctrl_.columns_.size());
}

QVariant ArrayModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= shown_ || index.column() >= columnCount()) return QVariant();
    switch (role) {
    case Qt::DisplayRole:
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
    return rows_[static_cast<std::size_t>(row)].Get(index);
}

Value ArrayModel::GetShown(int row, int column) const {
    if (row < 0 || row >= GetCount() || column < 0 || column >= columnCount()) return Value();
    const ArrayCtrl::Column& col = *ctrl_.columns_[static_cast<std::size_t>(column)];
    const Value stored = col.index < 0 ? Value(row) : Get(row, col.index);
    return col.convert ? col.convert->Format(stored) : stored;
}

void ArrayModel::Set(int row, int index, const Value& value) {
    if (row < 0 || index < 0 || index >= ctrl_.indexCount_) return;
    if (row >= GetCount()) {
        rows_.resize(static_cast<std::size_t>(row) + 1);
        RowsAppended();
    }
    rows_[static_cast<std::size_t>(row)].Set(index, value);
    if (row < shown_ && columnCount() > 0) emit dataChanged(this->index(row, 0), this->index(row, columnCount() - 1));
}

void ArrayModel::SetCount(int rows) {
    rows = std::max(rows, 0);
    if (rows == 0) {
        flushTimer_.stop();
        beginResetModel();
        std::vector<PackedRow>().swap(rows_); // gives the memory back
        shown_ = 0;
        endResetModel();
    } else if (rows < GetCount()) {
        if (rows < shown_) {
            beginRemoveRows(QModelIndex(), rows, shown_ - 1);
            rows_.resize(static_cast<std::size_t>(rows));
            shown_ = rows;
            endRemoveRows();
        } else {
            rows_.resize(static_cast<std::size_t>(rows));
        }
    } else if (rows > GetCount()) {
        rows_.resize(static_cast<std::size_t>(rows));
        RowsAppended();
    }
}

void ArrayModel::RowsAppended() {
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
    Flush();
    if (column < 0 || column >= columnCount()) return;
    const int n = GetCount();

    // One key per row, worked out once: null (or empty text) first, then numbers, then texts.
    struct Key {
        int kind;
        int64 number;
        int text; // index into texts
    };
    std::vector<Key> keys(static_cast<std::size_t>(n));
    std::vector<QCollatorSortKey> texts;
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
    if (descending)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(a, b) > 0; });
    else
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(a, b) < 0; });

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<PackedRow> sorted(static_cast<std::size_t>(n));
    std::vector<int> position(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const std::size_t from = static_cast<std::size_t>(order[static_cast<std::size_t>(i)]);
        sorted[static_cast<std::size_t>(i)] = std::move(rows_[from]);
        position[from] = i;
    }
    rows_.swap(sorted);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before)
        after.append(this->index(position[static_cast<std::size_t>(index.row())], index.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ArrayModel::BeginAddColumn() {
    const int column = columnCount();
    beginInsertColumns(QModelIndex(), column, column);
}

void ArrayModel::EndAddColumn() {
    endInsertColumns();
}

} // namespace Upp
