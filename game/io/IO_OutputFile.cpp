/*
 * Writes raw bytes to a file through C stdio, with the handle closed when it is replaced or
 * destroyed. A successful write may still sit in stdio's buffer, so Flush is where a late disk
 * error can show.
 */
#include "game/io/IO_OutputFile.h"

// A refused path leaves no file open, as the old one is closed first.
bool IO_OutputFile::Open(wchar_t const* path) {
    Close();
    const auto narrow = io_detail::NarrowFilePath(path);
    if (!narrow)
        return false;
    file.reset(io_detail::OpenRegularFile(*narrow, "wb"));
    return IsOpen();
}

int IO_OutputFile::Write(int byte) {
    if (!file || std::fputc(byte & 0xFF, file.get()) == EOF)
        return -1;
    return 1;
}

int IO_OutputFile::Write(void const* buffer, int length) {
    if (!file || buffer == nullptr || length <= 0)
        return 0;
    return static_cast<int>(std::fwrite(buffer, 1, static_cast<size_t>(length), file.get()));
}

int IO_OutputFile::GetPosition() {
    return file ? io_detail::FilePosition(file.get()) : -1;
}

int IO_OutputFile::GetOutputSize() {
    return file ? io_detail::FileLength(file.get()) : -1;
}

bool IO_OutputFile::Flush() {
    return file && std::fflush(file.get()) == 0;
}
