// The main window: the search form, the results table and the searches that fill it.
#pragma once

#include "app/quillmere_layout.h"
#include "upp/core/convert.h"
#include "upp/core/string.h"

class quillmere : public WithquillmereLayout<Upp::TopWindow> {
public:
    // Shows a row's position plus one in the row-number column.
    class LineNumber : public Upp::Convert {
    public:
        Upp::Value Format(const Upp::Value& q) const override;
    };

    quillmere();
    ~quillmere() override;

    // The Search button's press handler.
    void Search();
    void SearchAllCounties();
    void SearchStartsWith(int index);
    void SearchExact(int index);
    void SearchContains(int index);
    void SearchSoundex(int index);
    Upp::String Soundex(Upp::String text);
    void ListAllCounties();

    // The total of the dialog of the driver that runs; 0 while a county search runs alone.
    int progresstotal = 0;
    // The row of the next match of the current search.
    int rowcounter = 0;
};

// Builds the main window, runs it until the user closes it, destroys it.
void RunMainWindow();
