// The main window's layout: controls, texts, places at two zoom factors, resizing, minimum size.
#include "app/quillmere_layout.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <string>
#include <vector>

namespace {

using Layout = WithquillmereLayout<Upp::TopWindow>;

// One expected child: its layout id, the control, and its rectangle at the zoom under test.
struct Placed {
    const char* name;
    const Upp::Ctrl* ctrl;
    Upp::Rect rect;
};

// Rectangles are compared as "left,top,right,bottom" text so that a failure prints all four
// numbers.
std::string Show(Upp::Rect r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

class LayoutAtReference : public ::testing::Test {
protected:
    // The zoom reference is set before the layout is applied, because the values are scaled as
    // they are applied; {99, 13} gives the one-to-one values.
    void Apply(Upp::Size reference) {
        Upp::SetLayoutZoomReference(reference);
        ApplyLayout(window, "Quillmere 2.2");
    }
    Layout window;
};

TEST_F(LayoutAtReference, OneToOnePlacesTheElevenControls) {
    Apply({99, 13});
    EXPECT_EQ(window.GetSize(), (Upp::Size{516, 392}));
    EXPECT_EQ(window.GetMinSize(), (Upp::Size{516, 392}));
    EXPECT_EQ(window.GetTitle().ToStd(), "Quillmere 2.2");
    const Placed expected[] = {
        {"array", &window.array, {8, 64, 508, 372}},
        {"criteria", &window.criteria, {320, 32, 436, 51}},
        {"searchfield", &window.searchfield, {140, 32, 232, 51}},
        {"countylabel", &window.countylabel, {8, 16, 116, 31}},
        {"searchfieldlabel", &window.searchfieldlabel, {140, 16, 232, 31}},
        {"criterialabel", &window.criterialabel, {320, 16, 428, 31}},
        {"provincelabel", &window.provincelabel, {236, 16, 316, 31}},
        {"searchbutton", &window.searchbutton, {444, 16, 504, 52}},
        {"county", &window.county, {8, 32, 136, 51}},
        {"match", &window.match, {236, 32, 316, 51}},
        {"copyright", &window.copyright, {8, 372, 508, 391}},
    };
    // Exactly eleven children, so a control added to the layout without a row in this table fails.
    ASSERT_EQ(window.Children().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Placed& p = expected[i];
        const Upp::Ctrl& ctrl = *p.ctrl;
        EXPECT_EQ(Show(ctrl.GetRect()), Show(p.rect)) << p.name;
        EXPECT_EQ(ctrl.GetLayoutId().ToStd(), p.name);
        // Children stand in the order of the table: keyboard navigation follows it.
        EXPECT_EQ(window.Children()[i], &ctrl) << p.name;
    }
    EXPECT_EQ(window.GetLayoutId().ToStd(), "quillmereLayout");
}

TEST_F(LayoutAtReference, LargerFontScalesEachValueByItself) {
    // Widths scale by 120/99 and heights by 16/13, rounded down: 516 becomes 625, 392 becomes 482,
    // and the button's left 444 becomes 538 and its top 16 becomes 19.
    Apply({120, 16});
    EXPECT_EQ(window.GetSize(), (Upp::Size{625, 482}));
    Upp::Rect button = window.searchbutton.GetRect();
    EXPECT_EQ(Show(button), Show({538, 19, 538 + 72, 19 + 44}));
    Upp::Rect criteria = window.criteria.GetRect();
    EXPECT_EQ(criteria.left, 387);
    EXPECT_EQ(criteria.Width(), 140);
    // Left and width are scaled apart and the right edge is derived from them: 387 + 140 = 527.
    EXPECT_EQ(criteria.right, 527); // 436 scaled as one number would give 528
}

TEST_F(LayoutAtReference, SmallerFontNeverShrinks) {
    // A reference below {99, 13} keeps the one-to-one size and places.
    Apply({50, 8});
    EXPECT_EQ(window.GetSize(), (Upp::Size{516, 392}));
    EXPECT_EQ(Show(window.copyright.GetRect()), "8,372,508,391");
}

TEST_F(LayoutAtReference, ResizingStretchesTheTableAndKeepsTheNoticeCentred) {
    Apply({99, 13});
    // The window grows by 300 by 200. The table takes all of it, the 500-wide notice sits at (816
    // - 500) / 2 = 158, and the button and county list keep their top-left places.
    window.SetRect({0, 0, 816, 592});
    EXPECT_EQ(Show(window.array.GetRect()), "8,64,808,572");
    // 500 wide, centred, following the bottom edge.
    EXPECT_EQ(Show(window.copyright.GetRect()), "158,572,658,591");
    EXPECT_EQ(Show(window.searchbutton.GetRect()), "444,16,504,52");
    EXPECT_EQ(Show(window.county.GetRect()), "8,32,136,51");
}

TEST_F(LayoutAtReference, TextsAndSettings) {
    // Each label's text is checked, the province label reading "Match"; the table is multi-select,
    // with asking before removal turned off.
    Apply({99, 13});
    EXPECT_EQ(window.countylabel.GetText().ToStd(), "County");
    EXPECT_EQ(window.searchfieldlabel.GetText().ToStd(), "Search Field");
    EXPECT_EQ(window.criterialabel.GetText().ToStd(), "Criteria");
    EXPECT_EQ(window.provincelabel.GetText().ToStd(), "Match");
    EXPECT_EQ(window.searchbutton.GetLabel().ToStd(), "Search");
    EXPECT_EQ(window.searchbutton.GetTip().ToStd(), "Open Spreadsheet");
    EXPECT_TRUE(window.array.IsMultiSelect());
    EXPECT_FALSE(window.array.IsAskRemove());
}

} // namespace
