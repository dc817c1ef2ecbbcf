// Times the searches through the real window (offscreen) against plain decoding of the tables,
// and the memory the full listing takes. Prints each time as a ratio to the decoding.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench/bench_searches [repeats]
#include "app/quillmere.h"
#include "data/county_facts.h"
#include "data/county_tables.h"
#include "data/load_county_lines.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Returns the upper middle of the sorted times, for example index 2 of 4 runs. It needs repeats >=
// 1, which main guarantees.
double MedianSeconds(int repeats, const std::function<void()>& run) {
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        auto start = std::chrono::steady_clock::now();
        run();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// A field of /proc/self/status, in KiB.
long StatusKiB(const char* field) {
    // Finds the first line that begins with field and reads the number after it; the +1 skips one
    // separator character. Returns -1 when the field is absent.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::string(field).size() + 1);
    return -1;
}

// Writing "5" to this file resets the kernel's peak resident size (VmHWM), so the later reading
// covers only what follows.
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Selects the last entry whose key equals key; when no entry matches, the selection stays as it
// was.
void Select(Upp::DropList& list, int key) {
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.GetKey(i).ToInt() == key) list.SetIndex(i);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The default is 5 repeats, and the minimum is 1, so MedianSeconds always has a time to
    // return.
    int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    quillmere window;
    // The window is opened and events are processed before the idle reading, so the baseline
    // includes the shown window.
    window.Open();
    QApplication::processEvents();
    long idleKiB = StatusKiB("VmRSS:");

    // The baseline decodes every table. The run aborts if the line count differs from
    // CountyTotalLines, so a broken table cannot give a false fast time.
    double decode = MedianSeconds(repeats, [] {
        std::size_t lines = 0;
        for (int county = 0; county < CountyCount; ++county) lines += LoadCountyLines(county).size();
        if (lines != static_cast<std::size_t>(CountyTotalLines)) std::abort();
    });

    // field and criterion are list keys and county -1 is All Counties; each timed run goes through
    // the button's handler.
    auto search = [&](int field, int criterion, const char* text, int county = -1) {
        Select(window.county, county);
        Select(window.searchfield, field);
        Select(window.match, criterion);
        window.criteria.SetText(text);
        return MedianSeconds(repeats, [&] { window.Search(); });
    };
    double contains = search(0, 0, "knockanure");
    int containsRows = window.array.GetCount();
    // Soundex is searched on field key 1 (Place), since its All Fields form matches nothing.
    double soundex = search(1, 3, "Skerries");
    int soundexRows = window.array.GetCount();

    // Not a target: one county alone, with its own dialog updated before every line.
    double oneCounty = search(0, 0, "bally", 5);
    int oneCountyRows = window.array.GetCount();

    // The previous rows are dropped before the peak is reset, so that they are not counted in the
    // listing's peak.
    window.array.SetCount(0);
    ResetPeakMemory();
    double listing = search(0, 0, "*");
    long peakKiB = StatusKiB("VmHWM:");
    long textKiB = 0;
    // Each county's size is divided separately, so each is rounded down before summing.
    for (int county = 0; county < CountyCount; ++county) textKiB += CountyTextBytes[county] / 1024;

    std::printf("decode all tables        %8.1f ms  1.00\n", decode * 1e3);
    std::printf("all counties Contains    %8.1f ms  %.2f  (target <= 1.15, %d rows)\n", contains * 1e3,
                contains / decode, containsRows);
    std::printf("all counties Soundex     %8.1f ms  %.2f  (target <= 1.15, %d rows)\n", soundex * 1e3,
                soundex / decode, soundexRows);
    std::printf("full listing             %8.1f ms  %.2f  (target <= 1.60, %d rows)\n", listing * 1e3,
                listing / decode, window.array.GetCount());
    std::printf("one county (Cork) alone  %8.1f ms  %.2f  (%d rows)\n", oneCounty * 1e3, oneCounty / decode,
                oneCountyRows);
    // Peak minus idle, as a multiple of the summed text size.
    std::printf("peak memory above idle   %8ld KiB  %.2f x text (target <= 3.00, text %ld KiB)\n",
                peakKiB - idleKiB, double(peakKiB - idleKiB) / double(textKiB), textKiB);
    window.Close();
    return 0;
}
