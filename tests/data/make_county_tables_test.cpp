// The table generator on tiny gazetteers: it accepts a good one and points at the line of each fault.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The header row begins with '#'; Beta's name holds quotes, parentheses and '?', so the generator
// must escape them in the C++ string it writes. The record counts 3 and 1 match kAlpha's three
// non-empty lines and kBeta's one.
const std::string kManifest = "# index\tdisplay name\tfile\trecords\n"
                              "0\tAlpha\t00-alpha.txt\t3\n"
                              "1\tBeta \"Mor\" (Old?)\t01-beta.txt\t1\n";
// Empty lines are allowed and are not records; parish, barony and union may be empty.
const std::string kAlpha = "\n"
                           "Aa|Paris|Bar||Alpha|Ulster\n"
                           "Ab||||Alpha|Ulster\n"
                           "\n"
                           "Ac Town|P|B|U|Alpha|Ulster\n";
// The county field is exactly Beta's display name from the manifest, which the generator checks.
const std::string kBeta = "Ba|P|B||Beta \"Mor\" (Old?)|Munster\n";

// Makes a fresh folder per test and removes it with its content on destruction; the error_code
// form keeps remove_all from throwing in the destructor.
struct TempDir {
    fs::path path;
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "quillmere-tables-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place inside pattern's buffer, so pattern then holds the
        // real name.
        EXPECT_NE(mkdtemp(pattern.data()), nullptr);
        path = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

void writeFile(const fs::path& path, const std::string& text) {
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the generator reads it.
    std::ofstream(path, std::ios::binary) << text;
}

struct GeneratorRun {
    int exitCode = -1;
    std::string output;
};

GeneratorRun runGenerator(const fs::path& folder, const fs::path& output) {
    // Paths are wrapped in single quotes for the shell, and 2>&1 merges the generator's error
    // messages into the captured output.
    std::string command = "'" QUILLMERE_TABLE_GENERATOR "' '" + folder.string() + "' '" + output.string() + "' 2>&1";
    GeneratorRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.output.append(buffer, n);
    int status = pclose(pipe);
    // exitCode stays -1 when popen fails or the child did not exit normally, for instance on a
    // signal.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Only the manifest and Alpha's text vary between cases; Beta's file is always the good one.
GeneratorRun runOn(const std::string& manifest, const std::string& alpha, const fs::path& output, const TempDir& dir) {
    writeFile(dir.path / "counties.tsv", manifest);
    writeFile(dir.path / "00-alpha.txt", alpha);
    writeFile(dir.path / "01-beta.txt", kBeta);
    return runGenerator(dir.path, output);
}

TEST(MakeCountyTables, WritesTheTablesOfAGoodGazetteer) {
    TempDir dir;
    const fs::path output = dir.path / "tables.cpp";
    GeneratorRun run = runOn(kManifest, kAlpha, output, dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(output);
    std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Four lines in total: Alpha's three records and Beta's one; the empty lines of kAlpha are not
    // counted.
    EXPECT_NE(source.find("extern const int CountyCount = 2;"), std::string::npos);
    EXPECT_NE(source.find("extern const int CountyTotalLines = 4;"), std::string::npos);
    // The raw string needs the x delimiter because the text contains )" which would end a plain
    // raw string.
    EXPECT_NE(source.find(R"x("Beta \"Mor\" (Old\?)")x"), std::string::npos);
}

TEST(MakeCountyTables, StopsAtTheFirstFaultWithItsFileAndLine) {
    struct Case {
        const char* name;
        std::string manifest;
        std::string alpha;
        std::string where; // "file:line:"
        std::string reason;
    };
    const Case cases[] = {
        {"byte above 0x7E", kManifest, "\nAa|Paris|Bar||Alpha|Ulster\nA\xE9|P|B||Alpha|Ulster\n",
         "00-alpha.txt:3:", "0xE9"},
        {"tab", kManifest, "Aa|Par\tis|Bar||Alpha|Ulster\n", "00-alpha.txt:1:", "0x09"},
        {"carriage return", kManifest, "Aa|Paris|Bar||Alpha|Ulster\r\n", "00-alpha.txt:1:", "0x0D"},
        {"four separators", kManifest, "\nAa|Paris|Bar|Alpha|Ulster\n", "00-alpha.txt:2:", "has 4"},
        {"six separators", kManifest, "Aa|Paris|Bar|||Alpha|Ulster\n", "00-alpha.txt:1:", "has 6"},
        {"blank at a field's end", kManifest, "Aa |Paris|Bar||Alpha|Ulster\n",
         "00-alpha.txt:1:", "begins or ends with a blank"},
        {"blank at a field's start", kManifest, "Aa|Paris|Bar||Alpha| Ulster\n",
         "00-alpha.txt:1:", "begins or ends with a blank"},
        {"empty place", kManifest, "Aa|Paris|Bar||Alpha|Ulster\n|Paris|Bar||Alpha|Ulster\n",
         "00-alpha.txt:2:", "place field is empty"},
        {"empty province", kManifest, "Aa|Paris|Bar||Alpha|\n", "00-alpha.txt:1:", "province field is empty"},
        {"county field not the display name", kManifest, "Aa|Paris|Bar||Alpha, E.R.|Ulster\n",
         "00-alpha.txt:1:", "not the display name"},
        {"missing final line feed", kManifest, kAlpha + "Ad|P|B||Alpha|Ulster",
         "00-alpha.txt:6:", "does not end in a line feed"},
        {"wrong record count", kManifest, kAlpha + "Ad|P|B||Alpha|Ulster\n",
         "00-alpha.txt:6:", "4 records, but the manifest (counties.tsv:2) says 3"},
        {"county file missing", "0\tAlpha\t00-missing.txt\t3\n", kAlpha, "counties.tsv:1:", "cannot read"},
        {"index out of order", "0\tAlpha\t00-alpha.txt\t3\n2\tBeta\t01-beta.txt\t1\n", kAlpha,
         "counties.tsv:2:", "index"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path output = dir.path / "tables.cpp";
        GeneratorRun run = runOn(c.manifest, c.alpha, output, dir);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        // The location must be followed by a blank, as in "00-alpha.txt:1: ...".
        EXPECT_NE(run.output.find(c.where + " "), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.reason), std::string::npos) << run.output;
        // On any fault the generator must leave no tables file behind.
        EXPECT_FALSE(fs::exists(output));
    }
}

} // namespace
