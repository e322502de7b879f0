// Shared by the file streams: how a wide path becomes the byte path the C library opens,
// and which paths are refused before opening.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace io_detail {

// The path with each character as one byte, as the family's wide paths carry file-system
// bytes. Empty for null, an empty path, or a character above U+00FF, which has no byte of its
// own: cutting it to its low byte could name another file, even climb out through a '/'.
std::optional<std::string> NarrowFilePath(wchar_t const* path);

// Opens `path` in `mode` ("rb" or "wb") when it names a regular file, or for writing nothing
// yet. Directories, devices and pipes are refused: reading one fails or blocks forever.
std::FILE* OpenRegularFile(const std::string& path, char const* mode);

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// The length of an open file with its position restored; -1 when it cannot be told, and
// capped at the largest int, which is as far as the streams' positions reach.
int FileLength(std::FILE* file);
// The position of an open file, capped like FileLength; -1 when it cannot be told.
int FilePosition(std::FILE* file);

} // namespace io_detail
