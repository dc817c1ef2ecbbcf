// bzip2 decompression of a whole stream into memory, keeping what came out before any fault.
#include "upp/core/bz2.h"

#include <bzlib.h>

#include <string>

namespace Upp {

String BZ2Decompress(Stream& in) {
    bz_stream z{};
    if (BZ2_bzDecompressInit(&z, 0, 0) != BZ_OK) return String();

    std::string out;
    char input[16384];
    char output[65536];
    int status = BZ_OK;
    bool inputEnded = false;
    while (status == BZ_OK) {
        if (z.avail_in == 0 && !inputEnded) {
            int n = in.Get(input, sizeof input);
            inputEnded = n == 0;
            z.next_in = input;
            z.avail_in = static_cast<unsigned>(n);
        }
        z.next_out = output;
        z.avail_out = sizeof output;
        status = BZ2_bzDecompress(&z);
        out.append(output, sizeof output - z.avail_out);
        // A stream cut short: no input left and the decompressor can make no further progress.
        if (status == BZ_OK && inputEnded && z.avail_in == 0 && z.avail_out == sizeof output) break;
    }
    BZ2_bzDecompressEnd(&z);
    return String(std::move(out));
}

} // namespace Upp
