/*
 * Reads a regular file through the C library's file calls, with the helpers in io_detail handling
 * names, lengths and positions. The open handle is the state the methods share, and each of them
 * tests it first, so a closed stream answers with a failure value.
 */
#include "game/io/IO_InputFile.h"

#include "game/io/internal/SeekTarget.h"

#include <algorithm>
#include <cstdint>

bool IO_InputFile::Open(wchar_t const* path) {
    Close();
    const auto narrow = io_detail::NarrowFilePath(path);
    if (!narrow)
        return false;
    file.reset(io_detail::OpenRegularFile(*narrow, "rb"));
    return IsOpen();
}

int IO_InputFile::Read() {
    if (!file)
        return -1;
    const int byte = std::fgetc(file.get());
    return byte == EOF ? -1 : byte & 0xFF;
}

int IO_InputFile::Read(void* buffer, int length) {
    if (!file || buffer == nullptr || length <= 0)
        return 0;
    // fread gives a short count near the end and 0 at it, where the single-byte Read gives -1.
    return static_cast<int>(std::fread(buffer, 1, static_cast<size_t>(length), file.get()));
}

int IO_InputFile::Seek(int offset, int origin) {
    if (!file)
        return -1;
    const int length = io_detail::FileLength(file.get());
    const int here = io_detail::FilePosition(file.get());
    if (length < 0 || here < 0)
        return -1;
    const int target = io_detail::SeekTarget(here, length, offset, origin);
    // Seeking also clears a reached end of file, so reading goes on from the new place.
    std::fseek(file.get(), static_cast<long>(target), SEEK_SET);
    // The position is asked for again, so the result is where the file really stands, even if the
    // move failed.
    return io_detail::FilePosition(file.get());
}

int IO_InputFile::GetPosition() {
    return file ? io_detail::FilePosition(file.get()) : -1;
}

int IO_InputFile::GetInputSize() {
    return file ? io_detail::FileLength(file.get()) : -1;
}
