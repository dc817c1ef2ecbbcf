// Turns a county's compressed block into the list of its record lines.
//
//   text "a|b\n\nc|d\n"   -> "a|b", "c|d"      (empty lines and the final line feed vanish)
//   text "\na|b"          -> "a|b"             (no final line feed: the last line still counts)
//   text "a|b\r\n"        -> "a|b\r"           (bytes are kept as stored)
//   damaged block         -> the lines decompressed before the fault, possibly none
#pragma once

#include "upp/core/string.h"
#include "upp/core/types.h"

// The non-empty lines of county's text, in table order, without their line feeds. county must be
// 0 to CountyCount - 1; any other index gives an empty list.
Upp::Vector<Upp::String> LoadCountyLines(int county);

// The same for any block of length bytes holding a bzip2 stream; reads no byte outside it.
Upp::Vector<Upp::String> LoadLinesFromBlock(const unsigned char* block, int length);
