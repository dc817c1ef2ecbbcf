// The rows of the results table, packed into large shared chunks: a table of 64k rows costs
// little more than its text, with no allocation of its own per row.
//
// A row is a varint cell count, then each cell as a tag byte and its payload: nothing for null,
// 4 bytes for an int, 8 for a 64-bit int, a varint length and the bytes for a text. Rows are
// written at the end of the newest chunk; a row written cell after cell, as the searches do,
// grows in place there. Changing an older row writes it anew at the end and leaves the old bytes
// unused until the table is emptied.
#pragma once

#include "upp/core/value.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace Upp {

class RowStore {
public:
    int GetCount() const { return static_cast<int>(rows_.size()); }
    // New rows hold no cells.
    void SetCount(int rows);
    // Drops every row and gives the memory back.
    void Clear();

    // Null for a cell the row does not hold.
    Value Get(int row, int index) const;
    // Missing cells before index become null.
    void Set(int row, int index, const Value& value);
    void SetText(int row, int index, std::string_view text);

    // Puts the rows in the given order: order[i] is the row that becomes row i.
    void Reorder(const std::vector<int>& order);

private:
    struct Cell;
    void Write(int row, int index, const Cell& cell);
    unsigned char* Reserve(std::size_t bytes);

    std::vector<const unsigned char*> rows_; // null for a row without cells
    std::vector<std::unique_ptr<unsigned char[]>> chunks_;
    std::size_t capacity_ = 0;               // bytes of the newest chunk
    std::size_t used_ = 0;                   // bytes used in the newest chunk
    const unsigned char* lastRow_ = nullptr; // the row that ends the newest chunk, if any
};

} // namespace Upp
