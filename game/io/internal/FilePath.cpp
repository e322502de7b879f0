/*
 * Turns wide paths into byte paths, opens regular files and measures open ones. OpenRegularFile
 * checks the file type before calling fopen, and both measuring functions pass their result
 * through CapToInt.
 */
#include "game/io/internal/FilePath.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <system_error>

namespace io_detail {

std::optional<std::string> NarrowFilePath(wchar_t const* path) {
    if (path == nullptr || *path == L'\0')
        return std::nullopt;
    std::string narrow;
    for (; *path != L'\0'; ++path) {
        // The unsigned cast turns a negative wchar_t into a large value, which the test below
        // refuses.
        const auto code = static_cast<uint32_t>(*path);
        if (code > 0xFF)
            return std::nullopt;
        narrow.push_back(static_cast<char>(code));
    }
    return narrow;
}

std::FILE* OpenRegularFile(const std::string& path, char const* mode) {
    std::error_code error;
    // The error-code form does not throw for a failed lookup; unless the file is just missing, the
    // type is then neither regular nor not_found, so the path is refused. A link is judged by what
    // it points to.
    const auto type = std::filesystem::status(path, error).type();
    const bool writing = mode[0] == 'w';
    const bool allowed = type == std::filesystem::file_type::regular ||
                         (writing && type == std::filesystem::file_type::not_found);
    if (!allowed)
        return nullptr;
    return std::fopen(path.c_str(), mode);
}

namespace {

// Where long has 64 bits, 3000000000 becomes 2147483647.
int CapToInt(long value) {
    if (value < 0)
        return -1;
    return value > long{std::numeric_limits<int>::max()} ? std::numeric_limits<int>::max()
                                                         : static_cast<int>(value);
}

} // namespace

int FileLength(std::FILE* file) {
    const long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0)
        return -1;
    const long end = std::ftell(file);
    std::fseek(file, here, SEEK_SET);
    return CapToInt(end);
}

int FilePosition(std::FILE* file) {
    return CapToInt(std::ftell(file));
}

} // namespace io_detail
