// assetgen: makes the game's asset pack (pictures, atlases, fonts, sprite files, sounds and
// music) from code. Usage:
//   assetgen --out DIR [--force] [--jobs N] [--only NAME]... [--verbose]
//   assetgen --list
#include "tools/assetgen/Generator.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace {

// Returns 2 so that a caller can write "return usage()" and a bad command line stays distinct from
// the 1 that main returns after an exception.
int usage() {
    std::fprintf(stderr, "usage: assetgen --out DIR [--force] [--jobs N] [--only NAME]... [--verbose]\n"
                         "       assetgen --list\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    ag::GenerateOptions options;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Steps i on to the option's value, so the loop does not read that word again as an
        // option; gives null when the option is the last word.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--list") {
            list = true;
        } else if (arg == "--out") {
            const char* v = value();
            if (!v)
                return usage();
            options.outDir = v;
        } else if (arg == "--only") {
            const char* v = value();
            if (!v)
                return usage();
            // Repeated --only options add up, while a second --out or --jobs replaces the first.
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
        // Listing comes before the check of outDir, so --list needs no --out.
        if (list) {
            for (const std::string& line : ag::listManifest())
                std::printf("%s\n", line.c_str());
            return 0;
        }
        if (options.outDir.empty())
            return usage();
        // A std::exception from here or from listing ends as one line on stderr and exit code 1; a
        // run that writes files and one that finds the pack up to date both give 0.
        const ag::GenerateReport report = ag::generate(options);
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
