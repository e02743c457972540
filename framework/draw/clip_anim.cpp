// Clip-rectangle animations: the drawable area opens from a line, a point or an edge to the
// remembered clip rectangle, or closes from it to nothing, a few pixels every frame.
#include <algorithm>
#include <climits>

#include "framework/draw/kz_draw.h"
#include "framework/system/kz_random.h"
#include "framework/system/kz_system.h"

int clipAnimClosing = 0;
int clipAnimKind = 0;
float clipAnimSpeed = 0.0f;
int clipAnimSpan = 0;
int clipAnimOpened = 0;
int clipAnimClosed = 0;

namespace kzDraw {
namespace {

// Edges, centres and the ends of the centre line are worked in 64 bits and held to the int
// range: a clip rectangle may reach to the int limits, and its edges must not overflow as they
// move.
int Held(long long v) {
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

void Move(int& edge, int by) {
    edge = Held(static_cast<long long>(edge) + by);
}

struct Saved {
    int l, t, r, b, cx, cy, half;
    int LineLeft() const { return Held(static_cast<long long>(cx) - half); }
    int LineRight() const { return Held(static_cast<long long>(cx) + half); }
    int LineTop() const { return Held(static_cast<long long>(cy) - half); }
    int LineBottom() const { return Held(static_cast<long long>(cy) + half); }
};

int Centre(int low, int high) {
    return Held(low + (static_cast<long long>(high) - low) / 2);
}

Saved SavedRect() {
    return {savedClipLeft,
            savedClipTop,
            savedClipRight,
            savedClipBottom,
            Centre(savedClipLeft, savedClipRight),
            Centre(savedClipTop, savedClipBottom),
            clipAnimSpan / 2};
}

// Two edges moving apart towards their saved places; both are put there as soon as either
// reaches or passes its own.
void OpenPair(int& low, int& high, int savedLow, int savedHigh, int d) {
    Move(low, -d);
    Move(high, d);
    if (low <= savedLow || high >= savedHigh) {
        low = savedLow;
        high = savedHigh;
    }
}

bool Opened(const Saved& s) {
    return clipLeft == s.l && clipTop == s.t && clipRight == s.r && clipBottom == s.b;
}

// One frame of an opening; true once the rectangle is whole again.
bool StepOpening(int kind, int d, const Saved& s) {
    switch (kind) {
        case 1:
            Move(clipTop, -d);
            if (clipTop <= s.t) clipTop = s.t;
            break;
        case 2:
            Move(clipBottom, d);
            if (clipBottom >= s.b) clipBottom = s.b;
            break;
        case 3:
            Move(clipLeft, -d);
            if (clipLeft <= s.l) clipLeft = s.l;
            break;
        case 4:
            Move(clipRight, d);
            if (clipRight >= s.r) clipRight = s.r;
            break;
        case 5:
            OpenPair(clipTop, clipBottom, s.t, s.b, d);
            break;
        case 6:
            OpenPair(clipLeft, clipRight, s.l, s.r, d);
            break;
        case 7:
            OpenPair(clipLeft, clipRight, s.l, s.r, d);
            OpenPair(clipTop, clipBottom, s.t, s.b, d);
            break;
        case 8:  // the line grows to a band, then the band to the whole rectangle
            if (clipTop != s.t || clipBottom != s.b)
                OpenPair(clipTop, clipBottom, s.t, s.b, d);
            else
                OpenPair(clipLeft, clipRight, s.l, s.r, d);
            break;
        case 9:
            if (clipLeft != s.l || clipRight != s.r)
                OpenPair(clipLeft, clipRight, s.l, s.r, d);
            else
                OpenPair(clipTop, clipBottom, s.t, s.b, d);
            break;
    }
    return Opened(s);
}

// Two edges moving together until they reach the ends of a centre line; then both are put
// there. True once they are.
bool ClosePairTo(int& low, int& high, int lineLow, int lineHigh, int d) {
    if (low == lineLow || high == lineHigh) return true;
    Move(low, d);
    Move(high, -d);
    if (low >= lineLow || high <= lineHigh) {
        low = lineLow;
        high = lineHigh;
    }
    return false;
}

// One frame of a closing; true once nothing is left. The edges are not put back on finishing.
bool StepClosing(int kind, int d, const Saved& s) {
    switch (kind) {
        case 1:
            Move(clipTop, d);
            return clipTop >= s.b;
        case 2:
            Move(clipBottom, -d);
            return clipBottom <= s.t;
        case 3:
            Move(clipLeft, d);
            return clipLeft >= s.r;
        case 4:
            Move(clipRight, -d);
            return clipRight <= s.l;
        case 5:
            Move(clipTop, d);
            Move(clipBottom, -d);
            return clipTop >= clipBottom;
        case 6:
            Move(clipLeft, d);
            Move(clipRight, -d);
            return clipLeft >= clipRight;
        case 7:
            Move(clipLeft, d);
            Move(clipRight, -d);
            Move(clipTop, d);
            Move(clipBottom, -d);
            if (clipLeft >= clipRight) clipLeft = clipRight = s.cx;
            if (clipTop >= clipBottom) clipTop = clipBottom = s.cy;
            return clipLeft == clipRight && clipTop == clipBottom;
        case 8:  // the rectangle narrows to a band, then the band to nothing
            if (!ClosePairTo(clipLeft, clipRight, s.LineLeft(), s.LineRight(), d))
                return clipTop >= clipBottom;
            Move(clipTop, d);
            Move(clipBottom, -d);
            return clipTop >= clipBottom;
        case 9:
            if (!ClosePairTo(clipTop, clipBottom, s.LineTop(), s.LineBottom(), d))
                return clipLeft >= clipRight;
            Move(clipLeft, d);
            Move(clipRight, -d);
            return clipLeft >= clipRight;
    }
    return false;
}

}  // namespace

int StartClipAnim(int closing, int kind, float speed, int span) {
    if (clipAnimState > 0) return 0;
    // There are nine kinds; another would never move and never end.
    if (kind < 0 || kind > 9) return 0;
    if (clipAnimState == -1) SetClip(savedClipLeft, savedClipTop, savedClipRight, savedClipBottom);
    savedClipLeft = clipLeft;
    savedClipTop = clipTop;
    savedClipRight = clipRight;
    savedClipBottom = clipBottom;
    if (kind == 0) kind = kzRandom::Rand() % 9 + 1;
    clipAnimOpened = 0;
    clipAnimClosed = 0;
    clipAnimClosing = closing;
    clipAnimKind = kind;
    clipAnimSpeed = speed;
    clipAnimSpan = span;
    if (closing) {
        clipAnimState = 2;
        return 1;
    }
    clipAnimState = 1;
    const Saved s = SavedRect();
    switch (kind) {
        case 1:
            clipTop = s.b;
            break;
        case 2:
            clipBottom = s.t;
            break;
        case 3:
            clipLeft = s.r;
            break;
        case 4:
            clipRight = s.l;
            break;
        case 5:
            clipTop = clipBottom = s.cy;
            break;
        case 6:
            clipLeft = clipRight = s.cx;
            break;
        case 7:
            clipLeft = clipRight = s.cx;
            clipTop = clipBottom = s.cy;
            break;
        case 8:
            clipLeft = s.LineLeft();
            clipRight = s.LineRight();
            clipTop = clipBottom = s.cy;
            break;
        case 9:
            clipTop = s.LineTop();
            clipBottom = s.LineBottom();
            clipLeft = clipRight = s.cx;
            break;
    }
    return 1;
}

int StepClipAnim() {
    if (clipAnimState == 0 || clipAnimState == -1) return 0;
    // At least a pixel a frame, and no more than any rectangle is wide: a negative or huge
    // speed would otherwise never end or overflow the edges.
    const float moved = frameSeconds * clipAnimSpeed;
    const int d = moved > 0.0f ? (moved < 65536.0f ? static_cast<int>(moved) : 65535) + 1 : 1;
    const Saved s = SavedRect();
    if (clipAnimState == 1) {
        if (StepOpening(clipAnimKind, d, s)) {
            clipAnimState = 0;
            clipAnimOpened = 1;
        }
    } else if (StepClosing(clipAnimKind, d, s)) {
        clipAnimState = -1;
        clipAnimClosed = 1;
    }
    return 1;
}

void HideClip() {
    savedClipLeft = clipLeft;
    savedClipTop = clipTop;
    savedClipRight = clipRight;
    savedClipBottom = clipBottom;
    clipRight = clipLeft;
    clipBottom = clipTop;
    clipAnimState = -1;
}

}  // namespace kzDraw
