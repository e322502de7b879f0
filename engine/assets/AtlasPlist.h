// The atlas description: which rectangles of one picture are the named frames.
//
// Format (what the asset generator writes): an Apple XML property list whose root dict holds
//   "frames"   dict: frame name (e.g. "ui_ok.png") -> dict with
//       "frame"           string "{{x,y},{w,h}}": the frame's rectangle in the picture, in
//                         pixels, origin at the picture's top-left corner, y down; for a
//                         rotated frame w and h are the frame's own (unrotated) size
//       "offset"          string "{x,y}": where the trimmed rectangle's centre sits from the
//                         centre of the original picture, in points, y up ("{0,0}" untrimmed)
//       "rotated"         true / false: the frame was stored turned 90 degrees clockwise
//       "sourceColorRect" string "{{x,y},{w,h}}": the trimmed rectangle within the original
//                         picture (read for completeness, not needed to draw)
//       "sourceSize"      string "{w,h}": the original picture's size
//       "textureFileName" string, optional: the frame lies on a picture of its own instead of the
//                         atlas's, named as the metadata's is. An atlas may so span several
//                         pictures (pages), and a page nothing shows is never decoded.
//   "metadata" dict with
//       "format"          integer 2 (1 is accepted too: the same keys without "rotated")
//       "textureFileName" string: the picture, relative to the plist's folder; an absolute
//                         name or one that climbs out with ".." makes the file no atlas, so
//                         that a pack file never points the game outside the pack
//       "size"            string "{W,H}": the picture's size in pixels
// Frames with a malformed or empty rectangle, or one outside the picture, are left out (a frame
// on a page of its own is checked against that page when it is loaded); a file without a
// "frames" dict, or of another format, or with any picture named outside the pack, is not an
// atlas.
#pragma once

#include "engine/base/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct AtlasFrame {
    std::string name;
    Rect rect; // in the picture, pixels, top-left origin
    bool rotated = false;
    Vec2 offset;
    Size sourceSize;
    std::string textureFileName; // empty: on the atlas's own picture
};

struct AtlasDescription {
    int format = 2;
    std::string textureFileName; // empty when the metadata names none
    Size textureSize;            // zero when the metadata gives none
    std::vector<AtlasFrame> frames;
};

// Nothing for a file that is not an atlas, with the reason in *problem when given.
std::optional<AtlasDescription> parseAtlasPlist(std::string_view xml, std::string* problem = nullptr);

// "{x,y}" and "{{x,y},{w,h}}", spaces allowed; nullopt for anything else or non-finite numbers.
std::optional<Vec2> parsePlistPoint(std::string_view text);
std::optional<Rect> parsePlistRect(std::string_view text);

} // namespace eng
