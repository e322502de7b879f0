// A character reader over a data stream, which it does not own. It can pick the encoding
// from the byte-order mark at the start of the text, and it reads line ends of any style
// as one LF.
#pragma once

#include "game/io/IO_InputDataStream.h"

#include <string>

// Opening code for a text whose encoding is given by its byte-order mark: FF FE UTF-16 low
// byte first, FE FF UTF-16 high byte first, EF BB BF UTF-8, and no mark single bytes.
inline constexpr int IO_ENCODE_DETECT = 5;

class IO_InputTextStream : public IO_InputStream {
public:
    IO_InputTextStream() = default;
    ~IO_InputTextStream() override { Close(); }
    IO_InputTextStream(const IO_InputTextStream&) = delete;
    IO_InputTextStream& operator=(const IO_InputTextStream&) = delete;

    // Attaches `stream` (not owned) in the given encoding, or in the one its mark names for
    // IO_ENCODE_DETECT, with the mark consumed. False for null, and for a UTF-8 mark cut
    // short after EF BB (those bytes are consumed); this text stream then keeps its old state.
    bool Open(IO_InputDataStream* stream, int encoding);
    void Close();

    // The next character. Throws IO_Exception(-1) at the end of the text and IO_Exception(4)
    // for an encoding this stream cannot read or bytes that are no character.
    wchar_t ReadChar();
    // `count` characters into `chars`; returns the count.
    int ReadChars(wchar_t* chars, int count);
    // The characters up to the next line end, without it. The last line of a text needs no
    // line end; reading on when no character is left throws IO_Exception(-1).
    std::wstring ReadLine();
    int GetEncode() const { return encoding; }

    // The byte operations go to the data stream beneath; -1 when none is attached.
    int Read() override;
    int Read(void* buffer, int length) override;
    int PeekRead() override;
    int PeekRead(void* buffer, int length) override;
    int Seek(int offset, int origin) override;
    int GetPosition() override;
    int GetInputSize() override;
    int Skip(int count) override;

private:
    // False when the text has ended before the character.
    bool NextChar(wchar_t& c);

    IO_InputDataStream* source = nullptr;
    int encoding = 0;
};
