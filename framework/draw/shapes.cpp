// Lines, boxes, polygons, curves and single pixels on the back surface, drawn in software the
// way the system's drawing calls drew them: pens of one pixel leave out a line's end point,
// wider pens are round; nothing here keeps to the clip rectangle, only to the surface.
#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/draw/draw_internal.h"
#include "framework/draw/kz_draw.h"
#include "framework/draw/pixel_format.h"

namespace kzDraw {
namespace {

void Plot(Surface16& s, int64_t x, int64_t y, uint16_t value) {
    if (x < 0 || y < 0 || x >= s.width || y >= s.height) return;
    s.Row(static_cast<int>(y))[x] = value;
}

// A one-pixel line from (x1, y1) towards (x2, y2), the end point left out. Only the steps
// that fall on the surface are walked, so a line from far outside costs no more than its
// visible part.
void ThinLine(Surface16& s, int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint16_t value) {
    const int64_t dx = x2 - x1, dy = y2 - y1;
    const int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    if (adx == 0 && ady == 0) return;
    const bool xMajor = adx >= ady;
    const int64_t steps = xMajor ? adx : ady;
    const int64_t sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    // Steps t = 0 .. steps - 1 where the major coordinate lies on the surface.
    const int64_t majorStart = xMajor ? x1 : y1;
    const int64_t majorStep = xMajor ? sx : sy;
    const int64_t majorSize = xMajor ? s.width : s.height;
    int64_t t0 = 0, t1 = steps - 1;
    if (majorStep > 0) {
        t0 = std::max(t0, -majorStart);
        t1 = std::min(t1, majorSize - 1 - majorStart);
    } else {
        t0 = std::max(t0, majorStart - (majorSize - 1));
        t1 = std::min(t1, majorStart);
    }
    for (int64_t t = t0; t <= t1; ++t) {
        // The minor coordinate, rounded to the nearest pixel (halves away from the start).
        const int64_t minorDelta = xMajor ? ady : adx;
        const int64_t m =
            static_cast<int64_t>((static_cast<__int128>(2) * t * minorDelta + steps) / (2 * steps));
        if (xMajor)
            Plot(s, x1 + sx * t, y1 + sy * m, value);
        else
            Plot(s, x1 + sx * m, y1 + sy * t, value);
    }
}

// A wide pen: every pixel whose centre lies within half the pen width of the segment.
void WideLine(Surface16& s, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int penWidth,
              uint16_t value) {
    const double r = penWidth / 2.0;
    const double r2 = r * r;
    const double dx = static_cast<double>(x2 - x1), dy = static_cast<double>(y2 - y1);
    const double len2 = dx * dx + dy * dy;
    const int64_t rCeil = static_cast<int64_t>(std::ceil(r));
    const int64_t yTop = std::max<int64_t>(0, std::min(y1, y2) - rCeil);
    const int64_t yEnd = std::min<int64_t>(s.height - 1, std::max(y1, y2) + rCeil);
    const int64_t xLo = std::max<int64_t>(0, std::min(x1, x2) - rCeil);
    const int64_t xHi = std::min<int64_t>(s.width - 1, std::max(x1, x2) + rCeil);
    for (int64_t y = yTop; y <= yEnd; ++y) {
        int64_t a = xLo, b = xHi;
        if (dy != 0) {
            // Narrow the row to the band around the line before testing pixel by pixel.
            const double xc = static_cast<double>(x1) + (static_cast<double>(y - y1)) * dx / dy;
            const double half = r * std::sqrt(len2) / std::fabs(dy) + 1;
            a = std::max<int64_t>(a, static_cast<int64_t>(std::floor(std::max(xc - half, -1e18))));
            b = std::min<int64_t>(b, static_cast<int64_t>(std::ceil(std::min(xc + half, 1e18))));
        }
        uint16_t* row = s.Row(static_cast<int>(y));
        for (int64_t x = a; x <= b; ++x) {
            const double px = static_cast<double>(x - x1), py = static_cast<double>(y - y1);
            double t = len2 > 0 ? (px * dx + py * dy) / len2 : 0;
            t = std::clamp(t, 0.0, 1.0);
            const double ex = px - t * dx, ey = py - t * dy;
            if (ex * ex + ey * ey <= r2) row[x] = value;
        }
    }
}

void PenLine(Surface16& s, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int penWidth,
             uint16_t value) {
    if (penWidth <= 1)
        ThinLine(s, x1, y1, x2, y2, value);
    else
        WideLine(s, x1, y1, x2, y2, penWidth, value);
}

// The hatch of diagonal crosses, eight pixels a repeat from the surface's corner.
bool OnDiagCross(int x, int y) {
    return (x & 7) == (y & 7) || (x & 7) == 7 - (y & 7);
}

}  // namespace

void Line(int x1, int y1, int x2, int y2, uint32_t color, int penWidth) {
    Surface16* s = BackSurface();
    if (!s) return;
    PenLine(*s, x1, y1, x2, y2, penWidth, internal::FromColorRef(color));
}

void Box(int left, int top, int right, int bottom, uint32_t fillColor, uint32_t penColor,
         int penWidth) {
    Surface16* s = BackSurface();
    if (!s || right <= left || bottom <= top) return;
    const uint16_t fill = internal::FromColorRef(fillColor);
    for (int y = std::max(top, 0); y < std::min(bottom, s->height); ++y) {
        uint16_t* row = s->Row(y);
        for (int x = std::max(left, 0); x < std::min(right, s->width); ++x) row[x] = fill;
    }
    // The outline runs through the outermost pixels of the box.
    const uint16_t pen = internal::FromColorRef(penColor);
    const int64_t r = right - 1, b = bottom - 1;
    if (penWidth <= 1 && (r == left || b == top)) {
        PenLine(*s, left, top, r + 1, b + 1, 1, pen);
        return;
    }
    PenLine(*s, left, top, r, top, penWidth, pen);
    PenLine(*s, r, top, r, b, penWidth, pen);
    PenLine(*s, r, b, left, b, penWidth, pen);
    PenLine(*s, left, b, left, top, penWidth, pen);
}

void Polygon(const Point* points, int count, uint32_t color, uint32_t backColor, int penWidth,
             int style) {
    Surface16* s = BackSurface();
    if (!s || !points || count < 2) return;
    const uint16_t pen = internal::FromColorRef(color);
    if (style != 0) {
        // Filled with the hatch, alternate rule, at pixel centres; the gaps take the back
        // colour unless the background is transparent.
        const uint16_t back = internal::FromColorRef(backColor);
        int64_t top = points[0].y, bottom = points[0].y;
        for (int i = 1; i < count; ++i) {
            top = std::min<int64_t>(top, points[i].y);
            bottom = std::max<int64_t>(bottom, points[i].y);
        }
        top = std::max<int64_t>(top, 0);
        bottom = std::min<int64_t>(bottom, s->height - 1);
        std::vector<double> crossings;
        for (int64_t y = top; y <= bottom; ++y) {
            crossings.clear();
            for (int i = 0; i < count; ++i) {
                const Point& p = points[i];
                const Point& q = points[(i + 1) % count];
                if ((p.y <= y && q.y > y) || (q.y <= y && p.y > y)) {
                    const double t =
                        static_cast<double>(y - p.y) / static_cast<double>(int64_t{q.y} - p.y);
                    crossings.push_back(p.x + t * static_cast<double>(int64_t{q.x} - p.x));
                }
            }
            std::sort(crossings.begin(), crossings.end());
            uint16_t* row = s->Row(static_cast<int>(y));
            for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
                const int64_t a =
                    std::max<int64_t>(0, static_cast<int64_t>(std::ceil(crossings[k])));
                const int64_t b =
                    std::min<int64_t>(s->width, static_cast<int64_t>(std::ceil(crossings[k + 1])));
                for (int64_t x = a; x < b; ++x) {
                    if (OnDiagCross(static_cast<int>(x), static_cast<int>(y)))
                        row[x] = pen;
                    else if (style != 2)
                        row[x] = back;
                }
            }
        }
    }
    for (int i = 0; i < count; ++i) {
        const Point& p = points[i];
        const Point& q = points[(i + 1) % count];
        PenLine(*s, p.x, p.y, q.x, q.y, penWidth, pen);
    }
}

void Bezier(const Point* points, int count, uint32_t color, int penWidth) {
    Surface16* s = BackSurface();
    if (!s || !points || count < 4) return;
    const uint16_t pen = internal::FromColorRef(color);
    for (int i = 0; i + 3 < count; i += 3) {
        const double px[4] = {double(points[i].x), double(points[i + 1].x), double(points[i + 2].x),
                              double(points[i + 3].x)};
        const double py[4] = {double(points[i].y), double(points[i + 1].y), double(points[i + 2].y),
                              double(points[i + 3].y)};
        // Enough pieces that each is a few pixels long.
        double hull = 0;
        for (int k = 0; k < 3; ++k) hull += std::hypot(px[k + 1] - px[k], py[k + 1] - py[k]);
        const int pieces = static_cast<int>(std::clamp(hull / 4, 1.0, 1024.0));
        int64_t lastX = points[i].x, lastY = points[i].y;
        for (int k = 1; k <= pieces; ++k) {
            const double t = static_cast<double>(k) / pieces, u = 1 - t;
            const double x = u * u * u * px[0] + 3 * u * u * t * px[1] + 3 * u * t * t * px[2] +
                             t * t * t * px[3];
            const double y = u * u * u * py[0] + 3 * u * u * t * py[1] + 3 * u * t * t * py[2] +
                             t * t * t * py[3];
            const int64_t nx = std::llround(x), ny = std::llround(y);
            PenLine(*s, lastX, lastY, nx, ny, penWidth, pen);
            lastX = nx;
            lastY = ny;
        }
        if (penWidth <= 1) Plot(*s, lastX, lastY, pen);
    }
}

void Pixel(int x, int y, uint32_t color) {
    if (Surface16* s = BackSurface()) Plot(*s, x, y, internal::FromColorRef(color));
}

void ReadPixel(int x, int y, int* r, int* g, int* b) {
    const Surface16* s = BackSurface();
    // Off the surface the colour reads as "invalid": all bits set.
    uint32_t color = 0xFFFFFFFFu;
    if (s && x >= 0 && y >= 0 && x < s->width && y < s->height) {
        const int p = s->Row(y)[x];
        auto widen = [](int value, int max) {
            int bits = 0;
            while ((max >> bits) != 0) ++bits;
            return bits == 0 ? 0 : (value << (8 - bits)) & 0xFF;
        };
        color = Rgb(widen((p >> redShift) & redMax, redMax),
                    widen((p >> greenShift) & greenMax, greenMax),
                    widen((p >> blueShift) & blueMax, blueMax));
    }
    if (r) *r = static_cast<int>(color & 0xFF);
    if (g) *g = static_cast<int>((color >> 8) & 0xFF);
    if (b) *b = static_cast<int>((color >> 16) & 0xFF);
}

void Invert(int left, int top, int right, int bottom) {
    Surface16* s = BackSurface();
    if (!s) return;
    const uint16_t all = static_cast<uint16_t>(rgbMask);
    for (int y = std::max(top, 0); y < std::min(bottom, s->height); ++y) {
        uint16_t* row = s->Row(y);
        for (int x = std::max(left, 0); x < std::min(right, s->width); ++x) row[x] ^= all;
    }
}

}  // namespace kzDraw
