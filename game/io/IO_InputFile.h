// An input stream over a file of the file system, read as raw bytes. The path is used as
// given; paths that cannot be opened safely (see Open) simply fail to open.
#pragma once

#include "game/io/IO_InputStream.h"
#include "game/io/internal/FilePath.h"

class IO_InputFile : public IO_InputStream {
public:
    IO_InputFile() = default;
    IO_InputFile(const IO_InputFile&) = delete;
    IO_InputFile& operator=(const IO_InputFile&) = delete;

    // Closes any open file, then opens `path` for reading. Each character of the path is one
    // byte of the file-system name; false for a null or empty path, a character above U+00FF,
    // something other than a regular file, or a file that cannot be opened.
    bool Open(wchar_t const* path);
    void Close() { file.reset(); }
    bool IsOpen() const { return file != nullptr; }

    int Read() override;
    // 0 for a null buffer, a length that is not positive, or no open file.
    int Read(void* buffer, int length) override;
    // Moves within [0, length of the file] and returns the new position; -1 when no file
    // is open.
    int Seek(int offset, int origin) override;
    int GetPosition() override;
    // The file's length; -1 when no file is open.
    int GetInputSize() override;

private:
    io_detail::FileHandle file;
};
