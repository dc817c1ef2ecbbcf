// Writing one record into a row of the results table.
#include "search/result_row.h"

#include "upp/core/string_ops.h"

#include <algorithm>
#include <string>

void WriteResultRow(Upp::ArrayCtrl& array, std::string_view line, int row) {
    // Views into the line and one reused buffer: writing a row allocates nothing of its own.
    thread_local Upp::Vector<std::string_view> fields;
    thread_local std::string place;
    Upp::SplitViews(line, '|', fields);
    Upp::InitCapsInto(fields[0], place);
    fields[0] = place;
    // The row-number column holds no data.
    const int dataColumns = array.GetColumnCount() - 1;
    const int count = std::min(static_cast<int>(fields.size()), dataColumns);
    for (int i = 0; i < count; ++i) array.SetText(row, i, fields[static_cast<std::size_t>(i)]);
}
