// Filling in the main window's form and reading its results table back, for the window's tests.
#pragma once

#include "app/quillmere.h"

#include <string>
#include <vector>

namespace quillmere_test {

using Rows = std::vector<std::vector<std::string>>;

// Selects the entry of list with that key; false when the list has none.
inline bool SelectKey(Upp::DropList& list, int key) {
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.GetKey(i).ToInt() == key) {
            list.SetIndex(i);
            return true;
        }
    return false;
}

inline void FillForm(quillmere& window, int county, int field, int criterion, const std::string& text) {
    SelectKey(window.county, county);
    SelectKey(window.searchfield, field);
    SelectKey(window.match, criterion);
    window.criteria.SetText(text);
}

// The six data cells of every row, top to bottom.
inline Rows ShownRows(const quillmere& window) {
    Rows rows;
    for (int r = 0; r < window.array.GetCount(); ++r) {
        std::vector<std::string> row;
        for (int i = 0; i < 6; ++i) row.push_back(window.array.Get(r, i).ToString().ToStd());
        rows.push_back(std::move(row));
    }
    return rows;
}

// Fills in the form, presses Search and returns the rows shown.
inline Rows SearchThroughWindow(quillmere& window, int county, int field, int criterion, const std::string& text) {
    FillForm(window, county, field, criterion, text);
    window.Search();
    return ShownRows(window);
}

} // namespace quillmere_test
