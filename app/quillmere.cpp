// Construction of the main window: layout, frame, results table, buttons and the three lists.
#include "app/quillmere.h"

#include "app/about.h"
#include "data/county_tables.h"
#include "upp/core/callback.h"
#include "upp/core/single.h"

// Keyboard navigation follows the order in which ApplyLayout adds the controls, not the order in
// which this constructor configures them.
quillmere::quillmere() {
    ApplyLayout(*this, "Quillmere 2.2");
    MinimizeBox(true).MaximizeBox(true);
    Sizeable(true);

    // Plain pixels, not zoomed: these replace the layout's margins.
    array.VSizePos(85, 30).HSizePos(5, 5);
    array.HeaderObject().Absolute();
    array.VertScrollBar().AutoHide(false);

    // Single gives one LineNumber for the whole program, so the converter lives longer than any
    // window; the row-number column passes each row's index through its Format, which shows index
    // + 1.
    LineNumber& lineNumber = Upp::Single<LineNumber>();
    array.AddRowNumColumn("", 16).SetConvert(lineNumber);
    array.AddColumn("Place/Townland", 160);
    array.AddColumn("Civil Parish", 130);
    array.AddColumn("Barony", 150);
    array.AddColumn("Poor Law Union", 130);
    array.AddColumn("County", 110);
    array.AddColumn("Province", 110);
    array.AllSorting();

    searchbutton.WhenPush = Upp::callback(this, &quillmere::Search);
    copyright.SetLabel(kAboutText);
    copyright.WhenPush = Upp::callback1(Upp::LaunchWebBrowser, Upp::String(kAboutAddress));

    // Key -1 stands for All Counties, and SearchCounty returns at once on any negative county;
    // each real county's key is its table index.
    county.Add(-1, "All Counties");
    for (int i = 0; i < CountyCount; ++i) county.Add(i, CountyName[i]);
    county.SetIndex(0);

    // Key k chooses field k - 1 and 0 means All Fields, so Province, key 6, is the sixth field;
    // key 5 is not offered.
    searchfield.Add(0, "All Fields").Add(1, "Place").Add(2, "Parish").Add(3, "Barony").Add(4, "Union");
    searchfield.Add(6, "Province");
    searchfield.SetIndex(0);

    // These keys are the Criterion values that CriterionFromKey maps back.
    match.Add(0, "Contains").Add(1, "Starts With").Add(2, "Exact Match").Add(3, "Soundex");
    match.SetIndex(0);
}

quillmere::~quillmere() = default;
