#include "tools/assetgen/atlas/Plist.h"

#include <sstream>

namespace ag {
namespace {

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

std::string writePlist(const PackedPage& page, const std::string& textureFileName) {
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        << "<plist version=\"1.0\">\n<dict>\n"
        << "    <key>frames</key>\n    <dict>\n";
    for (const PackedFrame& f : page.frames) {
        xml << "        <key>" << escape(f.name) << "</key>\n        <dict>\n"
            << "            <key>frame</key>\n            <string>{{" << f.x << ',' << f.y << "},{" << f.width
            << ',' << f.height << "}}</string>\n"
            << "            <key>offset</key>\n            <string>{0,0}</string>\n"
            << "            <key>rotated</key>\n            <false/>\n"
            << "            <key>sourceColorRect</key>\n            <string>{{0,0},{" << f.width << ','
            << f.height << "}}</string>\n"
            << "            <key>sourceSize</key>\n            <string>{" << f.width << ',' << f.height
            << "}</string>\n"
            << "        </dict>\n";
    }
    xml << "    </dict>\n"
        << "    <key>metadata</key>\n    <dict>\n"
        << "        <key>format</key>\n        <integer>2</integer>\n"
        << "        <key>size</key>\n        <string>{" << page.width << ',' << page.height << "}</string>\n"
        << "        <key>textureFileName</key>\n        <string>" << escape(textureFileName) << "</string>\n"
        << "    </dict>\n</dict>\n</plist>\n";
    return xml.str();
}

} // namespace ag
