// The table model behind ArrayCtrl: rows packed one heap block each, handed to the view in batches.
#pragma once

#include "upp/core/value.h"
#include "upp/gui/row_store.h"

#include <QAbstractTableModel>
#include <QTimer>

#include <string_view>

namespace Upp {

class ArrayCtrl;

class ArrayModel final : public QAbstractTableModel {
public:
    explicit ArrayModel(ArrayCtrl& ctrl);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Every row, those not yet handed to the view included.
    int GetCount() const { return rows_.GetCount(); }
    Value Get(int row, int index) const;
    Value GetShown(int row, int column) const;
    void Set(int row, int index, const Value& value);
    void SetText(int row, int index, std::string_view text);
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
    void CellChanged(int row, int countBefore);

    ArrayCtrl& ctrl_;
    RowStore rows_;
    int shown_ = 0; // rows the view knows of; the rest wait for Flush
    QTimer flushTimer_;
};

} // namespace Upp
