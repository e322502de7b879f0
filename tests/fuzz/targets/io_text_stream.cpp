// Text files from untrusted bytes, in every encoding and with the encoding detected from the
// mark: reading may only end at the end of data (-1) or at bytes that are no character (4);
// the lines hold no line feed and only 16-bit characters; a ring buffer beneath gives the
// same text as a memory buffer; and the lines written back in the same encoding read back
// unchanged.
#include "game/io/IO_CircularBuffer.h"
#include "game/io/IO_Exception.h"
#include "game/io/IO_InputBuffer.h"
#include "game/io/IO_InputTextStream.h"
#include "game/io/IO_OutputBuffer.h"
#include "game/io/IO_OutputTextStream.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Reading {
    bool opened = false;
    int encoding = 0;
    std::vector<std::wstring> lines;
    int endCode = 0;

    bool operator==(const Reading&) const = default;
};

Reading readLines(IO_InputStream& bytes, int encoding) {
    Reading reading;
    IO_InputDataStream data;
    data.Open(&bytes);
    IO_InputTextStream text;
    reading.opened = text.Open(&data, encoding);
    if (!reading.opened)
        return reading;
    reading.encoding = text.GetEncode();
    try {
        for (;;)
            reading.lines.push_back(text.ReadLine());
    } catch (const IO_Exception& e) {
        reading.endCode = e.code;
    }
    return reading;
}

void check(bool condition) {
    if (!condition)
        __builtin_trap();
}

void checkLines(const Reading& reading) {
    if (!reading.opened)
        return;
    check(reading.endCode == -1 || reading.endCode == 4);
    for (const std::wstring& line : reading.lines) {
        for (const wchar_t c : line) {
            check(c != L'\n');
            check(static_cast<uint32_t>(c) <= (reading.encoding == IO_ENCODE_ANSI ? 0xFFu : 0xFFFFu));
            // Only UTF-8 can spell a CR that is no line end (an overlong form).
            check(c != L'\r' || reading.encoding == IO_ENCODE_UTF8);
        }
    }
}

// Writes the lines in the encoding they were read in and reads them back.
void checkRoundTrip(const Reading& reading) {
    if (!reading.opened || reading.encoding < IO_ENCODE_ANSI || reading.encoding > IO_ENCODE_UTF8)
        return;
    // A CR inside a line (only an overlong UTF-8 form spells one) is written as a plain CR,
    // which any reader takes for a line end.
    for (const std::wstring& line : reading.lines) {
        if (line.find(L'\r') != std::wstring::npos)
            return;
    }
    IO_OutputBuffer buffer;
    check(buffer.Open(64));
    IO_OutputDataStream data;
    data.Open(&buffer);
    IO_OutputTextStream out;
    check(out.Open(&data, reading.encoding));
    for (const std::wstring& line : reading.lines)
        out.WriteLine(line);
    IO_InputBuffer written;
    written.Open(buffer.GetBase(), buffer.GetOutputSize());
    // Single bytes carry no mark, so they are read back as given rather than detected.
    const Reading again =
        readLines(written, reading.encoding == IO_ENCODE_ANSI ? int{IO_ENCODE_ANSI} : IO_ENCODE_DETECT);
    check(again.opened && again.encoding == reading.encoding);
    check(again.lines == reading.lines);
    check(again.endCode == -1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    if (size > 1 << 16)
        return 0;
    for (const int encoding : {IO_ENCODE_DETECT, 1, 2, 3, 4}) {
        IO_InputBuffer memory;
        memory.Open(bytes, static_cast<int>(size));
        const Reading fromMemory = readLines(memory, encoding);
        checkLines(fromMemory);

        IO_CircularBuffer ring;
        check(ring.Open(static_cast<int>(size) + 1));
        check(size == 0 || ring.Write(bytes, static_cast<int>(size)) == static_cast<int>(size));
        check(readLines(ring, encoding) == fromMemory);

        if (fromMemory.endCode == -1)
            checkRoundTrip(fromMemory);
    }
    return 0;
}
