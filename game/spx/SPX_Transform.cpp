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
    // The linear part and translation of each code in y-up space (Yn is the y-down offset
    // negated); the trailing (1, -1) scale turns the tile's own y-down pixels upright.
    const float X = x;
    const float Yn = -y;
    eng::AffineTransform m; // identity: unknown codes draw at the origin
    switch (code) {
    case 0:
        m = {1, 0, 0, 1, X, Yn};
        break;
    case 1:
        m = {1, 0, 0, -1, X, Yn + h};
        break;
    case 2:
        m = {-1, 0, 0, 1, X + w, Yn};
        break;
    case 3:
        m = {-1, 0, 0, -1, X + w, Yn + h};
        break;
    case 4:
        m = {0, 1, 1, 0, X, Yn};
        break;
    case 5:
        m = {0, 1, -1, 0, X + h, Yn};
        break;
    case 6:
        m = {0, -1, 1, 0, X, Yn + w};
        break;
    case 7:
        m = {0, -1, -1, 0, X + h, Yn + w};
        break;
    default:
        break;
    }
    return m * eng::AffineTransform::scaling(1, -1);
}
