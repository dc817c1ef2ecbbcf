// The searches that fill the results table, over any window with the main window's members:
// `array`, `criteria`, `searchfield`, `match`, `county`, `progresstotal`, `rowcounter`, and the
// member searches SearchContains, SearchStartsWith, SearchExact, SearchSoundex, ListAllCounties
// and SearchAllCounties.
#pragma once

#include "data/county_facts.h"
#include "data/county_tables.h"
#include "data/load_county_lines.h"
#include "search/criterion.h"
#include "search/record_match.h"
#include "search/result_row.h"
#include "search/search_plan.h"
#include "search/search_text.h"
#include "upp/core/string_ops.h"
#include "upp/gui/controls.h"
#include "upp/gui/progress.h"

#include <optional>

// Runs the window's county search for the criterion on one county.
template <class Window> void RunCriterionOnCounty(Window& window, Criterion criterion, int county) {
    switch (criterion) {
    case Criterion::StartsWith:
        window.SearchStartsWith(county);
        break;
    case Criterion::ExactMatch:
        window.SearchExact(county);
        break;
    case Criterion::Soundex:
        window.SearchSoundex(county);
        break;
    case Criterion::Contains:
        window.SearchContains(county);
        break;
    }
}

// One criterion over one county, appending matches from row `rowcounter` on. Alone
// (`progresstotal` 0) it drives a dialog of its own showing the rows found against the lines.
template <class Window> void SearchCounty(Window& window, int county, Criterion criterion) {
    int row = window.rowcounter;
    int fieldKey = window.searchfield.GetData().ToInt();
    if (county < 0) return; // "All Counties" is not a county
    if (county >= CountyCount) {
        Upp::PromptOK(kBadCountyMessage);
        return;
    }
    // Under a driver the driver's dialog is the only one; none is built here.
    std::optional<Upp::Progress> progress;
    if (window.progresstotal == 0) {
        progress.emplace();
        progress->Create();
        progress->SetText(kProgressText);
    }
    Upp::Vector<Upp::String> lines = LoadCountyLines(county);
    Upp::String text = SearchText(window.criteria.GetText().View());
    // Only the soundex search guards its text; the handler never lets an empty one through.
    if (!(criterion == Criterion::Soundex && text.IsEmpty())) {
        const RecordMatcher matcher(criterion, fieldKey, text.View());
        const int total = static_cast<int>(lines.size());
        for (const Upp::String& line : lines) {
            if (progress) {
                progress->Set(window.rowcounter, total);
                progress->SetFocus();
            }
            if (Upp::TrimView(line.View()).empty()) continue;
            if (matcher.Matches(line.View())) {
                WriteResultRow(window.array, line.View(), row);
                window.rowcounter = ++row;
            }
        }
    }
    if (progress) progress->Close();
}

// The chosen criterion over every county in table order, under one dialog of one step a county.
template <class Window> void SearchEveryCounty(Window& window) {
    window.progresstotal = CountyCount;
    window.rowcounter = 0;
    Upp::Progress progress;
    progress.Create();
    progress.Activate();
    progress.SetText(kProgressText);
    progress.Show();
    progress.SetFocus();
    for (int county = 0; county < window.progresstotal; ++county) {
        progress.Set(county, window.progresstotal);
        RunCriterionOnCounty(window, CriterionFromKey(window.match.GetData().ToInt()), county);
    }
    progress.Cancel();
}

// Every line of every county, in table order, with no criterion; rows at a line counter of its own.
template <class Window> void ListEveryCounty(Window& window) {
    window.progresstotal = CountyTotalLines;
    Upp::Progress progress;
    progress.Create();
    progress.SetText(kProgressText);
    progress.Set(0, window.progresstotal);
    progress.SetFocus();
    int lineCounter = 0;
    for (int county = 0; county < CountyCount; ++county) {
        Upp::Vector<Upp::String> lines = LoadCountyLines(county);
        for (const Upp::String& line : lines) {
            progress.Set(lineCounter, window.progresstotal);
            if (!Upp::TrimView(line.View()).empty()) WriteResultRow(window.array, line.View(), lineCounter);
            ++lineCounter;
        }
    }
    progress.Cancel();
}

// The Search button: empties the table, refuses what cannot be searched, runs the chosen search.
template <class Window> void RunSearchHandler(Window& window) {
    window.array.SetCount(0);
    int countyKey = window.county.GetData().ToInt();
    window.rowcounter = 0;
    int fieldKey = window.searchfield.GetData().ToInt();
    int criterionKey = window.match.GetData().ToInt();
    switch (ChooseSearch(countyKey, fieldKey, criterionKey, window.criteria.GetText().View())) {
    case SearchPlan::RefuseSoundexWithoutField:
        Upp::PromptOK(kSoundexNeedsFieldMessage);
        return;
    case SearchPlan::RefuseEmptyText:
        Upp::PromptOK(kEmptyCriteriaMessage);
        return;
    case SearchPlan::FullListing:
        window.ListAllCounties();
        return;
    case SearchPlan::AllCounties:
        window.SearchAllCounties();
        return;
    case SearchPlan::OneCounty:
        window.progresstotal = 0;
        RunCriterionOnCounty(window, CriterionFromKey(criterionKey), countyKey);
        return;
    }
}
