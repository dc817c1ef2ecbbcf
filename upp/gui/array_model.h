// The table model behind ArrayCtrl: rows packed one heap block each, handed to the view in batches.
#pragma once

#include "upp/core/value.h"

#include <QAbstractTableModel>
#include <QTimer>

#include <cstddef>
#include <memory>
#include <vector>

namespace Upp {

class ArrayCtrl;

// One row's cells packed into a single heap block, so that a table of 64k rows costs little more
// than its text. The block holds a varint cell count, then each cell as a tag byte and its payload:
// nothing for null, 4 bytes for an int, 8 for a 64-bit int, a varint length and the bytes for a text.
// A row without cells holds no block.
class PackedRow {
public:
    int GetCount() const;
    // Null for a cell the row does not hold.
    Value Get(int index) const;
    // Re-packs the row with the cell replaced; missing cells before it become null.
    void Set(int index, const Value& value);
    std::size_t GetBytes() const;

private:
    std::unique_ptr<unsigned char[]> block_;
};

class ArrayModel final : public QAbstractTableModel {
public:
    explicit ArrayModel(ArrayCtrl& ctrl);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Every row, those not yet handed to the view included.
    int GetCount() const { return static_cast<int>(rows_.size()); }
    Value Get(int row, int index) const;
    Value GetShown(int row, int column) const;
    void Set(int row, int index, const Value& value);
    void SetCount(int rows);

    // Tells the view of the rows appended since the last flush, in one insertion.
    void Flush();
    // Moves the rows into the order of the column's shown values; stable.
    void Sort(int column, bool descending);

    // Brackets the addition of a column to the control.
    void BeginAddColumn();
    void EndAddColumn();

private:
    void RowsAppended();

    ArrayCtrl& ctrl_;
    std::vector<PackedRow> rows_;
    int shown_ = 0; // rows the view knows of; the rest wait for Flush
    QTimer flushTimer_;
};

} // namespace Upp
