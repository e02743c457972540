// Tunnel mapping: a table built once gives every pixel of an area the texture coordinate it
// shows (the angle round a centre, and a depth falling off with the distance from it); each
// frame the area is filled through the table with the coordinates turned and moved on.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "framework/effects/kz_effects.h"
#include "framework/effects/locked_effect.h"

std::array<TunnelEntry, kTunnelCapacity> tunnelTable{};
int tunnelTextureWidth = 0, tunnelTextureHeight = 0;
int tunnelWidth = 0, tunnelHeight = 0;

namespace kzDraw {
namespace {

constexpr double kPi = 3.141592653589793;

// A coordinate reduced into 0 .. size - 1; where the formulas give no number (at the centre, or
// where a depth divisor is 0) it is 0.
int Wrap(double value, int size) {
    if (!std::isfinite(value) || std::fabs(value) > 1e15) return 0;
    const auto whole = static_cast<long long>(value);  // truncated toward zero
    const long long r = whole % size;
    return static_cast<int>(r < 0 ? r + size : r);
}

double Distance(int metric, double dx, double dy, double cx) {
    const double ax = std::fabs(dx), ay = std::fabs(dy);
    switch (metric) {
        case 0:
            return std::sqrt(ax * ax + ay * ay);
        case 1:
            return std::max(ax, ay);
        case 2:
            return (ax + ay) / 2;
        case 3:
            return std::min(ax, ay);
        case 4:
            return ax;
        case 5:
            return ay;
        case 6:
            return cx;
    }
    return 0.0;
}

double Depth(int depthMode, double base, double dx, double dy) {
    const double ax = std::fabs(dx), ay = std::fabs(dy);
    double k = 0.0;
    switch (depthMode) {
        case 0:
            k = base / 32;
            break;
        case 1:
            k = base / ((ay + 1) / 10);
            break;
        case 2:
            k = base / ((ax + 1) / 10);
            break;
        case 3:
            k = base / std::max(ax, ay);
            break;
        case 4:
            k = base / ((ax + ay) / 2);
            break;
        case 5:
            k = base / std::min(ax, ay);
            break;
    }
    return k < 0 ? -k : k;
}

}  // namespace

void BuildTunnel(int textureWidth, int textureHeight, int width, int height, int centreX,
                 int centreY, int fov, int centreMotion, int metric, int depthMode) {
    // The table holds 640 x 480 entries; coordinates are 16 bits.
    if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > kTunnelCapacity ||
        textureWidth <= 0 || textureHeight <= 0 || textureWidth > 65536 || textureHeight > 65536)
        return;
    tunnelTextureWidth = textureWidth;
    tunnelTextureHeight = textureHeight;
    tunnelWidth = width;
    tunnelHeight = height;
    // The centre may lie anywhere in the int range and moves a pixel a row: it and the offsets
    // from it are worked in 64 bits.
    long long cx = centreX == -1 ? width / 2 : centreX;
    long long cy = centreY == -1 ? height / 2 : centreY;
    const int view = fov == -1 ? 8 : std::max(fov, 2);
    if (centreMotion == 1) cy = height;
    if (centreMotion == 3) cx = width;
    if (centreMotion == 4) cx = 0;
    const double base = textureHeight / (2 * std::tan(kPi / view / 2));
    for (int i = 0; i < height; ++i) {
        switch (centreMotion) {
            case 1:
                --cy;
                break;
            case 2:
                cx = width;
                break;
            case 3:
                cx = std::max(cx - 1, 0LL);
                break;
            case 4:
                cx = std::min(cx + 1, static_cast<long long>(width));
                break;
        }
        for (int j = 0; j < width; ++j) {
            if (centreMotion == 2) --cx;
            const auto dx = static_cast<double>(j - cx), dy = static_cast<double>(i - cy);
            const double dist = Distance(metric, dx, dy, static_cast<double>(cx));
            const double k = Depth(depthMode, base, dx, dy);
            const double u = std::atan2(dy, dx) * textureWidth / (2 * kPi);
            const auto fx = static_cast<double>(cx), fy = static_cast<double>(cy);
            const double depth = std::sqrt(fx * fx + fy * fy);
            const double v = (depth - dist) * k / dist;
            TunnelEntry& e = tunnelTable[static_cast<size_t>(i) * width + j];
            e.u = static_cast<uint16_t>(Wrap(u, textureWidth));
            e.v = static_cast<uint16_t>(Wrap(v, textureHeight));
        }
    }
}

int DrawTunnel(int x, int y, int uOffset, int vOffset, ImageHandle image) {
    const Surface16* texture = ObjectSurface(image);
    Surface16* back = BackSurface();
    if (!effects::Lock(texture) || !effects::Lock(back)) return 0;
    const int tw = tunnelTextureWidth, th = tunnelTextureHeight;
    if (tw <= 0 || th <= 0) return 1;  // no table built
    const int du = Wrap(uOffset, tw), dv = Wrap(vOffset, th);
    for (int i = 0; i < tunnelHeight; ++i) {
        // The area is written in full where it lies on the frame; the texture is read only
        // where it has pixels.
        const long long py = static_cast<long long>(y) + i;
        if (py < 0 || py >= back->height) continue;
        uint16_t* out = back->Row(static_cast<int>(py));
        const TunnelEntry* row = &tunnelTable[static_cast<size_t>(i) * tunnelWidth];
        for (int j = 0; j < tunnelWidth; ++j) {
            const long long px = static_cast<long long>(x) + j;
            if (px < 0 || px >= back->width) continue;
            int su = row[j].u + du, sv = row[j].v + dv;
            if (su >= tw) su -= tw;
            if (sv >= th) sv -= th;
            if (su < texture->width && sv < texture->height) out[px] = texture->Row(sv)[su];
        }
    }
    return 1;
}

}  // namespace kzDraw
