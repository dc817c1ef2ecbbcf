// The layout zoom: factors measured once from the standard GUI font.
#include "upp/gui/layout_zoom.h"

#include <QApplication>
#include <QFontMetrics>

#include <algorithm>

namespace Upp {

namespace {

// A reference size equal to these values gives a factor of exactly 1:1.
constexpr int kHorzDenominator = 99;
constexpr int kVertDenominator = 13;

struct ZoomState {
    bool known = false;
    Size reference;
};

// The state is a function-local static, created on the first call and shared by every zoom call
// after that.
ZoomState& State() {
    static ZoomState state;
    return state;
}

Size MeasureReference() {
    // Without an application there is no GUI font to measure: stay at 1:1.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return Size{kHorzDenominator, kVertDenominator};
    const QFontMetrics metrics(QApplication::font());
    return Size{metrics.horizontalAdvance(QStringLiteral("OK Cancel Exit Retry")), metrics.height()};
}

// The numerator is raised to the denominator, so values never shrink, and the 64-bit product
// cannot overflow. With a vertical reference of 16, 10 becomes 160/13 = 12; with 12, the reference
// is raised to 13 and 10 stays 10.
int Scale(int v, int numerator, int denominator) {
    numerator = std::max(numerator, denominator);
    return static_cast<int>(static_cast<int64>(v) * numerator / denominator);
}

} // namespace

Size GetLayoutZoomReference() {
    ZoomState& state = State();
    // The font is measured only once, and the result is cached until SetLayoutZoomReference
    // changes it.
    if (!state.known) {
        state.reference = MeasureReference();
        state.known = true;
    }
    return state.reference;
}

void SetLayoutZoomReference(Size reference) {
    ZoomState& state = State();
    state.reference = reference;
    // A size with only one positive side is still kept; the other side then falls back to 1:1
    // through Scale.
    state.known = reference.cx > 0 || reference.cy > 0;
}

int HorzLayoutZoom(int v) {
    return Scale(v, GetLayoutZoomReference().cx, kHorzDenominator);
}
int VertLayoutZoom(int v) {
    return Scale(v, GetLayoutZoomReference().cy, kVertDenominator);
}

} // namespace Upp
