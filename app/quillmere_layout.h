// The controls of the main window, their texts, settings and places, in layout units.
#pragma once

#include "upp/core/translate.h"
#include "upp/core/types.h"
#include "upp/gui/array_ctrl.h"
#include "upp/gui/controls.h"
#include "upp/gui/layout_zoom.h"
#include "upp/gui/top_window.h"

// Identifies the layout; holds nothing.
struct quillmereLayout__layid {};

template <class Base>
struct WithquillmereLayout : public Base, public quillmereLayout__layid {
    // Declaration order is construction order.
    Upp::ArrayCtrl array;
    Upp::EditField criteria;
    Upp::DropList searchfield;
    Upp::Label countylabel;
    Upp::Label searchfieldlabel;
    Upp::Label criterialabel;
    Upp::Label provincelabel;
    Upp::Button searchbutton;
    Upp::DropList county;
    Upp::DropList match;
    Upp::Button copyright;

    virtual ~WithquillmereLayout() {}

    // 516 by 392 layout units, in pixels.
    static Upp::Size LayoutDesignSize() { return {Upp::HorzLayoutZoom(516), Upp::VertLayoutZoom(392)}; }
};

// Gives each control of layout its texts, settings and place, and adds it to parent in this
// order, which is also the order of keyboard navigation.
template <class Parent, class Layout>
void PlaceLayoutControls(Parent& parent, Layout& layout) {
    using Upp::t_;
    parent.LayoutId("quillmereLayout");
    auto add = [&parent](Upp::Ctrl& ctrl, const char* id) {
        ctrl.LayoutId(id);
        parent.Add(ctrl);
    };
    layout.array.MultiSelect().AskRemove(false);
    layout.array.HSizePosZ(8, 8).VSizePosZ(64, 20);
    add(layout.array, "array");
    layout.criteria.LeftPosZ(320, 116).TopPosZ(32, 19);
    add(layout.criteria, "criteria");
    layout.searchfield.LeftPosZ(140, 92).TopPosZ(32, 19);
    add(layout.searchfield, "searchfield");
    layout.countylabel.SetLabel(t_("County"));
    layout.countylabel.LeftPosZ(8, 108).TopPosZ(16, 15);
    add(layout.countylabel, "countylabel");
    layout.searchfieldlabel.SetLabel(t_("Search Field"));
    layout.searchfieldlabel.LeftPosZ(140, 92).TopPosZ(16, 15);
    add(layout.searchfieldlabel, "searchfieldlabel");
    layout.criterialabel.SetLabel(t_("Criteria"));
    layout.criterialabel.LeftPosZ(320, 108).TopPosZ(16, 15);
    add(layout.criterialabel, "criterialabel");
    layout.provincelabel.SetLabel(t_("Match"));
    layout.provincelabel.LeftPosZ(236, 80).TopPosZ(16, 15);
    add(layout.provincelabel, "provincelabel");
    layout.searchbutton.SetLabel(t_("\vSearch"));
    layout.searchbutton.Tip(t_("Open Spreadsheet"));
    layout.searchbutton.LeftPosZ(444, 60).TopPosZ(16, 36);
    add(layout.searchbutton, "searchbutton");
    layout.county.LeftPosZ(8, 128).TopPosZ(32, 19);
    add(layout.county, "county");
    layout.match.LeftPosZ(236, 80).TopPosZ(32, 19);
    add(layout.match, "match");
    layout.copyright.HCenterPosZ(500, 0).BottomPosZ(1, 19);
    add(layout.copyright, "copyright");
}

// Places the controls and gives the window its design size as size, minimum size and rectangle.
template <class Window>
void ApplyLayout(Window& window) {
    PlaceLayoutControls(window, window);
    Upp::Size size = window.AddFrameSize(Window::LayoutDesignSize());
    window.SetMinSize(size);
    window.SetRect(Upp::Rect{0, 0, size.cx, size.cy});
}

template <class Window>
void ApplyLayout(Window& window, const char* title) {
    ApplyLayout(window);
    window.Title(title);
}
