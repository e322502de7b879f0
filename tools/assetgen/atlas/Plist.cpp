/*
 * Writes the frame list of an atlas as property list XML, with the frames of all its pages in one
 * dictionary keyed by frame name. The metadata at the end describes the first page alone, and
 * frames of later pages name their own texture instead. The page list must therefore hold at least
 * one page, and frame names should be unique across pages.
 */
#include "tools/assetgen/atlas/Plist.h"

#include <sstream>

namespace ag {
namespace {

// Builds a new string in one pass, so the ampersands it adds are not escaped again. Quotes pass
// through unchanged, which is fine for element text but would not do for attribute values.
std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

std::string writePlist(const std::vector<NamedPage>& pages) {
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        << "<plist version=\"1.0\">\n<dict>\n"
        << "    <key>frames</key>\n    <dict>\n";
    for (const NamedPage& named : pages)
        for (const PackedFrame& f : named.page->frames) {
            // A 10 x 20 frame at 2,2 is written as {{2,2},{10,20}}. Pictures are packed whole and
            // upright, hence the zero offset, no rotation and a source size equal to the frame's.
            xml << "        <key>" << escape(f.name) << "</key>\n        <dict>\n"
                << "            <key>frame</key>\n            <string>{{" << f.x << ',' << f.y << "},{"
                << f.width << ',' << f.height << "}}</string>\n"
                << "            <key>offset</key>\n            <string>{0,0}</string>\n"
                << "            <key>rotated</key>\n            <false/>\n"
                << "            <key>sourceColorRect</key>\n            <string>{{0,0},{" << f.width << ','
                << f.height << "}}</string>\n"
                << "            <key>sourceSize</key>\n            <string>{" << f.width << ',' << f.height
                << "}</string>\n";
            // The first page is recognised by its address, so the loop variable has to stay a
            // reference; a copy would never match.
            if (&named != &pages.front())
                xml << "            <key>textureFileName</key>\n            <string>"
                    << escape(named.textureFileName) << "</string>\n";
            xml << "        </dict>\n";
        }
    xml << "    </dict>\n"
        << "    <key>metadata</key>\n    <dict>\n"
        << "        <key>format</key>\n        <integer>2</integer>\n"
        << "        <key>size</key>\n        <string>{" << pages.front().page->width << ','
        << pages.front().page->height << "}</string>\n"
        << "        <key>textureFileName</key>\n        <string>" << escape(pages.front().textureFileName)
        << "</string>\n"
        << "    </dict>\n</dict>\n</plist>\n";
    return xml.str();
}

} // namespace ag
