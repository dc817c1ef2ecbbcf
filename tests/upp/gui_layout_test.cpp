// The layout zoom and the four placement kinds, in a window that is resized.
#include "upp/gui/controls.h"
#include "upp/gui/layout_zoom.h"
#include "upp/gui/top_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace Upp {
// Lets gtest print Rect as {left, top, right, bottom} and Size as cx x cy in failure messages;
// declared in Upp so argument-dependent lookup finds them.
inline std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}
inline std::ostream& operator<<(std::ostream& out, const Size& s) {
    return out << s.cx << " x " << s.cy;
}
} // namespace Upp

namespace {

using Upp::Ctrl;
using Upp::Rect;
using Upp::Size;

class LayoutZoom : public ::testing::Test {
protected:
    // An empty Size resets the reference, so the next GetLayoutZoomReference measures the font
    // again.
    void TearDown() override { Upp::SetLayoutZoomReference(Size{}); }
};

TEST_F(LayoutZoom, ReferenceIsTheReferenceTextInTheGuiFont) {
    Upp::SetLayoutZoomReference(Size{}); // measure afresh
    const QFontMetrics metrics(QApplication::font());
    // The reference is the width of "OK Cancel Exit Retry" in the application font, with the
    // font's line height.
    EXPECT_EQ(Upp::GetLayoutZoomReference(),
              (Size{metrics.horizontalAdvance(QStringLiteral("OK Cancel Exit Retry")), metrics.height()}));
}

struct ZoomCase {
    const char* name;
    Size reference;
    int in;
    int horz;
    int vert;
};

TEST_F(LayoutZoom, ScalesEachValueOnItsOwn) {
    // 99 x 13 is the 1:1 reference. With 120 x 16, 516 becomes 516*120/99 = 625.4, cut to 625, and
    // 516*16/13 = 635.1, cut to 635. The factor never drops below 1, so 80 x 10 leaves 392
    // unchanged, and -5*120/99 = -6.06 is cut to -6.
    const ZoomCase cases[] = {
        {"1:1 keeps the value", {99, 13}, 436, 436, 436},
        {"a smaller font never shrinks", {80, 10}, 392, 392, 392},
        {"120 x 16, width of the design size", {120, 16}, 516, 625, 635},
        {"120 x 16, height of the design size", {120, 16}, 392, 475, 482},
        {"120 x 16, the right edge of criteria as one number", {120, 16}, 436, 528, 536},
        {"120 x 16, criteria's left offset", {120, 16}, 320, 387, 393},
        {"120 x 16, criteria's width", {120, 16}, 116, 140, 142},
        {"120 x 16, a height of 19", {120, 16}, 19, 23, 23},
        {"quotient cut towards zero for a negative value", {120, 16}, -5, -6, -6},
        {"only the vertical factor above 1", {99, 26}, 19, 19, 38},
    };
    for (const ZoomCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The reference set is the reference returned, unmeasured.
        Upp::SetLayoutZoomReference(c.reference);
        EXPECT_EQ(Upp::GetLayoutZoomReference(), c.reference);
        EXPECT_EQ(Upp::HorzLayoutZoom(c.in), c.horz);
        EXPECT_EQ(Upp::VertLayoutZoom(c.in), c.vert);
    }
}

struct PlacementCase {
    const char* name;
    std::function<void(Ctrl&)> place;
    Rect at400x300;
    Rect at500x360;
};

// Every kind on both axes, with the client area resized by the window system as a user would.
TEST_F(LayoutZoom, PlacementKindsFollowTheClientArea) {
    // At 1:1 the zoomed placements must match the pixel ones.
    Upp::SetLayoutZoomReference(Size{99, 13});
    // At 400 x 300, RightPos(10, 50) gives left 400-10-50 = 340; HCenterPos(101) gives (400-101)/2
    // = 149; HSizePos(300, 200) would put the right edge at 200, left of 300, so the width becomes
    // 0 at 300. At 360 high, VSizePos(250, 100) ends at 260, giving height 10.
    const std::vector<PlacementCase> cases = {
        {"from the left and top",
         [](Ctrl& c) { c.LeftPos(10, 50).TopPos(20, 30); },
         {10, 20, 60, 50},
         {10, 20, 60, 50}},
        {"from the right and bottom",
         [](Ctrl& c) { c.RightPos(10, 50).BottomPos(5, 20); },
         {340, 275, 390, 295},
         {440, 335, 490, 355}},
        {"between both edges",
         [](Ctrl& c) { c.HSizePos(8, 12).VSizePos(64, 20); },
         {8, 64, 388, 280},
         {8, 64, 488, 340}},
        {"centred, with an offset",
         [](Ctrl& c) { c.HCenterPos(100).VCenterPos(40, 10); },
         {150, 140, 250, 180},
         {200, 170, 300, 210}},
        {"centred, odd room cut towards zero",
         [](Ctrl& c) { c.HCenterPos(101).VCenterPos(41); },
         {149, 129, 250, 170},
         {199, 159, 300, 200}},
        {"centred and wider than the extent",
         [](Ctrl& c) { c.HCenterPos(420).VCenterPos(310); },
         {-10, -5, 410, 305},
         {40, 25, 460, 335}},
        {"margins past each other give size 0",
         [](Ctrl& c) { c.HSizePos(300, 200).VSizePos(250, 100); },
         {300, 250, 300, 250},
         {300, 250, 300, 260}},
        {"zoomed forms at 1:1 are the pixel forms",
         [](Ctrl& c) { c.LeftPosZ(10, 50).BottomPosZ(5, 20); },
         {10, 275, 60, 295},
         {10, 335, 60, 355}},
    };
    Upp::TopWindow window;
    window.Sizeable();
    window.SetRect(Rect{0, 0, 400, 300});
    // unique_ptr keeps each Label at one address while the vector grows, since the window is given
    // each by reference.
    std::vector<std::unique_ptr<Upp::Label>> labels;
    for (const PlacementCase& c : cases) {
        labels.push_back(std::make_unique<Upp::Label>());
        c.place(*labels.back());
        window.Add(*labels.back());
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // Before Open, the rectangles follow from SetRect alone.
        EXPECT_EQ(labels[i]->GetRect(), cases[i].at400x300);
    }
    window.Open();
    // Resizing the widget directly, as the window system would; processEvents then delivers the
    // resize to the layout.
    window.Widget()->resize(500, 360);
    QApplication::processEvents();
    ASSERT_EQ(window.GetSize(), (Size{500, 360}));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(labels[i]->GetRect(), cases[i].at500x360);
    }
}

// The right edge is the sum of two scaled numbers, not the scaled sum.
TEST_F(LayoutZoom, ZoomedPlacementScalesOffsetAndSizeApart) {
    Upp::SetLayoutZoomReference(Size{120, 16});
    Upp::TopWindow window;
    // 516 and 392 scale to 625 and 482, as in the zoom cases.
    window.SetRect(Rect{0, 0, Upp::HorzLayoutZoom(516), Upp::VertLayoutZoom(392)});
    ASSERT_EQ(window.GetSize(), (Size{625, 482}));
    Upp::EditField criteria;
    criteria.LeftPosZ(320, 116).TopPosZ(32, 19);
    Upp::Button search;
    search.LeftPosZ(444, 60).TopPosZ(16, 36);
    Upp::Button bottom;
    bottom.HCenterPosZ(500, 0).BottomPosZ(1, 19);
    window.Add(criteria);
    window.Add(search);
    window.Add(bottom);
    // Left 320 becomes 387 and width 116 becomes 140, so the right edge is 527, whereas the scaled
    // sum 436 would give 528; vertically 32 becomes 39 and 19 becomes 23, ending at 62.
    EXPECT_EQ(criteria.GetRect(), (Rect{387, 39, 527, 62}));
    // 444 becomes 538 and 60 becomes 72, ending at 610; 16 becomes 19 and 36 becomes 44, ending at
    // 63.
    EXPECT_EQ(search.GetRect(), (Rect{538, 19, 610, 63}));
    // Width 500 becomes 606, centred in 625 at (625-606)/2 = 9; bottom margin 1 stays 1 and height
    // 19 becomes 23, so the top is 482-1-23 = 458.
    EXPECT_EQ(bottom.GetRect(), (Rect{9, 458, 615, 481}));
}

} // namespace
