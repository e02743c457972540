// Every drawing operation and effect called with arguments no careful caller would pass: sizes
// of 0 and below, positions and rectangles at the ends of the int range, NaN and infinite
// factors, pictures never loaded, already released, of one pixel or refused at their creation,
// clip rectangles reaching past the surface or holding the int limits, wipe and overlay state
// no scene sets; on a 5-6-5 and a 5-5-5 screen, a screen of one pixel, and a screen that has
// just refused a new size. Whatever comes in, an operation must stay on its surfaces (guard
// bands round the back surface, the internal objects and the pictures stay as they were), keep
// its phases finite, leave the sanitizers silent and come back: a watchdog ends the run, naming
// the call, if one takes over 2 s.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "framework/effects/kz_effects.h"
#include "framework/system/kz_system.h"
#include "tests/framework/effects/guard_band.h"
#include "tests/support/framework_fixture.h"

namespace {

using effects_test::AddGuardBand;
using effects_test::GuardDamage;

constexpr int kWidth = 64, kHeight = 48;
constexpr int kPictureW = 12, kPictureH = 9;
constexpr uint16_t kBackCanary = 0xA5A5;
constexpr uint16_t kPictureCanary = 0x5A5A;
constexpr float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

struct Rect {
    int l, t, r, b;
};
struct Place {
    int x, y;
};
// OnePixel: a 1x1 object; Refused: the handle a refused CreateObject gives (0, the screen-sized
// internal object); RefusedSlot: the slot that refusal claimed, which holds no surface.
enum class Picture {
    Loaded,
    NeverLoaded,
    Released,
    OutOfRange,
    Lost,
    OnePixel,
    Refused,
    RefusedSlot
};
// The scalar arguments: n and m stand for whichever ints the operation takes (levels, sizes,
// steps, modes, kinds, amplitudes), f for its floats.
struct Scalars {
    int n, m;
    float f;
    Picture picture;
};
struct Case {
    Rect clip;
    Place at;
    Rect src;
    Scalars s;
    ImageHandle image;
};

const Rect kClips[] = {
    {0, 0, kWidth, kHeight},                    // the screen
    {-100, -100, kWidth + 100, kHeight + 100},  // past the surface on every side
    {0, 0, kWidth, INT_MAX},                    // a band reaching to the int limit
    {INT_MIN, INT_MIN, INT_MAX, INT_MAX},       // everything
    {10, 10, 10, 10},                           // empty
    {0, 53, kWidth, INT_MIN},                   // inverted to the int limit
    {0, INT_MAX - 3, kWidth, kHeight},          // starting near the int limit
    {50, 40, 5, 5},                             // inverted
};
const Place kPlaces[] = {
    {0, 0},
    {20, 15},
    {-5, -3},
    {INT_MIN, INT_MIN},
    {INT_MAX, INT_MAX},
    {INT_MIN, INT_MAX},
    {INT_MAX - 3, 10},
    {60, 45},
};
const Rect kSources[] = {
    {0, 0, kPictureW, kPictureH},                  // the picture
    {3, 2, 3, 7},                                  // no width
    {9, 7, 2, 1},                                  // negative
    {-7, -5, kPictureW + 7, kPictureH + 5},        // past the picture
    {INT_MIN, INT_MIN, INT_MAX, INT_MAX},          // the whole int range
    {INT_MAX - 2, INT_MAX - 2, INT_MAX, INT_MAX},  // at the far end
    {0, 0, 8, 100000000},                          // a hundred million rows
    {INT_MIN, 0, INT_MIN + 5, kPictureH},          // at the near end
};
const Scalars kScalars[] = {
    {1, 1, 0.5f, Picture::Loaded},
    {0, 0, 0.0f, Picture::Loaded},
    {-1, -1, -1.0f, Picture::Loaded},
    {INT_MIN, 1, kInf, Picture::Loaded},
    {INT_MAX, INT_MIN, -kInf, Picture::Loaded},
    {3, INT_MAX, kNaN, Picture::Loaded},
    {46, 2, 1e30f, Picture::NeverLoaded},
    {45, -7, 2.5f, Picture::Released},
    {7, 3, -1e30f, Picture::OutOfRange},
    {5, 4, 0.25f, Picture::Lost},
    {2, 1, 1.5f, Picture::OnePixel},
    {INT_MAX, -3, kNaN, Picture::Refused},
    {-9, INT_MIN, kInf, Picture::RefusedSlot},
};

// Clamps a 64-bit sum into an int, so that the test's own arithmetic cannot overflow.
int Sat(long long v) {
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}
int Width(const Rect& r) {
    return Sat(static_cast<long long>(r.r) - r.l);
}
int Height(const Rect& r) {
    return Sat(static_cast<long long>(r.b) - r.t);
}

// Restores the clip rectangle and ends any clip animation between calls.
void ResetClip(const Rect& clip) {
    clipAnimState = 0;
    kzDraw::SetClip(clip.l, clip.t, clip.r, clip.b);
}

void ClipAnimations(const Case& c) {
    using namespace kzDraw;
    for (int closing = 0; closing < 2; ++closing)
        for (int kind : {c.s.n, 1, 2, 3, 4, 5, 6, 7, 8, 9}) {
            ResetClip(c.clip);
            StartClipAnim(closing, kind, c.s.f, c.s.m);
            for (int k = 0; k < 3; ++k) StepClipAnim();
        }
    ResetClip(c.clip);
    HideClip();
    StartClipAnim(0, 7, c.s.f, c.s.m);
    StepClipAnim();
}

void Tunnels(const Case& c) {
    const int tw = c.src.r, th = c.src.b, w = Width(c.src), h = Height(c.src);
    for (int motion = 0; motion <= 4; ++motion)
        for (int metric = 0; metric <= 6; ++metric)
            kzDraw::BuildTunnel(tw, th, w, h, c.at.x, c.at.y, c.s.n, motion, metric, metric % 6);
    kzDraw::BuildTunnel(tw, th, w, h, c.at.x, c.at.y, c.s.n, c.s.m, c.s.n, c.s.m);
    kzDraw::DrawTunnel(c.at.x, c.at.y, c.s.n, c.s.m, c.image);
}

struct Op {
    const char* name;
    void (*call)(const Case&);
};

// Stretches through the scratch object as well, as a driver without stretching does.
template <class F>
void BothStretchPaths(F stretch) {
    stretch();
    canStretch = 0;
    stretch();
    canStretch = 1;
}

// The corners of the case's rectangles as a shape's points.
struct Shape {
    kzDraw::Point p[7];
    explicit Shape(const Case& c)
        : p{{c.at.x, c.at.y},   {c.src.l, c.src.t},   {c.src.r, c.src.t},  {c.src.r, c.src.b},
            {c.src.l, c.src.b}, {c.clip.l, c.clip.b}, {c.clip.r, c.clip.t}} {}
    // A count from the case, never more points than there are.
    static int Count(int n) { return std::min(n, 7); }
};

void Shapes(const Case& c) {
    using namespace kzDraw;
    const Shape s(c);
    const uint32_t colour = static_cast<uint32_t>(c.s.n), back = static_cast<uint32_t>(c.s.m);
    for (int style : {0, 1, 2, c.s.n}) {
        Polygon(s.p, Shape::Count(c.s.n), colour, back, c.s.m, style);
        Polygon(s.p, 7, colour, back, 1, style);
        Polygon(s.p, 3, colour, back, 5, style);
    }
    Bezier(s.p, Shape::Count(c.s.n), colour, c.s.m);
    Bezier(s.p, 7, colour, 1);
    Bezier(s.p, 4, colour, 4);
}

// A wipe from the wipe globals, as a scene change or a careless caller leaves them: the length
// and the step from the case's place and from its scalars, every type and the case's own, in
// either direction and in the case's own. Two frames each.
void Wipes(const Case& c) {
    const int pairs[2][2] = {{c.at.x, c.at.y}, {c.s.m, c.s.n}};
    for (const auto& pair : pairs)
        for (int type : {c.s.n, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})
            for (int direction : {-1, 1, c.src.l}) {
                wipeType = type;
                wipeLength = pair[0];
                wipeStep = pair[1];
                wipeDirection = direction;
                wipeTileImage = c.image;
                kzDraw::Present();
                kzDraw::Present();
            }
    wipeType = wipeLength = wipeStep = wipeDirection = 0;
}

// The overlay from the overlay globals: the page offset, the tile drift and the page height
// from the case, under the case's clip, with every scroll key and the case's own.
void Overlays(const Case& c) {
    const float offsets[] = {c.s.f, static_cast<float>(c.at.x), static_cast<float>(c.src.t)};
    for (float offset : offsets)
        for (int key : {37, 38, 39, 40, c.s.m}) {
            overlayOn = 1;
            overlayPage = c.image;
            overlayTiles = c.image;
            overlayPageHeight = key == c.s.m ? c.src.b : c.s.n;
            overlayScroll = offset;
            overlayTileX = offset;
            overlayTileY = -offset;
            overlayKey = key;
            kzDraw::Present();
            kzDraw::Present();
        }
    overlayOn = overlayKey = 0;
    overlayScroll = overlayTileX = overlayTileY = 0.0f;
}

// The operations, each with its arguments taken from the case.
#define SPRITE c.image, c.src.l, c.src.t, c.src.r, c.src.b
#define AT c.at.x, c.at.y
#define AREA c.at.x, c.at.y, c.src.r, c.src.b
#define DEST                                                            \
    c.at.x, c.at.y, Sat(c.at.x + static_cast<long long>(Width(c.src))), \
        Sat(c.at.y + static_cast<long long>(Height(c.src)))
#define RECT c.src.l, c.src.t, c.src.r, c.src.b
const Op kOps[] = {
    // The blits, stretches, the capture, fills, shapes and the presentation.
    {"Put", [](const Case& c) { kzDraw::Put(AT, SPRITE); }},
    {"PutOpaque", [](const Case& c) { kzDraw::PutOpaque(AT, SPRITE); }},
    {"PutTo(itself)", [](const Case& c) { kzDraw::PutTo(c.image, AT, SPRITE); }},
    {"PutOpaqueTo(itself)", [](const Case& c) { kzDraw::PutOpaqueTo(c.image, AT, SPRITE); }},
    {"PutTo(object 0)", [](const Case& c) { kzDraw::PutTo(0, AT, SPRITE); }},
    {"PutOpaqueTo(object n)", [](const Case& c) { kzDraw::PutOpaqueTo(c.s.n, AT, SPRITE); }},
    {"PutStretch",
     [](const Case& c) {
         BothStretchPaths([&] { kzDraw::PutStretch(AT, SPRITE, c.s.n, c.s.m); });
         BothStretchPaths([&] { kzDraw::PutStretch(AT, SPRITE, c.src.r, c.src.b); });
     }},
    {"PutStretchOpaque",
     [](const Case& c) {
         BothStretchPaths([&] { kzDraw::PutStretchOpaque(AT, SPRITE, c.s.m, c.s.n); });
         BothStretchPaths([&] { kzDraw::PutStretchOpaque(AT, SPRITE, 2 * kWidth, 3); });
     }},
    {"Capture",
     [](const Case& c) {
         kzDraw::Capture(c.image, RECT);
         kzDraw::Capture(c.image, AREA);
         kzDraw::Capture(1, RECT);
     }},
    {"Clear+ClearWhite+ClearObject",
     [](const Case& c) {
         kzDraw::Clear();
         kzDraw::ClearWhite();
         kzDraw::ClearObject(c.image);
     }},
    {"FillBlack+FillWhite+FillColor",
     [](const Case& c) {
         kzDraw::FillBlack(RECT);
         kzDraw::FillWhite(AREA);
         kzDraw::FillColor(RECT, c.s.n);
         kzDraw::FillColor(AREA, c.s.m);
     }},
    {"FrameBlack",
     [](const Case& c) {
         kzDraw::FrameBlack(RECT);
         kzDraw::FrameBlack(AREA);
         kzDraw::FrameBlack(c.src.r, c.src.b, c.at.x, c.at.y);
     }},
    {"TintRect",
     [](const Case& c) {
         kzDraw::TintRect(RECT, c.s.n);
         kzDraw::TintRect(AREA, c.s.m);
     }},
    {"Line",
     [](const Case& c) {
         kzDraw::Line(AT, c.src.r, c.src.b, static_cast<uint32_t>(c.s.n), c.s.m);
         kzDraw::Line(RECT, static_cast<uint32_t>(c.s.m), c.s.n);
         kzDraw::Line(RECT, 0xFFFFFF, 3);
     }},
    {"Box",
     [](const Case& c) {
         kzDraw::Box(RECT, static_cast<uint32_t>(c.s.n), static_cast<uint32_t>(c.s.m), c.s.m);
         kzDraw::Box(AREA, 0xFF, 0xFF00, 1);
         kzDraw::Box(AREA, 0xFF, 0xFF00, 4);
     }},
    {"Polygon+Bezier", Shapes},
    {"Pixel+ReadPixel+Invert",
     [](const Case& c) {
         int r = 0, g = 0, b = 0;
         kzDraw::Pixel(AT, static_cast<uint32_t>(c.s.n));
         kzDraw::ReadPixel(AT, &r, &g, &b);
         kzDraw::ReadPixel(c.src.r, c.src.b, nullptr, nullptr, nullptr);
         kzDraw::Invert(RECT);
         kzDraw::Invert(AREA);
     }},
    {"SaveScreenshot",
     [](const Case& c) {
         // Into a folder that is not there: the picture is read, no file is written.
         kzDraw::SaveScreenshot("no such folder/shot.bmp", c.s.n, c.s.m);
         kzDraw::SaveScreenshot("no such folder/shot.bmp", c.src.r, c.src.b);
     }},
    {"Present(wipes)", Wipes},
    {"Present(overlay)", Overlays},
    // The effects.
    {"PutAdd", [](const Case& c) { kzDraw::PutAdd(AT, SPRITE); }},
    {"PutHalf", [](const Case& c) { kzDraw::PutHalf(AT, SPRITE); }},
    {"PutRotate", [](const Case& c) { kzDraw::PutRotate(DEST, c.s.n, SPRITE); }},
    {"PutRotateTiled", [](const Case& c) { kzDraw::PutRotateTiled(DEST, c.s.n, SPRITE); }},
    {"PutRotateScaled", [](const Case& c) { kzDraw::PutRotateScaled(DEST, c.s.n, c.s.f, SPRITE); }},
    {"PutRotateScaledTiled",
     [](const Case& c) { kzDraw::PutRotateScaledTiled(DEST, c.s.m, c.s.f, SPRITE); }},
    {"PutRotateTiledRamp",
     [](const Case& c) {
         kzDraw::PutRotateTiledRamp(DEST, c.s.n, c.s.f, c.s.f, 1.0f, -c.s.f, c.s.f, 0.5f, c.s.f,
                                    SPRITE);
     }},
    {"PutAddLevel", [](const Case& c) { kzDraw::PutAddLevel(AT, c.s.f, SPRITE); }},
    {"PutSub", [](const Case& c) { kzDraw::PutSub(AT, SPRITE); }},
    {"PutShade", [](const Case& c) { kzDraw::PutShade(AT, c.s.n, SPRITE); }},
    {"PutFade", [](const Case& c) { kzDraw::PutFade(AT, c.s.m, SPRITE); }},
    {"PutFadeRGB", [](const Case& c) { kzDraw::PutFadeRGB(AT, c.s.n, c.s.m, 31, SPRITE); }},
    {"PutFadeRamp",
     [](const Case& c) {
         kzDraw::PutFadeRamp(AT, c.s.n, c.s.m, 0, c.s.m & 1, c.s.n, c.s.m, SPRITE);
     }},
    {"PutFlip", [](const Case& c) { kzDraw::PutFlip(AT, c.s.n & 3, SPRITE); }},
    {"PutFlip(mode)", [](const Case& c) { kzDraw::PutFlip(AT, c.s.n, SPRITE); }},
    {"PutAlpha", [](const Case& c) { kzDraw::PutAlpha(AT, c.s.f, SPRITE); }},
    {"PutAlphaRGB",
     [](const Case& c) { kzDraw::PutAlphaRGB(AT, c.s.f, -c.s.f, 1.0f - c.s.f, SPRITE); }},
    {"PutAlphaRamp",
     [](const Case& c) {
         kzDraw::PutAlphaRamp(AT, c.s.f, 0.5f, -c.s.f, c.s.m & 1, c.s.n, c.s.m, SPRITE);
     }},
    {"PutChannels", [](const Case& c) { kzDraw::PutChannels(AT, c.s.n, c.s.m, 1, SPRITE); }},
    {"PutBright", [](const Case& c) { kzDraw::PutBright(AT, c.s.f, SPRITE); }},
    {"PutBrightRGB", [](const Case& c) { kzDraw::PutBrightRGB(AT, c.s.f, 2.0f, -c.s.f, SPRITE); }},
    {"PutSoftEdge", [](const Case& c) { kzDraw::PutSoftEdge(AT, SPRITE); }},
    {"PutShadeRGB", [](const Case& c) { kzDraw::PutShadeRGB(AT, c.s.n, c.s.m, 40, SPRITE); }},
    {"PutBlur", [](const Case& c) { kzDraw::PutBlur(AT, c.s.n, SPRITE); }},
    {"PutGray", [](const Case& c) { kzDraw::PutGray(AT, SPRITE); }},
    {"PutGlow",
     [](const Case& c) { kzDraw::PutGlow(AT, c.s.n, c.s.m, 0, 0xFF, c.s.m & 1, SPRITE); }},
    {"PutGlow(directions)", [](const Case& c) { kzDraw::PutGlow(AT, 0, 1, 2, c.s.n, 1, SPRITE); }},
    {"RiseArea", [](const Case& c) { kzDraw::RiseArea(AREA); }},
    {"RiseAreaFade", [](const Case& c) { kzDraw::RiseAreaFade(c.s.n, c.s.m, 1, AREA); }},
    {"BlurArea", [](const Case& c) { kzDraw::BlurArea(AREA); }},
    {"BlurAreaFade", [](const Case& c) { kzDraw::BlurAreaFade(1, c.s.n, c.s.m, AREA); }},
    {"ZoomArea2", [](const Case& c) { kzDraw::ZoomArea2(AREA, c.s.m); }},
    {"ZoomArea4", [](const Case& c) { kzDraw::ZoomArea4(AREA, c.s.n); }},
    {"MosaicCircle", [](const Case& c) { kzDraw::MosaicCircle(AT, c.src.r, c.s.m); }},
    {"MosaicCircle(radius)", [](const Case& c) { kzDraw::MosaicCircle(AT, c.s.n, c.s.m); }},
    {"NoiseArea", [](const Case& c) { kzDraw::NoiseArea(c.s.n, AREA); }},
    {"NoiseAreaRGB", [](const Case& c) { kzDraw::NoiseAreaRGB(1, c.s.m, 1, c.s.n, AREA); }},
    {"PutRipple",
     [](const Case& c) { kzDraw::PutRipple(AT, c.s.n, c.s.m, c.s.m, c.s.f, -c.s.f, SPRITE); }},
    {"PutRipple(step)",
     [](const Case& c) { kzDraw::PutRipple(AT, 3, 4, c.s.n, 1.0f, c.s.f, SPRITE); }},
    {"PutSmear", [](const Case& c) { kzDraw::PutSmear(AT, c.s.n, c.s.m, SPRITE); }},
    {"PutSmear(kinds)",
     [](const Case& c) {
         for (int kind = 0; kind < 4; ++kind) kzDraw::PutSmear(AT, kind, c.s.n, SPRITE);
     }},
    {"PutDisplace", [](const Case& c) { kzDraw::PutDisplace(AT, c.s.f, SPRITE); }},
    {"BuildTunnel+DrawTunnel", Tunnels},
    {"PutWave", [](const Case& c) { kzDraw::PutWave(AT, c.s.n, c.s.m, c.s.f, SPRITE, 1); }},
    {"PutTiled", [](const Case& c) { kzDraw::PutTiled(c.s.f, -c.s.f, SPRITE); }},
    {"PutWaveScroll",
     [](const Case& c) { kzDraw::PutWaveScroll(AT, c.s.n, c.s.m, c.s.f, -c.s.f, SPRITE); }},
    {"PutWaveTiled",
     [](const Case& c) {
         kzDraw::PutWaveTiled(c.at.y, c.src.b, c.s.n, c.s.m, c.s.f, c.s.f, SPRITE);
     }},
    {"PutBlockRows", [](const Case& c) { kzDraw::PutBlockRows(AT, c.s.m, SPRITE); }},
    {"PutScanlines", [](const Case& c) { kzDraw::PutScanlines(AT, c.s.m, SPRITE); }},
    {"PutJitter", [](const Case& c) { kzDraw::PutJitter(AT, c.s.n, SPRITE); }},
    {"PutRoll", [](const Case& c) { kzDraw::PutRoll(AT, c.s.m, c.s.f, SPRITE); }},
    {"StartClipAnim+StepClipAnim+HideClip", ClipAnimations},
};
#undef SPRITE
#undef AT
#undef AREA
#undef DEST
#undef RECT

std::string Describe(const Op& op, const Case& c) {
    auto rect = [](const Rect& r) {
        return "(" + std::to_string(r.l) + "," + std::to_string(r.t) + "," + std::to_string(r.r) +
               "," + std::to_string(r.b) + ")";
    };
    static const char* const kPictures[] = {"loaded", "never loaded", "released", "out of range",
                                            "lost",   "one pixel",    "refused",  "refused slot"};
    return std::string(op.name) + " clip " + rect(c.clip) + " at (" + std::to_string(c.at.x) + "," +
           std::to_string(c.at.y) + ") source " + rect(c.src) + " n " + std::to_string(c.s.n) +
           " m " + std::to_string(c.s.m) + " f " + std::to_string(c.s.f) + " picture " +
           kPictures[static_cast<int>(c.s.picture)];
}

// Ends the program, naming the call, when one call runs past its bound. A bound against
// hangs: the calls on these small surfaces take microseconds.
class Watchdog {
  public:
    Watchdog() : thread_([this] { Watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    void Arm(const Op& op, const Case& c) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            op_ = &op;
            case_ = &c;
            deadline_ = Clock::now() + kBound;
        }
        wake_.notify_all();
    }
    void Disarm() {
        std::lock_guard<std::mutex> lock(mutex_);
        op_ = nullptr;
    }

  private:
    using Clock = std::chrono::steady_clock;
    static constexpr auto kBound = std::chrono::seconds(2);

    void Watch() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!stop_) {
            if (!op_) {
                wake_.wait(lock);
                continue;
            }
            wake_.wait_until(lock, deadline_);
            if (op_ && Clock::now() >= deadline_) {
                std::fprintf(stderr, "FAILED: still running after 2 s: %s\n",
                             Describe(*op_, *case_).c_str());
                std::fflush(stderr);
                std::_Exit(1);
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    const Op* op_ = nullptr;
    const Case* case_ = nullptr;
    Clock::time_point deadline_{};
    bool stop_ = false;
    std::thread thread_;
};

bool PhasesFinite() {
    for (float phase : {wavePhase, tileScrollX, tileScrollY, waveScrollPhase, waveScrollOffset,
                        waveTilePhase, waveTileOffset, rollPhase})
        if (!std::isfinite(phase)) return false;
    return true;
}

// The screens the table runs on: the last one was set up at the table's size and has then
// refused a size no surface can have and a size the display would not take.
enum class ScreenKind { Rgb565, Rgb555, OnePixel, AfterRefusals };

class HostileArguments : public testing_support::FrameworkTest {
  protected:
    void TearDown() override { kzDraw::SetRgb555ForTests(false); }

    void StartScreen(ScreenKind kind) {
        testing_support::ResetFramework();
        plat::OpenWindow("Tolvane");
        kzDraw::SetRgb555ForTests(kind == ScreenKind::Rgb555);
        const bool tiny = kind == ScreenKind::OnePixel;
        ASSERT_EQ(kzDraw::Screen(tiny ? 1 : kWidth, tiny ? 1 : kHeight, 0), 1);
        frameSeconds = 1.0f;
        picture_ = kzDraw::CreateObject(kPictureW, kPictureH, 0);
        Surface16& pic = *kzDraw::ObjectSurface(picture_);
        for (int y = 0; y < kPictureH; ++y)
            for (int x = 0; x < kPictureW; ++x)
                pic.Row(y)[x] = (x + y) % 4 == 0 ? 0 : static_cast<uint16_t>(0xF800 + x * 97 + y);
        onePixel_ = kzDraw::CreateObject(1, 1, 0);
        kzDraw::ObjectSurface(onePixel_)->Row(0)[0] = 0x07E0;
        released_ = kzDraw::CreateObject(kPictureW, kPictureH, 0);
        kzDraw::ReleaseObject(released_);
        lost_ = kzDraw::CreateObject(kPictureW, kPictureH, 0);
        kzDraw::MarkLostForTests(lost_);
        refusedSlot_ = lost_ + 1;
        refused_ = kzDraw::CreateObject(INT_MAX, INT_MAX, 0);
        ASSERT_EQ(refused_, 0);
        ASSERT_EQ(kzDraw::ObjectSurface(refusedSlot_), nullptr);
        ASSERT_NE(objectTable[refusedSlot_].name[0], '\0');  // claimed all the same
        guarded_ = {{kzDraw::BackSurface(), kBackCanary},
                    {kzDraw::ObjectSurface(picture_), kPictureCanary},
                    {kzDraw::ObjectSurface(onePixel_), kPictureCanary}};
        for (ImageHandle internal = 0; internal < kFirstFreeObject; ++internal)
            guarded_.push_back({kzDraw::ObjectSurface(internal), kBackCanary});
        for (const Guarded& g : guarded_) AddGuardBand(*g.surface, g.canary, g.inside);
        Surface16* back = kzDraw::BackSurface();
        if (kind == ScreenKind::AfterRefusals) {
            kzDraw::SetClip(5, 6, 40, 30);
            plat::CloseWindow();
            EXPECT_EQ(kzDraw::Screen(kWidth + 8, kHeight + 8, 0), 0);
            plat::OpenWindow("Tolvane");
            EXPECT_EQ(kzDraw::Screen(INT_MAX, INT_MAX, 0), 0);
            // Refused calls leave the screen as it was.
            EXPECT_EQ(kzDraw::BackSurface(), back);
            EXPECT_EQ(screenWidth, kWidth);
            EXPECT_EQ(screenHeight, kHeight);
            EXPECT_EQ(clipLeft, 5);
            EXPECT_EQ(clipTop, 6);
            EXPECT_EQ(clipRight, 40);
            EXPECT_EQ(clipBottom, 30);
            if (kzDraw::BackSurface() != back) guarded_.erase(guarded_.begin());  // gone
        }
    }

    ImageHandle Handle(Picture p) const {
        switch (p) {
            case Picture::Loaded:
                return picture_;
            case Picture::NeverLoaded:
                return 900;
            case Picture::Released:
                return released_;
            case Picture::OutOfRange:
                return INT_MIN;
            case Picture::Lost:
                return lost_;
            case Picture::OnePixel:
                return onePixel_;
            case Picture::Refused:
                return refused_;
            case Picture::RefusedSlot:
                return refusedSlot_;
        }
        return -1;
    }

    // One call: the guard bands must hold and the phases stay finite.
    void Run(const Op& op, Case c) {
        if (failures_ >= kMostFailures) return;  // enough said about this operation
        c.image = Handle(c.s.picture);
        ResetClip(c.clip);
        watchdog_.Arm(op, c);
        op.call(c);
        watchdog_.Disarm();
        ResetClip(kClips[0]);
        bool guarded = true;
        for (const Guarded& g : guarded_)
            guarded = guarded && GuardDamage(*g.surface, g.canary) == 0;
        if (!guarded || !PhasesFinite()) {
            ADD_FAILURE() << (guarded ? "a phase is no longer finite after "
                                      : "guard band written by ")
                          << Describe(op, c);
            // Each failure reported once: the next call starts from sound surfaces and phases.
            for (const Guarded& g : guarded_) AddGuardBand(*g.surface, g.canary, g.inside);
            testing_support::ResetRowEffectPhases();
            ++failures_;
        }
    }

    struct Guarded {
        Surface16* surface;
        uint16_t canary;
        uint16_t inside = 0x0841;
    };
    static constexpr int kMostFailures = 3;
    ImageHandle picture_ = 0, onePixel_ = 0, released_ = 0, lost_ = 0, refused_ = 0,
                refusedSlot_ = 0;
    std::vector<Guarded> guarded_;
    int failures_ = 0;
    Watchdog watchdog_;
};

// One operation on one screen per case, so that a fault names both.
class HostileTable : public HostileArguments,
                     public ::testing::WithParamInterface<std::tuple<ScreenKind, size_t>> {};

TEST_P(HostileTable, StaysOnItsSurfacesAndReturns) {
    const auto [screen, index] = GetParam();
    StartScreen(screen);
    if (HasFatalFailure()) return;
    const Op& op = kOps[index];
    // Every clip, place and source rectangle together, each with two of the scalar sets in
    // turn; then every scalar set with the ordinary places and rectangles.
    constexpr int kScalarSets = sizeof(kScalars) / sizeof(kScalars[0]);
    int g = 0;
    for (const Rect& clip : kClips)
        for (const Place& at : kPlaces)
            for (const Rect& src : kSources) {
                Run(op, {clip, at, src, kScalars[g % kScalarSets], 0});
                Run(op, {clip, at, src, kScalars[(g + 5) % kScalarSets], 0});
                ++g;
            }
    for (const Scalars& s : kScalars)
        for (int clip : {0, 1})
            for (int at : {1, 2})
                for (int src : {0, 3}) Run(op, {kClips[clip], kPlaces[at], kSources[src], s, 0});
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<ScreenKind, size_t>>& info) {
    std::string name;
    for (const char* p = kOps[std::get<1>(info.param)].name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

// One suite a screen, so that the four spread over the cores.
#define HOSTILE_SCREEN(kind)                                                                   \
    INSTANTIATE_TEST_SUITE_P(kind, HostileTable,                                               \
                             ::testing::Combine(::testing::Values(ScreenKind::kind),           \
                                                ::testing::Range(size_t{0}, std::size(kOps))), \
                             CaseName)
HOSTILE_SCREEN(Rgb565);
HOSTILE_SCREEN(Rgb555);
HOSTILE_SCREEN(OnePixel);
HOSTILE_SCREEN(AfterRefusals);
#undef HOSTILE_SCREEN

TEST_F(HostileArguments, NothingIsDrawnOnceTheScreenIsReleased) {
    StartScreen(ScreenKind::Rgb565);
    kzDraw::Release();
    ASSERT_EQ(kzDraw::BackSurface(), nullptr);
    const Case c{kClips[0], kPlaces[1], kSources[0], kScalars[0], picture_};
    for (const Op& op : kOps) {
        watchdog_.Arm(op, c);
        op.call(c);
        watchdog_.Disarm();
    }
}

}  // namespace
