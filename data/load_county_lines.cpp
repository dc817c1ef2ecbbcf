// Decompresses a county's block in memory and splits it into lines; nothing is cached.
#include "data/load_county_lines.h"

#include "data/county_tables.h"
#include "upp/core/bz2.h"
#include "upp/core/stream.h"
#include "upp/core/string_ops.h"

Upp::Vector<Upp::String> LoadLinesFromBlock(const unsigned char* block, int length) {
    Upp::String text;
    {
        Upp::MemReadStream in(block, length);
        // A damaged stream yields what came out before the fault; that is all we show.
        text = Upp::BZ2Decompress(in);
    }
    return Upp::Split(text.View(), '\n', true);
}

Upp::Vector<Upp::String> LoadCountyLines(int county) {
    if (county < 0 || county >= CountyCount) return {};
    return LoadLinesFromBlock(CountyData[county], CountyLength[county]);
}
