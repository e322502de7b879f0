// Small helpers shared by the stream tests.
#pragma once

#include "game/io/IO_Exception.h"
#include "game/io/IO_OutputStream.h"

#include "game/io/GE_TextConvert.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace io_test {

// The code of the IO_Exception `action` throws, or 1000 when it throws none.
inline int thrownCode(const std::function<void()>& action) {
    try {
        action();
    } catch (const IO_Exception& e) {
        return e.code;
    }
    return 1000;
}

// A sink that keeps what it is given and refuses every byte after the first `limit`.
class LimitedSink : public IO_OutputStream {
public:
    explicit LimitedSink(size_t limit_ = SIZE_MAX) : limit(limit_) {}
    using IO_OutputStream::Write;
    int Write(int byte) override {
        ++attempts;
        if (bytes.size() >= limit)
            return 0;
        bytes.push_back(static_cast<uint8_t>(byte));
        return 1;
    }
    std::vector<uint8_t> bytes;
    size_t limit;
    int attempts = 0;
};

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "io-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr)
            root = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The wide path of `name` in the folder, one character per byte.
    std::wstring wide(const std::string& name) const { return GE_A2U((root / name).string().c_str()); }
    void put(const std::string& name, const std::vector<uint8_t>& bytes) const {
        std::ofstream(root / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<uint8_t> get(const std::string& name) const {
        std::ifstream in(root / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path root;
};

} // namespace io_test
