// Writing one record into a row of the results table.
#pragma once

#include "upp/gui/array_ctrl.h"

#include <string_view>

// Splits the stored line at "|" (empty fields kept), capitalises the place name word by word and
// sets the fields into data indexes 0, 1, ... of the row, as many as the table has data columns.
//   "AGHALEE Town|Aghalee|Upper Massereene|Lurgan|Antrim|Ulster"
//     -> "Aghalee Town", "Aghalee", "Upper Massereene", "Lurgan", "Antrim", "Ulster"
void WriteResultRow(Upp::ArrayCtrl& array, std::string_view line, int row);
