// Reads single characters in the text encodings of the stream family (1 single bytes,
// 2 UTF-16 low byte first, 3 UTF-16 high byte first, 4 UTF-8 of up to three bytes). Line
// ends come out as one LF whether the text holds LF, CR or CR LF.
#pragma once

#include "game/io/IO_InputStream.h"

class IO_CharDecoder {
public:
    enum class Result {
        Char,      // `c` holds the character
        End,       // no byte was left where the character would start
        Malformed, // an unknown encoding, or bytes that are no UTF-8 character of ours
    };

    // The next character of `stream` into `c`. Malformed UTF-8 is a stray continuation byte,
    // a lead of four bytes or more, or a continuation without its top bits 10. Throws
    // IO_Exception(-1) when the stream ends inside a character.
    static Result ReadChar(IO_InputStream& stream, int encoding, wchar_t& c);
};
