// An output stream into a file of the file system, written as raw bytes. Opening truncates
// the file or creates it.
#pragma once

#include "game/io/IO_OutputStream.h"
#include "game/io/internal/FilePath.h"

class IO_OutputFile : public IO_OutputStream {
public:
    IO_OutputFile() = default;
    IO_OutputFile(const IO_OutputFile&) = delete;
    IO_OutputFile& operator=(const IO_OutputFile&) = delete;

    // Closes any open file, then opens `path` for writing. Each character of the path is one
    // byte of the file-system name; false for a null or empty path, a character above U+00FF,
    // a path that names something other than a regular file, or one that cannot be created.
    bool Open(wchar_t const* path);
    void Close() { file.reset(); }
    bool IsOpen() const { return file != nullptr; }

    // 1 when the byte was written; -1 when it was not or no file is open.
    int Write(int byte) override;
    // The count written; 0 for a null buffer, a length that is not positive, or no open file.
    int Write(void const* buffer, int length) override;
    int GetPosition();
    // The file's length including what is still buffered; -1 when no file is open.
    int GetOutputSize() override;
    // Hands buffered bytes to the file system; false when that failed or no file is open.
    bool Flush();

private:
    io_detail::FileHandle file;
};
