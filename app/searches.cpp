// The main window's searches: each reads the form and hands over to the drivers in search/.
#include "app/quillmere.h"

#include "search/county_search.h"
#include "search/soundex.h"

void quillmere::Search() { RunSearchHandler(*this); }
void quillmere::SearchAllCounties() { SearchEveryCounty(*this); }
void quillmere::ListAllCounties() { ListEveryCounty(*this); }
void quillmere::SearchContains(int index) { SearchCounty(*this, index, Criterion::Contains); }
void quillmere::SearchStartsWith(int index) { SearchCounty(*this, index, Criterion::StartsWith); }
void quillmere::SearchExact(int index) { SearchCounty(*this, index, Criterion::ExactMatch); }
void quillmere::SearchSoundex(int index) { SearchCounty(*this, index, Criterion::Soundex); }
Upp::String quillmere::Soundex(Upp::String text) { return ::Soundex(text.View()); }
