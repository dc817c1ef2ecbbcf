// Loading lines from small hand-made blocks: odd texts, and blocks that are cut, damaged or padded.
//
// Every block is copied into a heap buffer of exactly its length, so AddressSanitizer reports any
// read past the end.
#include "data/load_county_lines.h"

#include <bzlib.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// The output room of text size plus 1% plus 600 bytes is bzip2's bound for one-call compression;
// length goes in as that room and comes back as the compressed size, which the resize keeps. A
// block size of 9 gives the "BZh9" signature; 1 gives 100 kB blocks.
Bytes compress(const std::string& text, int blockSize100k = 9) {
    unsigned length = static_cast<unsigned>(text.size() + text.size() / 100 + 600);
    Bytes block(length);
    int rc = BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(block.data()), &length, const_cast<char*>(text.data()),
                                      static_cast<unsigned>(text.size()), blockSize100k, 0, 0);
    EXPECT_EQ(rc, BZ_OK);
    block.resize(length);
    return block;
}

// Joins two byte runs, as used to put junk or a second stream after a first stream.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// XOR with 0x55 always changes the byte; at() throws if the position lies outside the block.
Bytes flipped(Bytes block, std::size_t at) {
    block.at(at) ^= 0x55;
    return block;
}

// The exact-size copy gives AddressSanitizer a heap bound at the block's end; for an empty block
// new[0] still yields a pointer, passed with length 0.
std::vector<std::string> load(const Bytes& block) {
    std::unique_ptr<unsigned char[]> exact(new unsigned char[block.size()]);
    std::copy(block.begin(), block.end(), exact.get());
    std::vector<std::string> out;
    for (const Upp::String& line : LoadLinesFromBlock(exact.get(), static_cast<int>(block.size())))
        out.push_back(line.ToStd());
    return out;
}

// The last two records are the same, so a loader that drops duplicates fails the first case.
const std::string kRecords = "Abocurragh|Cleenish|Clanawley||Fermanagh|Ulster\n"
                             "Yardland|Arklow|Arklow||Wicklow|Leinster\n"
                             "Yardland|Arklow|Arklow||Wicklow|Leinster\n";
const std::vector<std::string> kRecordLines = {"Abocurragh|Cleenish|Clanawley||Fermanagh|Ulster",
                                               "Yardland|Arklow|Arklow||Wicklow|Leinster",
                                               "Yardland|Arklow|Arklow||Wicklow|Leinster"};

// block is a function, so each case builds its bytes only when its row is run.
struct WholeCase {
    const char* name;
    std::function<Bytes()> block;
    std::vector<std::string> expected;
};

TEST(LoadLinesFromBlock, GivesTheNonEmptyLinesOfTheFirstStream) {
    // The rows fix the rules: only the first stream counts, empty lines are dropped, blanks and
    // '\r' stay, and any input that is not a whole bzip2 stream from its first byte gives no
    // lines.
    const WholeCase cases[] = {
        {"plain records, a line repeated", [] { return compress(kRecords); }, kRecordLines},
        {"text begins with an empty line", [] { return compress("\n" + kRecords); }, kRecordLines},
        {"empty lines inside and at the end", [] { return compress("a|b\n\n\nc|d\n\n"); }, {"a|b", "c|d"}},
        {"no final line feed", [] { return compress("a|b\nc|d"); }, {"a|b", "c|d"}},
        {"empty text", [] { return compress(""); }, {}},
        {"only line feeds", [] { return compress("\n\n\n"); }, {}},
        {"blanks and carriage returns are kept", [] { return compress(" a \r\n\r\n"); }, {" a \r", "\r"}},
        {"bytes after the stream's end", [] { return compress(kRecords) + bytesOf("trailing junk"); }, kRecordLines},
        {"a second stream after the first", [] { return compress(kRecords) + compress("x|y\n"); }, kRecordLines},
        {"empty block", [] { return Bytes(); }, {}},
        {"not bzip2 at all", [] { return bytesOf(kRecords); }, {}},
        {"damaged signature", [] { return flipped(compress(kRecords), 0); }, {}},
        {"signature only", [] { return bytesOf("BZh9"); }, {}},
    };
    for (const WholeCase& c : cases)
        EXPECT_EQ(load(c.block()), c.expected) << c.name;
}

// A text of several bzip2 blocks (100 kB each), so a cut late in the stream leaves whole blocks
// before it whose lines must come out.
std::string manyRecords() {
    // Fills to at least 350000 bytes, so with 100 kB blocks the stream holds at least four blocks;
    // for i = 2 the line is "Place 15838|Parish 2|Barony 2||County|Province".
    std::string text;
    for (int i = 0; text.size() < 350000; ++i)
        text += "Place " + std::to_string(i * 7919 % 100003) + "|Parish " + std::to_string(i % 97) + "|Barony " +
                std::to_string(i % 13) + "||County|Province\n";
    return text;
}

// Keeps only text ended by '\n', dropping empty lines: "a\n\nb\n" gives {"a", "b"}, and an
// unterminated tail would be lost, which manyRecords never has.
std::vector<std::string> nonEmptyLines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        if (end > start) out.push_back(text.substr(start, end - start));
    return out;
}

// Each line but the last is the original line at its position; the last may be cut short.
void expectPrefixOf(const std::vector<std::string>& loaded, const std::vector<std::string>& original) {
    // A cut stream may give fewer lines, never more; only the last may be a shortened copy, when
    // the cut falls inside it.
    ASSERT_LE(loaded.size(), original.size());
    for (std::size_t i = 0; i + 1 < loaded.size(); ++i)
        ASSERT_EQ(loaded[i], original[i]) << "line " << i;
    if (!loaded.empty()) {
        EXPECT_TRUE(original[loaded.size() - 1].starts_with(loaded.back())) << loaded.back();
    }
}

void expectWellFormed(const std::vector<std::string>& loaded) {
    for (const std::string& line : loaded) {
        ASSERT_FALSE(line.empty());
        ASSERT_EQ(line.find('\n'), std::string::npos);
    }
}

// Checking the whole stream first makes original the baseline every cut is compared with.
TEST(LoadLinesFromBlock, TruncatedBlockGivesTheLinesDecodedBeforeTheCut) {
    const std::string text = manyRecords();
    const std::vector<std::string> original = nonEmptyLines(text);
    const Bytes whole = compress(text, 1);
    ASSERT_EQ(load(whole), original);

    struct Cut {
        const char* name;
        std::size_t keep;
        // false does not require an empty result; it only leaves open whether lines come out
        // before a cut that early.
        bool someLinesExpected;
    };
    const Cut cuts[] = {
        {"nothing", 0, false},
        {"half the signature", 2, false},
        {"signature only", 4, false},
        {"inside the first block", 40, false},
        {"a third", whole.size() / 3, false},
        {"half", whole.size() / 2, true},
        {"nine tenths", whole.size() * 9 / 10, true},
        {"all but the last byte", whole.size() - 1, true},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.name);
        // keep 0 gives an empty block, so the first row runs the loader on length 0.
        std::vector<std::string> loaded = load(Bytes(whole.begin(), whole.begin() + static_cast<long>(cut.keep)));
        expectWellFormed(loaded);
        expectPrefixOf(loaded, original);
        if (cut.someLinesExpected) {
            EXPECT_FALSE(loaded.empty());
        }
    }
}

TEST(LoadLinesFromBlock, FlippedByteNeverReadsOutsideTheBlock) {
    const Bytes small = compress(kRecords);
    const Bytes large = compress(manyRecords(), 1);
    // block refers to small or large, which outlive the flips array.
    struct Flip {
        const char* name;
        const Bytes& block;
        std::size_t at;
    };
    // Positions 3 and 6 lie in the signature's block-size digit and the first block's header; size
    // - 2 lies at the stream's tail, and the last two fall inside the first and last of several
    // 100 kB blocks.
    const Flip flips[] = {
        {"block size digit", small, 3},
        {"block header", small, 6},
        {"middle of a small block", small, small.size() / 2},
        {"stream checksum", small, small.size() - 2},
        {"first of several blocks", large, large.size() / 10},
        {"last of several blocks", large, large.size() * 9 / 10},
    };
    // Only well-formed lines are required; any read beyond the block shows under AddressSanitizer
    // through load.
    for (const Flip& flip : flips) {
        SCOPED_TRACE(flip.name);
        // What a damaged block decodes to is open; it must be lines, and the read must stay inside.
        expectWellFormed(load(flipped(flip.block, flip.at)));
    }
}

} // namespace
