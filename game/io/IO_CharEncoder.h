// Writes single characters in the text encodings of the stream family (1 single bytes,
// 2 UTF-16 low byte first, 3 UTF-16 high byte first, 4 UTF-8 of up to three bytes). A
// character the encoding cannot hold - above U+00FF for single bytes, above U+FFFF for the
// others - is refused rather than cut down to a different character.
#pragma once

#include "game/io/IO_OutputStream.h"

#include <vector>

class IO_CharEncoder {
public:
    // Appends the bytes of `c` to `out`; false (and nothing appended) when the encoding is
    // unknown or cannot hold the character. UTF-8 writes the character 0 as C0 80, so that a
    // text never holds a 0 byte.
    static bool EncodeChar(wchar_t c, int encoding, std::vector<unsigned char>& out);
    // Writes `c` to `stream` as a text file holds it: LF goes out as CR LF. False when the
    // character cannot be encoded or the stream did not take every byte.
    static bool WriteChar(IO_OutputStream& stream, int encoding, wchar_t c);
};
