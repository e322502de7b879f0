// Pictures that must leave room for what the game draws beside or over them, read back from the
// generated pack: the lottery's wheel ring and log frame leave the log's lines clear, and the
// success panel's plate ends above the bottom buttons.
#include "tests/assetgen/PackFixture.h"

#include "engine/assets/AtlasPlist.h"
#include "engine/render/Image.h"

#include <gtest/gtest.h>

namespace {

using namespace packtest;

// An atlas frame cut out of its page, as a screen shows it.
std::optional<eng::Image> frameImage(const std::string& name) {
    const auto listed = listingByName().find(name);
    if (listed == listingByName().end() || listed->second.where == "file")
        return std::nullopt;
    return frameAsSeen(listed->second.where, name);
}

// A picture placed with its lower-left corner at `origin` of the screen: the pixel under the
// screen point (x, y), y up.
struct Placed {
    eng::Image image;
    int originX = 0, originY = 0;
    const uint8_t* at(int x, int y) const {
        return image.pixel(x - originX, image.height - 1 - (y - originY));
    }
};

Placed place(const std::string& frame, int originX, int originY) {
    std::optional<eng::Image> image = frameImage(frame);
    EXPECT_TRUE(image) << frame;
    return {image ? std::move(*image) : eng::Image{1, 1, std::vector<uint8_t>(4)}, originX, originY};
}

// Every screen point of the rectangle is clear of the picture (nothing drawn there).
void expectClear(const Placed& p, int x0, int y0, int x1, int y1, const char* what) {
    int drawn = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (p.at(x, y)[3] > 8)
                ++drawn;
    EXPECT_EQ(drawn, 0) << what;
}

TEST(AssetgenArt, TheWheelRingEndsLeftOfTheLotteryLog) {
    // The log's lines start at x 540 and run from y 220 up to the sign over the log.
    const Placed ring = place("prize_bg.png", 0, 0);
    expectClear(ring, 540, 220, 560, 380, "the wheel's ring reaches into the log's lines");
}

TEST(AssetgenArt, TheLotteryLogsHeadingLiesBelowItsLines) {
    // The log frame stands at (510, 203); its newest line's box goes down to y 220. Across the
    // lines, the frame shows only its plain body colour: no heading, no rule.
    const Placed log = place("prize_bg_1.png", 510, 203);
    const uint8_t* body = log.at(650, 300);
    int marked = 0;
    for (int y = 220; y < 240; ++y)
        for (int x = 540; x < 770; ++x) {
            const uint8_t* p = log.at(x, y);
            for (int k = 0; k < 4; ++k)
                if (std::abs(int(p[k]) - int(body[k])) > 6)
                    ++marked;
        }
    EXPECT_EQ(marked, 0) << "the heading or its rule runs under the newest line";
}

TEST(AssetgenArt, TheSuccessPlateEndsAboveTheBottomButtons) {
    // The back-to-map button stands on (240, 50), 190 x 64.
    const Placed panel = place("success_bg.png", 0, 0);
    expectClear(panel, 145, 50, 335, 114, "the success plate's lower frame runs behind the back button");
}

TEST(AssetgenArt, TheLoginSubtitleStandsClearOfTheTitleBanner) {
    // Down the middle column of the streak panel: the banner, then panel body, then the subtitle.
    const std::optional<eng::Image> panel = frameImage("lx_bg.png");
    ASSERT_TRUE(panel);
    // A row is plain body when it matches, across the subtitle's width, the panel's own colour
    // at its left margin on that row.
    const auto plain = [&](int y) {
        const uint8_t* body = panel->pixel(30, y);
        for (int x = 150; x < panel->width - 150; ++x)
            for (int k = 0; k < 4; ++k)
                if (std::abs(int(panel->pixel(x, y)[k]) - int(body[k])) > 12)
                    return false;
        return true;
    };
    int y = 8;
    while (y < 120 && !plain(y))
        ++y; // the banner
    const int bannerEnd = y;
    while (y < 120 && plain(y))
        ++y;
    const int subtitleTop = y;
    EXPECT_LT(bannerEnd, 70) << "no banner at the top of the panel";
    EXPECT_GE(subtitleTop - bannerEnd, 7)
        << "the subtitle touches the banner (rows " << bannerEnd << " to " << subtitleTop << ")";
}

} // namespace
