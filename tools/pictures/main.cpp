// sniper_pictures icon BATTLEFIELD OUT.png SIZE    the desktop icon from a battlefield picture
// sniper_pictures thumb PICTURE OUT.png WIDTH      a smaller copy of a screenshot
#include "CairoImage.h"
#include "Icon.h"
#include "Thumbnail.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

// Exit status 2 means wrong arguments; 1, as returned in main, means a file could not be read or
// written.
int usage() {
    std::fputs("usage: sniper_pictures icon BATTLEFIELD OUT.png SIZE\n"
               "       sniper_pictures thumb PICTURE OUT.png WIDTH\n",
               stderr);
    return 2;
}

// The whole text must be a number from 16 to 4096: "256px" fails because parsing stops before the
// end, and "+256" because from_chars takes no plus sign. A false result may still have changed
// value.
bool parseSide(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 16 && value <= 4096;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5)
        return usage();
    const std::string_view mode = argv[1];
    int side = 0;
    // Mode and size are checked before any file is touched, so below this point anything but
    // "icon" is "thumb".
    if ((mode != "icon" && mode != "thumb") || !parseSide(argv[4], side))
        return usage();
    pictures::Surface in = pictures::loadSurface(argv[2]);
    if (!in) {
        std::fprintf(stderr, "sniper_pictures: cannot read %s\n", argv[2]);
        return 1;
    }
    pictures::Surface out =
        mode == "icon" ? pictures::makeIcon(in.get(), side) : pictures::makeThumbnail(in.get(), side);
    if (!pictures::saveSurface(out.get(), argv[3])) {
        std::fprintf(stderr, "sniper_pictures: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
