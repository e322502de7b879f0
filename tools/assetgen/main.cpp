// assetgen: makes the game's asset pack (pictures, atlases, fonts, sprite files, sounds and
// music) from code. Usage:
//   assetgen --out DIR [--force] [--jobs N] [--only NAME]... [--verbose]
//   assetgen --list
//   assetgen --web-icons DIR   (the page's app icons: icon-192.png, icon-512.png)
//   assetgen --web-sounds DIR [--jobs N] [--only NAME]...   (the page's sounds, Ogg Vorbis)
#include "tools/assetgen/Generator.h"
#include "tools/assetgen/io/Encoders.h"
#include "tools/assetgen/paint/AppIcon.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Returns 2, the exit status for a bad command line, so callers can print the help and leave in
// one statement. Failures during the work give 1 instead.
int usage() {
    std::fprintf(stderr, "usage: assetgen --out DIR [--force] [--jobs N] [--only NAME]... [--verbose]\n"
                         "       assetgen --list\n"
                         "       assetgen --web-icons DIR\n"
                         "       assetgen --web-sounds DIR [--jobs N] [--only NAME]...\n");
    return 2;
}

// The installed page's icons, in the sizes browsers ask a web app manifest for.
int writeWebIcons(const std::filesystem::path& dir) try {
    std::filesystem::create_directories(dir);
    for (int size : {192, 512}) {
        const std::vector<uint8_t> png = ag::encodePng(ag::paintAppIcon(size));
        const std::filesystem::path file = dir / ("icon-" + std::to_string(size) + ".png");
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        // One check covers opening, writing and flushing: a stream that failed earlier stays
        // failed, and the flush pushes out buffered bytes so that a full disk shows here.
        if (!out.flush()) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
} catch (const std::exception& e) {
    // The handler belongs to the whole function body, so an exception from the directory call, the
    // painter or the encoder ends as status 1.
    std::fprintf(stderr, "assetgen: %s\n", e.what());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    ag::GenerateOptions options;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i on to the value, so the loop does not read it again as an option. Null means the
        // option was the last argument, which the callers answer with the usage text.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--list") {
            list = true;
        } else if (arg == "--web-icons") {
            const char* v = value();
            if (!v)
                return usage();
            // Runs at once: arguments after this pair are not read, and options gathered before it
            // have no effect.
            return writeWebIcons(v);
        } else if (arg == "--web-sounds") {
            const char* v = value();
            if (!v)
                return usage();
            // Shares outDir with --out, so the later of the two on the command line decides the
            // directory, while pageSounds stays set either way.
            options.outDir = v;
            options.pageSounds = true;
        } else if (arg == "--out") {
            const char* v = value();
            if (!v)
                return usage();
            options.outDir = v;
        } else if (arg == "--only") {
            const char* v = value();
            if (!v)
                return usage();
            // Repeated options add up, one name each.
            options.only.emplace_back(v);
        } else if (arg == "--jobs") {
            const char* v = value();
            if (!v)
                return usage();
            options.jobs = std::atoi(v);
        } else if (arg == "--force") {
            options.force = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else {
            return usage();
        }
    }
    try {
        // Comes before the check for an output directory, so --list works without one.
        if (list) {
            for (const std::string& line : ag::listManifest())
                std::printf("%s\n", line.c_str());
            return 0;
        }
        if (options.outDir.empty())
            return usage();
        const ag::GenerateReport report = ag::generate(options);
        // Both outcomes exit with 0; a caller that wants to tell them apart has only the printed
        // line.
        if (report.upToDate)
            std::printf("assetgen: %s is up to date\n", options.outDir.c_str());
        else
            std::printf("assetgen: %d file%s written, %d unchanged, in %.1f s\n", report.filesWritten,
                        report.filesWritten == 1 ? "" : "s", report.filesUnchanged, report.seconds);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
