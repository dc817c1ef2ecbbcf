// Writing one record into a row of the results table.
#include "search/result_row.h"

#include "upp/core/string_ops.h"

void WriteResultRow(Upp::ArrayCtrl& array, std::string_view line, int row) {
    Upp::Vector<Upp::String> fields = Upp::Split(line, '|', false);
    fields[0] = Upp::InitCaps(fields[0].View());
    // The row-number column holds no data.
    int dataColumns = array.GetColumnCount() - 1;
    for (int i = 0; i < static_cast<int>(fields.size()); ++i)
        if (i < dataColumns) array.Set(row, i, fields[static_cast<std::size_t>(i)]);
}
