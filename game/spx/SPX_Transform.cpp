#include "game/spx/SPX_Transform.h"

namespace {

constexpr SPX_Transform kRotate[8][4] = {
    {6, 5, 2, 1}, {7, 4, 3, 0}, {4, 7, 0, 3}, {5, 6, 1, 2},
    {1, 2, 5, 6}, {0, 3, 4, 7}, {3, 0, 7, 4}, {2, 1, 6, 5},
};

constexpr SPX_Transform kCompose[8][8] = {
    {0, 1, 2, 3, 4, 5, 6, 7}, {1, 0, 3, 2, 5, 4, 7, 6}, {2, 3, 0, 1, 6, 7, 4, 5}, {3, 2, 1, 0, 7, 6, 5, 4},
    {4, 6, 5, 7, 0, 2, 1, 3}, {5, 7, 4, 6, 1, 3, 0, 2}, {6, 4, 7, 5, 2, 0, 3, 1}, {7, 5, 6, 4, 3, 1, 2, 0},
};

} // namespace

int SPX_GetRotate(SPX_Transform code, int operation, SPX_Transform& out) {
    if (!SPX_IsTransform(code) || operation < 0 || operation > 3)
        return SPX_RESULT_BAD_ARGUMENT;
    out = kRotate[code][operation];
    return SPX_RESULT_OK;
}

int SPX_GetTransform(SPX_Transform a, SPX_Transform b, SPX_Transform& out) {
    if (!SPX_IsTransform(a) || !SPX_IsTransform(b))
        return SPX_RESULT_BAD_ARGUMENT;
    out = kCompose[a][b];
    return SPX_RESULT_OK;
}

eng::AffineTransform SPX_TilePlacement(int code, float x, float y, float w, float h) {
    // Each code is a symmetry of the square that keeps the tile inside its own box at (x, y):
    // w x h for codes 0..3, h x w for the axis-swapping 4..7. Written as the y-down map of
    // tile pixel (u, v) into the frame, {a, b, c, d, tx, ty} meaning (a u + c v + tx,
    // b u + d v + ty); 5 turns a quarter clockwise on screen, 6 anticlockwise.
    eng::AffineTransform down; // identity: unknown codes draw at the origin
    switch (code) {
    case 0:
        down = {1, 0, 0, 1, 0, 0};
        break;
    case 1: // upside down
        down = {1, 0, 0, -1, 0, h};
        break;
    case 2: // left for right
        down = {-1, 0, 0, 1, w, 0};
        break;
    case 3: // half turn
        down = {-1, 0, 0, -1, w, h};
        break;
    case 4: // transpose: (v, u)
        down = {0, 1, 1, 0, 0, 0};
        break;
    case 5: // quarter turn clockwise: (h - v, u)
        down = {0, 1, -1, 0, h, 0};
        break;
    case 6: // quarter turn anticlockwise: (v, w - u)
        down = {0, -1, 1, 0, 0, w};
        break;
    case 7: // the other diagonal: (h - v, w - u)
        down = {0, -1, -1, 0, h, w};
        break;
    default:
        return eng::AffineTransform::scaling(1, -1);
    }
    down.tx += x;
    down.ty += y;
    // Node space is y-up: flip the frame's y after placing the tile in it.
    return eng::AffineTransform::scaling(1, -1) * down;
}
