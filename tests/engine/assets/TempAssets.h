// A temporary asset folder that is the only search path while it lives, with writers for the
// small fixture files the tests make (pictures, text files).
#pragma once

#include "engine/base/Geometry.h"
#include "engine/files/FileUtils.h"
#include "engine/files/MissingAssets.h"
#include "engine/render/Image.h"

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// Gives a test a private asset folder: the constructor makes it, remembers the search paths in
// use, puts the new folder in their place and empties the record of missing assets; the destructor
// restores the old paths and deletes the folder. The writers turn images and text in memory into
// fixture files, under names relative to that folder, which code under test then finds through
// FileUtils. The search paths are shared by the whole process, so objects that overlap must end in
// the reverse order of their making.
class TempAssets {
public:
    TempAssets() {
        // The counter keeps folders apart within a process, the process id keeps parallel runs
        // apart.
        static int counter = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("eng-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(dir_);
        saved_ = eng::FileUtils::instance().searchPaths();
        eng::FileUtils::instance().setSearchPaths({dir_});
        eng::MissingAssets::instance().clear();
    }
    ~TempAssets() {
        eng::FileUtils::instance().setSearchPaths(saved_);
        // With an error code remove_all reports a failure here instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    void writeText(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories((dir_ / name).parent_path());
        // Binary mode and the string's own length keep zero bytes and line ends as given;
        // writeTruncated relies on this for cut pictures.
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    void writePng(const std::string& name, const eng::Image& image) const {
        std::filesystem::create_directories((dir_ / name).parent_path());
        ASSERT_TRUE(eng::writePng(image, path(name)));
    }
    void writeJpeg(const std::string& name, const eng::Image& image) const {
        FILE* out = std::fopen(path(name).c_str(), "wb");
        ASSERT_NE(out, nullptr);
        jpeg_compress_struct info;
        jpeg_error_mgr errors;
        info.err = jpeg_std_error(&errors);
        jpeg_create_compress(&info);
        jpeg_stdio_dest(&info, out);
        info.image_width = static_cast<JDIMENSION>(image.width);
        info.image_height = static_cast<JDIMENSION>(image.height);
        info.input_components = 4;
        info.in_color_space = JCS_EXT_RGBA;
        // The defaults are chosen from in_color_space, so that must be set before this call, and
        // the quality after it.
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, 95, TRUE);
        jpeg_start_compress(&info, TRUE);
        while (info.next_scanline < info.image_height) {
            // The cast only fits libjpeg's non-const row type. jpeg_write_scanlines advances
            // next_scanline, which ends the loop.
            JSAMPROW row = const_cast<uint8_t*>(image.pixel(0, static_cast<int>(info.next_scanline)));
            jpeg_write_scanlines(&info, &row, 1);
        }
        jpeg_finish_compress(&info);
        jpeg_destroy_compress(&info);
        std::fclose(out);
    }
    // An RGBA PNG (straight alpha) whose significant-bits chunk gives `bits` for every channel.
    void writePngWithSignificantBits(const std::string& name, const eng::Image& image, int bits) const {
        FILE* out = std::fopen(path(name).c_str(), "wb");
        ASSERT_NE(out, nullptr);
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        ASSERT_TRUE(png && info);
        // libpng reports an error by jumping back here, so both structures are made before this
        // point and released in this branch.
        if (setjmp(png_jmpbuf(png))) {
            png_destroy_write_struct(&png, &info);
            std::fclose(out);
            FAIL() << "libpng could not write " << name;
        }
        png_init_io(png, out);
        png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8, PNG_COLOR_TYPE_RGBA,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_color_8 significant{};
        significant.red = significant.green = significant.blue = significant.alpha = png_byte(bits);
        // The chunk goes out with the header, so it is set before png_write_info. It only declares
        // a precision: the rows below are still written as full 8-bit samples.
        png_set_sBIT(png, info, &significant);
        png_write_info(png, info);
        for (int y = 0; y < image.height; ++y)
            png_write_row(png, const_cast<png_bytep>(image.pixel(0, y)));
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
        std::fclose(out);
    }
    // The first `keep` bytes of a file, written under another name.
    void writeTruncated(const std::string& from, const std::string& to, size_t keep) const {
        std::ifstream in(dir_ / from, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A `keep` beyond the end copies the whole file, since substr stops at the last byte.
        writeText(to, bytes.substr(0, keep));
    }

private:
    std::filesystem::path dir_;
    std::vector<std::filesystem::path> saved_;
};

// A w x h picture of one colour.
inline eng::Image filledImage(int w, int h, eng::Color4B c) {
    eng::Image image{w, h, {}};
    image.pixels.reserve(static_cast<size_t>(w) * h * 4);
    // Four bytes go in for each pixel, so a 2 x 3 picture holds 24 bytes.
    for (int i = 0; i < w * h; ++i)
        image.pixels.insert(image.pixels.end(), {c.r, c.g, c.b, c.a});
    return image;
}
