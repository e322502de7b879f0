// The generator's listing: every asset once, well named, in the right place, and covering
// what the game asks for.
#include "tests/assetgen/PackFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

namespace {

using namespace packtest;
namespace fs = std::filesystem;

// Checks the listing itself, which the other tests take their expectations from. The seen set is
// filled from the raw list and not from listingByName(), because that map keeps the first of two
// equal names and would hide a repeat.
TEST(AssetgenManifest, NamesAreUniqueAndWellFormed) {
    const std::regex name(R"(^[A-Za-z0-9_\-]+\.(png|jpg|plist|fnt|sprite|mp3)$)");
    std::set<std::string> seen;
    // A lower bound, so that a listing cut short or parsed to nothing fails here instead of
    // letting the loop below pass with nothing to look at.
    ASSERT_GT(listing().size(), 300u);
    for (const Listed& l : listing()) {
        EXPECT_TRUE(seen.insert(l.name).second) << "listed twice: " << l.name;
        EXPECT_TRUE(std::regex_match(l.name, name)) << l.name;
        // For a frame, the place is the name of an atlas, which must itself be a line of the
        // listing. Such a line must also give a size, while a "file" line may go without one, as
        // sounds do.
        if (l.where != "file") {
            EXPECT_TRUE(listingByName().count(l.where))
                << l.name << " lies in an atlas that is not written: " << l.where;
            EXPECT_GT(l.width, 0) << l.name;
        }
    }
}

// Where assets must be: picture files of their own where screens load a file, and frames in
// an atlas that the screen's host has loaded by the time the frame is first shown.
TEST(AssetgenManifest, AssetsLieWhereTheirScreensLookForThem) {
    // A frame may lie in either front-end atlas, so moving it between these two keeps the test
    // green. The wider set below contains both of them.
    const std::set<std::string> frontEnd = {"outFram.plist", "outTwo.plist"};
    const std::set<std::string> anyLoaded = {"outFram.plist", "outTwo.plist",  "inFram.plist",
                                             "game_ui.plist", "cgLayer.plist", "cgRoleLayer.plist"};
    // The places are alternatives: a case passes when the asset's one listed place is among them.
    // "file" means a picture of its own, so such a case fails once the picture is packed into an
    // atlas.
    const struct {
        const char* name;
        std::set<std::string> places;
    } cases[] = {
        {"huxi_h.png", {"file"}},
        {"role_hp.png", {"file"}},
        {"level_meg.png", {"file"}},
        {"right_down.png", {"file"}},
        {"to_bg.png", {"file"}},
        {"tostr_bg.png", {"file"}},
        {"to_yes.png", {"file"}},
        {"t_exit.png", {"file"}},
        {"p_exit.png", {"file"}},
        {"ball.png", {"file"}},
        {"combo.png", {"file"}},
        {"ts_zd.png", {"file"}},
        {"sys_num.png", {"file"}},
        {"help_back.png", {"file"}},
        {"fps_images.png", {"file"}},
        {"menu_bg.jpg", {"file"}},
        {"bg_15.jpg", {"file"}},
        {"opallogo.jpg", {"file"}},
        {"ct_full.png", frontEnd},
        {"ui_money_bg.png", frontEnd},
        {"kong.png", frontEnd},
        {"m_play.png", frontEnd},
        {"fly_-1.png", frontEnd},
        {"u_gun_9.png", frontEnd},
        {"lev_help_top.png", frontEnd},
        {"prize_road.png", frontEnd},
        {"MenuTiger_Move3_3.png", frontEnd},
        {"xz_4_1.png", frontEnd},
        {"every_bg_1.png", frontEnd},
        {"lx_u_6.png", frontEnd},
        {"no_money.png", frontEnd},
        {"nullimage.png", frontEnd},
        {"dun_bg.png", {"inFram.plist"}},
        {"crmar_2_1.png", anyLoaded},
        {"hit_0.png", anyLoaded},
        {"tx_xue_1_7.png", anyLoaded},
        {"bao_7.png", anyLoaded},
        {"gameover.png", anyLoaded},
        {"success_bg.png", anyLoaded},
        {"u_addhp_9.png", anyLoaded},
        {"addhp_arm.png", anyLoaded},
        {"cj_4.png", anyLoaded},
        {"c_rola_19.png", {"cgRoleLayer.plist"}},
        {"tx_t_20.png", {"cgLayer.plist"}},
        {"tx_xue_0_6.png", {"cgLayer.plist"}},
    };
    for (const auto& c : cases) {
        const auto it = listingByName().find(c.name);
        // Must stop the test, as the next line reads through the iterator. A wrong place, by
        // contrast, lets the remaining cases run, so one run reports them together.
        ASSERT_NE(it, listingByName().end()) << "missing: " << c.name;
        EXPECT_TRUE(c.places.count(it->second.where)) << c.name << " lies in " << it->second.where;
    }
}

// Checks the extent of the numbered families, which the scan of the game's sources can't do: there
// one member is enough to satisfy a "%d" name. Both ends of a range are included, so {"bg_%d.jpg",
// 0, 15} asks for 16 pictures.
TEST(AssetgenManifest, ExpandsEveryNumberedFamily) {
    const struct {
        const char* pattern;
        int first, last;
    } families[] = {
        {"bg_%d.jpg", 0, 15},
        {"menu_help_%d.jpg", 0, 3},
        {"u_gun_%d.png", 0, 9},
        {"fly_%d.png", -1, 3},
        {"ui_fly_%d.png", 0, 3},
        {"u_level_%d.png", 0, 1},
        {"lev_z_%d.png", 0, 2},
        {"buy_bt_%d.png", 0, 2},
        {"buy_js_%d.png", 0, 2},
        {"lx_u_%d.png", 0, 6},
        {"cj_%d.png", 0, 4},
        {"tx_xue_1_%d.png", 0, 7},
        {"bao_%d.png", 0, 7},
        {"tx_t_%d.png", 0, 20},
        {"tx_xue_0_%d.png", 0, 6},
        {"c_rola_%d.png", 0, 19},
        {"tx_tu_%d.png", 0, 6},
        {"u_addhp_%d.png", 0, 9},
        {"MenuTiger_Show%d.png", 1, 3},
        {"MenuTiger_Get%d.png", 1, 3},
        {"npc%d.sprite", 1, 4},
        {"npc%d.png", 1, 4},
        {"Ghost_Count_%d.mp3", 0, 10},
        {"say_%d.mp3", 0, 3},
        {"npcfire%d.mp3", 0, 3},
        {"shel_%d.mp3", 0, 2},
        {"fire_%d.mp3", 0, 2},
        {"combo_%d.mp3", 0, 7},
        {"cg_dao_%d.mp3", 0, 1},
        {"fy_%d.mp3", 0, 1},
    };
    // The number is put in as plain decimal without padding, sign included: "fly_%d.png" from -1
    // gives "fly_-1.png", then "fly_0.png" up to "fly_3.png". A pattern without "%d" would make
    // replace throw, so each row needs one.
    for (const auto& f : families)
        for (int v = f.first; v <= f.last; ++v) {
            std::string name = f.pattern;
            name.replace(name.find("%d"), 2, std::to_string(v));
            EXPECT_TRUE(listingByName().count(name)) << "missing: " << name;
        }
    // Names that don't fit a single unbroken range. Those with two numbers are sampled at the
    // first and last member, such as crmar_0_0 and crmar_2_1, and music is spelled out because its
    // numbers here skip 2.
    for (const char* name :
         {"crmar_0_0.png",         "crmar_2_1.png",         "xz_0_0.png",           "xz_4_1.png",
          "MenuTiger_Move1_1.png", "MenuTiger_Move3_3.png", "music_0.mp3",          "music_1.mp3",
          "music_3.mp3",           "arial-unicode-26.fnt",  "arial-unicode-26.png", "futura-48.fnt",
          "futura-48.png",         "fps_images_1.png",      "outFram.plist",        "outTwo.plist",
          "inFram.plist",          "game_ui.plist",         "cgLayer.plist",        "cgRoleLayer.plist",
          "button_0.mp3",          "gogogo_0.mp3",          "xintiao_0.mp3"})
        EXPECT_TRUE(listingByName().count(name)) << "missing: " << name;
}

// Every asset name written in the game's code, with "%d" standing for any number, and every
// sound the code plays with a literal number, must be in the pack.
TEST(AssetgenManifest, CoversEveryAssetNameInTheGameSources) {
    // The custom raw-string delimiter is needed because the pattern itself contains a closing
    // bracket followed by a quote, which would end a plain raw string early. The same holds for
    // the next pattern.
    const std::regex literal(R"re("([A-Za-z0-9_%\-]+\.(png|jpg|plist|fnt|sprite|mp3))")re");
    // Matches calls whose number is written as digits. One that passes a variable doesn't match,
    // so the families test has to cover those sounds.
    const std::regex sound(R"re(playSound\([^,"]*,\s*"([A-Za-z0-9_]+)"\s*,\s*(\d+)\s*\))re");
    const std::regex lineComment(R"(//[^\n]*)");
    const std::regex blockComment(R"(/\*[\s\S]*?\*/)");
    int checked = 0;
    for (const char* folder : {"game", "app"}) {
        const fs::path root = sourceDir() / folder;
        // A folder that is absent is passed over, so the test can succeed having checked nothing;
        // the count recorded at the end shows whether that happened.
        if (!fs::exists(root))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h")
                continue;
            // Comments are blanked so that a name mentioned only in prose isn't demanded of the
            // pack. The result is kept in a variable because the regex iterators below point into
            // it and would dangle on a temporary.
            std::string code = std::regex_replace(readText(entry.path()), blockComment, " ");
            code = std::regex_replace(code, lineComment, " ");
            for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it) {
                const std::string name = (*it)[1];
                if (name.rfind("%s", 0) == 0)
                    continue; // a generic format ("%s%d.png"), not a name
                ++checked;
                if (name.find('%') == std::string::npos) {
                    EXPECT_TRUE(listingByName().count(name))
                        << name << " (" << entry.path().filename() << ")";
                    continue;
                }
                std::string rx;
                // Turns the name into a regex: "%d" becomes an optional minus and digits, and
                // punctuation is escaped so that the dot matches only a dot. For "fly_%d.png" the
                // result accepts "fly_-1.png" and "fly_12.png" but not "fly_.png". The extra step
                // of k passes over the "d".
                for (size_t k = 0; k < name.size(); ++k) {
                    if (name.compare(k, 2, "%d") == 0) {
                        rx += "-?[0-9]+";
                        ++k;
                    } else {
                        rx += std::isalnum(static_cast<unsigned char>(name[k]))
                                  ? std::string(1, name[k])
                                  : "\\" + std::string(1, name[k]);
                    }
                }
                const std::regex pattern(rx);
                bool found = false;
                // One listed match is enough, since the code gives no range for the number.
                for (const Listed& l : listing())
                    found = found || std::regex_match(l.name, pattern);
                EXPECT_TRUE(found) << name << " (" << entry.path().filename() << ")";
            }
            for (std::sregex_iterator it(code.begin(), code.end(), sound), end; it != end; ++it) {
                // Joins the two captures the way the sound files are named: a call with "fire_"
                // and 2 needs "fire_2.mp3".
                const std::string name = std::string((*it)[1]) + std::string((*it)[2]) + ".mp3";
                ++checked;
                EXPECT_TRUE(listingByName().count(name)) << name << " (" << entry.path().filename() << ")";
            }
        }
    }
    RecordProperty("names_checked", checked);
}

// The battlefields are drawn around the spawn places (windows for kneeling soldiers, roofs and
// ground for standing ones), so the generator's copy of the places must be the game's.
TEST(AssetgenManifest, BattlefieldsUseTheGamesSpawnPlaces) {
    const fs::path game = sourceDir() / "game/battle/SpawnPointTable.cpp";
    if (!fs::exists(game))
        GTEST_SKIP() << "the game's spawn table is not where it was";
    const std::regex point(R"(\{\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)\s*\})");
    // Reads the tables as text, not as compiled code: each brace group of four unsigned integers
    // becomes a string such as "10,20,30,40", in file order. Spacing and line breaks don't matter,
    // but the order of the points does.
    auto points = [&](const fs::path& file) {
        const std::string text = readText(file);
        std::vector<std::string> out;
        for (std::sregex_iterator it(text.begin(), text.end(), point), end; it != end; ++it)
            out.push_back(it->str(1) + "," + it->str(2) + "," + it->str(3) + "," + it->str(4));
        return out;
    };
    const std::vector<std::string> ours = points(sourceDir() / "tools/assetgen/paint/SpawnPoints.h");
    // The count is checked as well as equality, because two files in which the pattern matched
    // nothing would compare equal. 16 times 15 makes 240 points.
    EXPECT_EQ(ours.size(), 16u * 15u);
    EXPECT_EQ(ours, points(game));
}

} // namespace
