// Repeated full listings in the real window must not make the process grow.
#include "app/quillmere.h"
#include "data/county_facts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define QUILLMERE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLMERE_ASAN 1
#endif
#endif

namespace {

void ListEverything(quillmere& window, const char* text) {
    window.county.SetIndex(0); // "All Counties"
    window.criteria.SetText(text);
    window.Search();
}

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

TEST(Memory, RepeatedFullListingsDoNotGrowTheProcess) {
    quillmere window;
    ListEverything(window, "*");
    ASSERT_EQ(window.array.GetCount(), CountyTotalLines);
    long first = ResidentKiB();
    for (int i = 0; i < 20; ++i) {
        ListEverything(window, " * ");
        ASSERT_EQ(window.array.GetCount(), CountyTotalLines);
    }
    long last = ResidentKiB();
#ifdef QUILLMERE_ASAN
    // The sanitizer keeps freed memory in quarantine, so resident memory says nothing here; the
    // leak checker at exit does the work instead.
    (void)first;
    (void)last;
#else
    EXPECT_LE(last, first + first / 10) << "after the first listing " << first << " KiB, after 20 more " << last;
#endif
}

} // namespace
