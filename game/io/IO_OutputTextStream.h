// A character writer over a data stream, which it does not own. It starts the text with
// the byte-order mark of its encoding and writes every LF as CR LF.
#pragma once

#include "game/io/IO_OutputDataStream.h"

#include <string>

class IO_OutputTextStream : public IO_OutputStream {
public:
    IO_OutputTextStream() = default;
    ~IO_OutputTextStream() override { Close(); }
    IO_OutputTextStream(const IO_OutputTextStream&) = delete;
    IO_OutputTextStream& operator=(const IO_OutputTextStream&) = delete;

    // Writes the mark (none for single bytes, FF FE, FE FF, EF BB BF) and attaches `stream`
    // (not owned). False for null, an encoding outside 1..4, or a mark byte the stream
    // refused; this text stream then keeps its old state.
    bool Open(IO_OutputDataStream* stream, int encoding);
    void Close();

    // Each throws IO_Exception(4) for a character the encoding cannot hold, a byte the
    // stream refused, or no stream attached.
    void WriteChar(wchar_t c);
    void WriteChars(wchar_t const* chars, int count);
    // The text, then a line end.
    void WriteLine(const std::wstring& text);
    int GetEncode() const { return encoding; }

    // The byte operations go to the data stream beneath; -1 when none is attached.
    int Write(int byte) override;
    int Write(void const* buffer, int length) override;
    int GetOutputSize() override;

private:
    IO_OutputDataStream* target = nullptr;
    int encoding = 0;
};
