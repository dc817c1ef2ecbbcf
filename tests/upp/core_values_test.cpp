// Values, converters, memory streams and bzip2 decompression.
#include "upp/core/bz2.h"
#include "upp/core/callback.h"
#include "upp/core/convert.h"
#include "upp/core/single.h"
#include "upp/core/stream.h"
#include "upp/core/value.h"

#include <bzlib.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Upp::Value;

// Checks the small core pieces one by one: Value's integer and text forms and its equality, the
// pass-through base converter, the Single instance, the shared Callback and the bounded memory
// stream. BZ2Decompress is then run over blocks made with the system bzip2 library. Each block
// goes through an exact-size copy read by a MemReadStream, so a full stream, two joined streams
// with trailing junk, truncated blocks and non-bzip2 bytes can each be fed in and the text that
// comes out compared with the source.
TEST(Value, ReadsAs64BitInteger) {
    EXPECT_EQ(Value(-5).ToInt64(), -5);
    EXPECT_EQ(Value(Upp::int64(1) << 40).ToInt64(), Upp::int64(1) << 40);
    EXPECT_EQ(Value().ToInt64(), Upp::INT64_NULL);
    // Text is not parsed, so "12" reads as the null integer just as an empty Value does.
    EXPECT_EQ(Value("12").ToInt64(), Upp::INT64_NULL);
    EXPECT_EQ(Value(42).ToString().ToStd(), "42");
    EXPECT_EQ(Value(Upp::int64(-7)).ToString().ToStd(), "-7");
    EXPECT_TRUE(Value().ToString().IsEmpty());
    EXPECT_EQ(Value(3), Value(3));
    // Equality compares kind as well as number, so int 3 and int64 3 differ.
    EXPECT_FALSE(Value(3) == Value(Upp::int64(3))); // kinds differ
}

TEST(Convert, BaseReturnsItsArgumentUnchanged) {
    Upp::Convert c;
    EXPECT_EQ(c.Format(Value(7)), Value(7));
    EXPECT_EQ(c.Scan(Value("x")), Value("x"));
    EXPECT_EQ(c.Filter('q'), 'q');
}

struct Counted {
    Counted() { ++made; }
    static inline int made = 0;
};

TEST(Single, GivesOneInstanceMadeOnce) {
    Counted& a = Upp::Single<Counted>();
    Counted& b = Upp::Single<Counted>();
    EXPECT_EQ(&a, &b);
    // Counted lives only in this file, so a count of 1 shows the second call reused the first
    // instance.
    EXPECT_EQ(Counted::made, 1);
}

TEST(Callback, MethodCallbackIsSharedByCount) {
    struct Target {
        void Hit() { ++hits; }
        int hits = 0;
    } target;
    Upp::Callback cb = Upp::callback(&target, &Target::Hit);
    // Copies share one target, and UseCount reports 2 while the copy lives.
    EXPECT_EQ(cb.UseCount(), 1);
    {
        Upp::Callback copy = cb;
        EXPECT_EQ(cb.UseCount(), 2);
        copy();
    }
    cb();
    // One call came through the copy and one through the original.
    EXPECT_EQ(target.hits, 2);
    EXPECT_FALSE(Upp::Callback());
    Upp::Callback().operator()(); // an empty handler does nothing
}

TEST(MemReadStream, NeverReadsPastItsRange) {
    auto bytes = std::make_unique<unsigned char[]>(5);
    for (int i = 0; i < 5; ++i) bytes[i] = static_cast<unsigned char>('a' + i);
    Upp::MemReadStream in(bytes.get(), 5);
    char buffer[8] = {};
    EXPECT_EQ(in.Get(buffer, 3), 3);
    // After the first three bytes only two remain, so this read of up to eight returns 2.
    EXPECT_EQ(in.Get(buffer, 8), 2);
    EXPECT_EQ(std::string(buffer, 2), "de");
    EXPECT_TRUE(in.IsEof());
    EXPECT_EQ(in.Get(buffer, 8), 0);
    // A null buffer reads nothing, even with a positive length.
    Upp::MemReadStream none(nullptr, 10);
    EXPECT_EQ(none.Get(buffer, 8), 0);
}

std::vector<char> Compress(const std::string& text) {
    // Output room is the input plus one percent plus 600 bytes, bzip2's worst case.
    std::vector<char> out(text.size() + text.size() / 100 + 600);
    unsigned length = static_cast<unsigned>(out.size());
    // Block size 9, no verbosity, and work factor 0 for the library default.
    int rc = BZ2_bzBuffToBuffCompress(out.data(), &length, const_cast<char*>(text.data()),
                                      static_cast<unsigned>(text.size()), 9, 0, 0);
    EXPECT_EQ(rc, BZ_OK);
    // The buffer is cut back to the compressed length that bzip2 reports.
    out.resize(length);
    return out;
}

std::string Decompress(const std::vector<char>& block, std::size_t length) {
    // An exact-size heap copy, so that a read past its end is caught by the address sanitizer.
    auto exact = std::make_unique<char[]>(length ? length : 1);
    std::copy(block.begin(), block.begin() + static_cast<long>(length), exact.get());
    Upp::MemReadStream in(exact.get(), static_cast<Upp::int64>(length));
    return Upp::BZ2Decompress(in).ToStd();
}

TEST(BZ2Decompress, RoundTripsAndStopsAtTheStreamEnd) {
    std::string text;
    for (int i = 0; i < 20000; ++i) text += "line " + std::to_string(i) + "|x|y\n";
    std::vector<char> block = Compress(text);
    EXPECT_EQ(Decompress(block, block.size()), text);

    std::vector<char> twice = block;
    twice.insert(twice.end(), block.begin(), block.end());
    twice.push_back('!');
    // Two whole streams and a stray byte decode to the text once, so decompression stops at the
    // end of the first stream.
    EXPECT_EQ(Decompress(twice, twice.size()), text);
}

TEST(BZ2Decompress, GivesWhatCameOutBeforeAFault) {
    std::string text;
    for (int i = 0; i < 5000; ++i) text += "record " + std::to_string(i) + "\n";
    std::vector<char> block = Compress(text);
    // Cut 0 gives no input, 3 ends inside the four-byte "BZh9" header and 4 ends just after it.
    for (std::size_t cut : {std::size_t(0), std::size_t(3), std::size_t(4), block.size() / 2, block.size() - 1}) {
        std::string got = Decompress(block, cut);
        // Only a prefix of the text is required, not the exact bytes up to the cut.
        EXPECT_TRUE(text.starts_with(got)) << "cut at " << cut;
    }
    std::vector<char> garbage(100, 'x');
    // Input that is not bzip2 gives an empty result.
    EXPECT_EQ(Decompress(garbage, garbage.size()), "");
}

} // namespace
