// bzip2 decompression of one whole stream into one String.
#pragma once

#include "upp/core/stream.h"
#include "upp/core/string.h"

namespace Upp {

// Decompresses the first bzip2 stream read from in and stops at its end; bytes after it are
// ignored. On a damaged or truncated stream it returns what was decompressed before the fault.
String BZ2Decompress(Stream& in);

} // namespace Upp
