// Orientation codes of tiles and sprites: the eight symmetries of the square, y down. Bit 1
// mirrors vertically, bit 2 mirrors horizontally, bit 4 then swaps the axes, so 5 is a quarter
// turn clockwise and 6 anticlockwise; codes outside 0..7 are refused by every lookup.
#pragma once

#include "engine/base/Geometry.h"

using SPX_Transform = int;

enum : SPX_Transform {
    SPX_TRANS_NONE = 0,
    SPX_TRANS_MIRROR_V = 1,
    SPX_TRANS_MIRROR_H = 2,
    SPX_TRANS_ROT180 = 3,
    SPX_TRANS_SWAP = 4,        // transpose
    SPX_TRANS_ROT90 = 5,       // quarter turn clockwise
    SPX_TRANS_ROT270 = 6,      // quarter turn anticlockwise
    SPX_TRANS_SWAP_ROT180 = 7, // the other diagonal
};

// Operations of SPX_GetRotate.
enum : int {
    SPX_ROTATE_ANTICLOCKWISE = 0,
    SPX_ROTATE_CLOCKWISE = 1,
    SPX_MIRROR_HORIZONTAL = 2,
    SPX_MIRROR_VERTICAL = 3,
};

inline constexpr int SPX_RESULT_OK = 0;
inline constexpr int SPX_RESULT_BAD_ARGUMENT = 4;

constexpr bool SPX_IsTransform(int code) {
    return code >= 0 && code <= 7;
}

// The code after applying `operation` to `code`; returns 4 and leaves `out` alone when
// either is out of range, else 0.
int SPX_GetRotate(SPX_Transform code, int operation, SPX_Transform& out);
// The code of `a` combined with `b`; returns 4 and leaves `out` alone when either code is
// out of range, else 0.
int SPX_GetTransform(SPX_Transform a, SPX_Transform b, SPX_Transform& out);

// Where a w x h tile drawn at (x, y) of a frame's y-down space lands in the sprite's y-up node
// space: the returned transform maps a tile pixel (u, v), v counted down from the tile's top,
// to node coordinates. The tile stays inside its box with top-left corner (x, y): w x h, or
// h x w for codes 4..7. Codes outside 0..7 place the tile with the identity, at the origin.
eng::AffineTransform SPX_TilePlacement(int code, float x, float y, float w, float h);
