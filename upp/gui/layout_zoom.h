// The font-based layout zoom: layout units to pixels.
//
// The factors are the pixel size of "OK Cancel Exit Retry" in the standard GUI font over 99
// (horizontal) and 13 (vertical), never below 1:1, measured once when first needed.
//   reference 120 x 16:  HorzLayoutZoom(436) == 528,  VertLayoutZoom(392) == 482
#pragma once

#include "upp/core/types.h"

namespace Upp {

// v * numerator / denominator, the product first, the quotient cut towards zero.
int HorzLayoutZoom(int v);
int VertLayoutZoom(int v);
// The measured (or set) reference size, before raising it to 99 x 13.
Size GetLayoutZoomReference();
// For tests: use this reference size in place of the font's from now on; a zero size goes back to
// measuring the font when next needed.
void SetLayoutZoomReference(Size reference);

} // namespace Upp
