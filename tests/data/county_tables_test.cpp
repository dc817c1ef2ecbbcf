// The compiled county tables against the gazetteer they were built from.
#include "data/county_facts.h"
#include "data/county_tables.h"
#include "data/load_county_lines.h"
#include "upp/core/string_ops.h"

#include <bzlib.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// QUILLMERE_GAZETTEER_DIR is a build-time define naming the folder of the source texts the tables
// are checked against.
const std::filesystem::path kGazetteer = QUILLMERE_GAZETTEER_DIR;

// One data row of counties.tsv; the index column is read but not kept, since the row's position
// already stands for it.
struct ManifestEntry {
    std::string name;
    std::string file;
    int records = 0;
};

// Reads in binary so the bytes compare unchanged; if the file cannot be opened it records a failed
// expectation and returns an empty text.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "cannot open " << path;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// Splits on '\n' with getline, so a last line without a line feed still comes out and a '\r' stays
// in its line; keepEmpty false drops empty lines.
std::vector<std::string> lines(const std::string& text, bool keepEmpty) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (keepEmpty || !line.empty()) out.push_back(line);
    return out;
}

// Rows are taken in file order, and the tests compare row i with table index i; std::stoi throws
// if the records column is not a number.
std::vector<ManifestEntry> readManifest() {
    std::vector<ManifestEntry> entries;
    for (const std::string& line : lines(readFile(kGazetteer / "counties.tsv"), false)) {
        // line[0] exists because empty lines were already dropped.
        if (line[0] == '#') continue;
        std::istringstream columns(line);
        std::string index, records;
        ManifestEntry entry;
        std::getline(columns, index, '\t');
        std::getline(columns, entry.name, '\t');
        std::getline(columns, entry.file, '\t');
        std::getline(columns, records, '\t');
        entry.records = std::stoi(records);
        entries.push_back(entry);
    }
    return entries;
}

// Decodes block as one bzip2 stream; consumed tells how many bytes of the block the stream took.
struct Decoded {
    int status = BZ_OK;
    std::string text;
    unsigned consumed = 0;
};

// A single BZ2_bzDecompress call gets all input and one byte more room than expected, so a correct
// block ends with BZ_STREAM_END, while a longer text fills the buffer and shows as a size
// mismatch.
Decoded decodeOneStream(const unsigned char* block, int length, int expectedSize) {
    Decoded result;
    std::vector<char> out(static_cast<std::size_t>(expectedSize) + 1);
    bz_stream z{};
    result.status = BZ2_bzDecompressInit(&z, 0, 0);
    if (result.status != BZ_OK) return result;
    z.next_in = const_cast<char*>(reinterpret_cast<const char*>(block));
    z.avail_in = static_cast<unsigned>(length);
    z.next_out = out.data();
    z.avail_out = static_cast<unsigned>(out.size());
    result.status = BZ2_bzDecompress(&z);
    // avail_in is what the stream left unread, so consumed below length means bytes follow the
    // stream's end.
    result.consumed = static_cast<unsigned>(length) - z.avail_in;
    result.text.assign(out.data(), out.size() - z.avail_out);
    BZ2_bzDecompressEnd(&z);
    return result;
}

TEST(CountyTables, NamesFollowTheManifestInIndexOrder) {
    std::vector<ManifestEntry> manifest = readManifest();
    // ASSERT rather than EXPECT, because the loop indexes manifest by i.
    ASSERT_EQ(CountyCount, static_cast<int>(manifest.size()));
    for (int i = 0; i < CountyCount; ++i)
        EXPECT_STREQ(CountyName[i], manifest[i].name.c_str()) << "county " << i;
}

TEST(CountyTables, EachBlockIsExactlyOneStreamOfTheWholeText) {
    std::vector<ManifestEntry> manifest = readManifest();
    ASSERT_EQ(CountyCount, static_cast<int>(manifest.size()));
    for (int i = 0; i < CountyCount; ++i) {
        SCOPED_TRACE(manifest[i].file);
        // At least four bytes must exist before the signature is read; "BZh9" is a bzip2 header
        // with the 900 kB block size.
        ASSERT_GE(CountyLength[i], 4);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(CountyData[i]), 4), "BZh9");
        Decoded decoded = decodeOneStream(CountyData[i], CountyLength[i], CountyTextBytes[i]);
        EXPECT_EQ(decoded.status, BZ_STREAM_END);
        EXPECT_EQ(decoded.consumed, static_cast<unsigned>(CountyLength[i])) << "bytes after the stream's end";
        EXPECT_EQ(static_cast<int>(decoded.text.size()), CountyTextBytes[i]);
        // EXPECT_TRUE over == keeps a failure from printing both whole texts.
        EXPECT_TRUE(decoded.text == readFile(kGazetteer / manifest[i].file)) << "text differs from the source file";
    }
}

// The promise every caller relies on: the loaded lines are the source's records, unchanged.
TEST(CountyTables, LoadCountyLinesGivesBackEveryRecordOfTheSource) {
    std::vector<ManifestEntry> manifest = readManifest();
    ASSERT_EQ(CountyCount, static_cast<int>(manifest.size()));
    long total = 0;
    for (int i = 0; i < CountyCount; ++i) {
        SCOPED_TRACE(manifest[i].file);
        Upp::Vector<Upp::String> loaded = LoadCountyLines(i);
        std::vector<std::string> source = lines(readFile(kGazetteer / manifest[i].file), false);
        // The counts are summed here so the total over all counties can be checked once the loop
        // ends.
        total += static_cast<long>(loaded.size());

        EXPECT_EQ(static_cast<int>(loaded.size()), CountyLineCount[i]);
        EXPECT_EQ(static_cast<int>(loaded.size()), manifest[i].records);
        ASSERT_EQ(loaded.size(), source.size());
        // front() and back() below need a non-empty vector, so an empty county stops the test
        // here.
        ASSERT_FALSE(loaded.empty());
        EXPECT_EQ(loaded.front().ToStd(), source.front());
        EXPECT_EQ(loaded.back().ToStd(), source.back());
        for (std::size_t k = 0; k < loaded.size(); ++k) {
            const Upp::String& line = loaded[k];
            ASSERT_EQ(line.ToStd(), source[k]) << "line " << k;
            ASSERT_FALSE(line.IsEmpty()) << "line " << k;
            ASSERT_EQ(line.Find("\n"), -1) << "line " << k;
            // Each record splits into six fields on '|', empty ones included, as in
            // "x|p|b||Antrim|Ulster".
            ASSERT_EQ(Upp::Split(line.View(), '|', false).size(), 6u) << line.ToStd();
        }
    }
    EXPECT_EQ(total, CountyTotalLines);
}

// The indexes just below and just above the valid range 0..CountyCount-1 must each give an empty
// vector.
TEST(CountyTables, IndexOutsideTheTablesLoadsNothing) {
    EXPECT_TRUE(LoadCountyLines(-1).empty());
    EXPECT_TRUE(LoadCountyLines(CountyCount).empty());
}

} // namespace
