/*
 * Works out where each picture goes on an atlas page, then draws the pictures there. packFrames
 * runs packOnto once per candidate width, and each run feeds the padded sizes, tallest first, to a
 * fresh Skyline. Results are stored at the index of their input, because composePage matches
 * frames to pictures by index alone. Coordinates start at the top left with y growing downwards,
 * so the "lowest" place is the one with the smallest y.
 */
#include "tools/assetgen/atlas/Packer.h"

#include <algorithm>
#include <climits>
#include <numeric>

namespace ag {
namespace {

// One level stretch of the boundary between used and free space: for width columns from x,
// everything from y onwards is free. The segments run left to right without gaps and together span
// the page width.
struct Segment {
    int x, y, width;
};

class Skyline {
public:
    Skyline(int width, int height) : width_(width), height_(height), segments_{{0, 0, width}} {}

    // Finds the lowest place for a w x h rectangle; false when none.
    bool insert(int w, int h, int& outX, int& outY) {
        int bestTop = INT_MAX, bestX = 0, bestY = 0;
        size_t bestIndex = 0;
        bool found = false;
        for (size_t i = 0; i < segments_.size(); ++i) {
            int y = 0;
            if (!fits(i, w, h, y))
                continue;
            // Candidates are compared by the edge where the rectangle would end, not where it
            // starts. With segments (x 0, y 10, width 40) and (x 40, y 0, width 60), a 30 x 10
            // rectangle would end at 20 or at 10, so it goes to x 40, y 0.
            const int top = y + h;
            if (top < bestTop || (top == bestTop && segments_[i].x < bestX)) {
                bestTop = top;
                bestX = segments_[i].x;
                bestY = y;
                bestIndex = i;
                found = true;
            }
        }
        if (!found)
            return false;
        add(bestIndex, bestX, bestY + h, w);
        outX = bestX;
        outY = bestY;
        return true;
    }

private:
    // Tests a rectangle whose left side is at the start of the given segment. It may span several
    // segments and must clear the largest y among them, which becomes its own y. The output y
    // means something only when the result is true.
    bool fits(size_t index, int w, int h, int& y) const {
        const int x = segments_[index].x;
        if (x + w > width_)
            return false;
        int remaining = w;
        y = 0;
        for (size_t i = index; remaining > 0; ++i) {
            if (i >= segments_.size())
                return false;
            y = std::max(y, segments_[i].y);
            if (y + h > height_)
                return false;
            remaining -= segments_[i].width;
        }
        return true;
    }

    // Puts the new level in front of the segments it covers, then trims those. Adding width 50 at
    // x 0 over widths 40 and 60 erases the first, since its width drops to -10, and cuts the
    // second to x 50, width 50. After an erase the index stays put, because the next segment has
    // moved into that slot.
    void add(size_t index, int x, int y, int w) {
        segments_.insert(segments_.begin() + static_cast<long>(index), Segment{x, y, w});
        for (size_t i = index + 1; i < segments_.size();) {
            Segment& s = segments_[i];
            const int shrink = x + w - s.x;
            if (shrink <= 0)
                break;
            s.x += shrink;
            s.width -= shrink;
            if (s.width <= 0)
                segments_.erase(segments_.begin() + static_cast<long>(i));
            else
                break;
        }
        // Joins neighbours of equal height, so a flat stretch is one segment and one candidate
        // position. The index advances only when nothing was joined, as the widened segment may
        // match the next one too.
        for (size_t i = 0; i + 1 < segments_.size();) {
            if (segments_[i].y == segments_[i + 1].y) {
                segments_[i].width += segments_[i + 1].width;
                segments_.erase(segments_.begin() + static_cast<long>(i) + 1);
            } else {
                ++i;
            }
        }
    }

    int width_, height_;
    std::vector<Segment> segments_;
};

std::optional<PackedPage> packOnto(int pageW, int pageH,
                                   const std::vector<std::pair<std::string, std::pair<int, int>>>& sizes) {
    // Indices are sorted instead of the sizes, so every frame can be written back to its caller's
    // position.
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Tallest first, then widest, then by name: a stable, deterministic order.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const auto& [wa, ha] = sizes[a].second;
        const auto& [wb, hb] = sizes[b].second;
        if (ha != hb)
            return ha > hb;
        if (wa != wb)
            return wa > wb;
        return sizes[a].first < sizes[b].first;
    });
    Skyline skyline(pageW, pageH);
    PackedPage page{pageW, pageH, std::vector<PackedFrame>(sizes.size())};
    for (size_t index : order) {
        const auto& [w, h] = sizes[index].second;
        int x = 0, y = 0;
        // Padding is reserved on both sides: a 10 x 10 picture takes 14 x 14 and starts 2 pixels
        // in. One picture without a place fails the whole page.
        if (!skyline.insert(w + 2 * kFramePadding, h + 2 * kFramePadding, x, y))
            return std::nullopt;
        page.frames[index] = {sizes[index].first, x + kFramePadding, y + kFramePadding, w, h};
    }
    return page;
}

// The page cut down to the frames it holds and their padding.
PackedPage cropped(PackedPage page) {
    // Left and top padding is already part of the frame positions, so only the right and bottom
    // need it added. With no frames the page becomes 1 x 1 instead of empty.
    int right = 0, bottom = 0;
    for (const PackedFrame& f : page.frames) {
        right = std::max(right, f.x + f.width + kFramePadding);
        bottom = std::max(bottom, f.y + f.height + kFramePadding);
    }
    page.width = std::max(right, 1);
    page.height = std::max(bottom, 1);
    return page;
}

} // namespace

std::optional<PackedPage> packFrames(const std::vector<std::pair<std::string, std::pair<int, int>>>& sizes) {
    // Every page width in steps of 32 is tried, each as tall as allowed, and the page of least
    // area once cropped is kept (the narrower on a tie): a texture holds only what it shows.
    std::optional<PackedPage> best;
    for (int width = kPageStep; width <= kMaxPageSize; width += kPageStep) {
        // A width too narrow for the pictures is just skipped, so the result is empty only when no
        // width works.
        auto page = packOnto(width, kMaxPageSize, sizes);
        if (!page)
            continue;
        PackedPage candidate = cropped(std::move(*page));
        const long area = static_cast<long>(candidate.width) * candidate.height;
        if (!best || area < static_cast<long>(best->width) * best->height)
            best = std::move(candidate);
    }
    return best;
}

// Each picture must have the size recorded in the frame at the same index, since the ring below
// reads its edge pixels by the frame's width and height.
Image composePage(const PackedPage& page, const std::vector<const Image*>& pictures) {
    Image out(page.width, page.height);
    for (size_t i = 0; i < page.frames.size(); ++i) {
        const PackedFrame& f = page.frames[i];
        const Image& src = *pictures[i];
        out.blit(src, f.x, f.y);
        // The edge ring: one pixel of each side repeated outwards.
        for (int y = -1; y <= f.height; ++y) {
            for (int x = -1; x <= f.width; ++x) {
                if (x >= 0 && x < f.width && y >= 0 && y < f.height)
                    continue;
                // Clamping picks the nearest edge pixel: x -1 reads column 0 and x equal to the
                // width reads the last column, so corners repeat the corner pixel. The ring stays
                // on the page because kFramePadding leaves more than the one pixel it needs.
                const int sx = std::clamp(x, 0, f.width - 1);
                const int sy = std::clamp(y, 0, f.height - 1);
                const uint8_t* from = src.pixel(sx, sy);
                std::copy(from, from + 4, out.pixel(f.x + x, f.y + y));
            }
        }
    }
    return out;
}

} // namespace ag
