// The ship's entry animation: a large picture of the ship rises through the field and hands
// the ship over near the top. Nothing starts it, and its pictures are never loaded.
#include <array>

#include "framework/draw/kz_draw.h"
#include "framework/system/kz_system.h"
#include "game/world/game_state.h"
#include "layout/layout_profile.h"
#include "player/player.h"

namespace {

struct FlyIn {
    ImageHandle picture;  // never loaded: internal object 0
    int width, height;    // the picture's source rectangle from (0, 0)
    int holdX;            // where it waits for its first frames
};

const std::array<FlyIn, 2> kFlyIns{{
    {0, 440, 380, LayoutProfile::offsetX + 100},
    {0, 480, 390, LayoutProfile::offsetX + 80},
}};

constexpr int kHoldFrames = 10;
constexpr int kFastFrom = 180;
constexpr float kRise = 160, kFastRise = 400;  // pixels a second
constexpr float kHandOverAbove = 50;           // the ship is placed while the picture is this high
constexpr int kHandOverY = 210 + LayoutProfile::offsetY;
constexpr float kGoneAbove = -380;

}  // namespace

void FlyInPlayer() {
    if (shipType != 1 && shipType != 2) return;
    FlyInRecord& r = flyInPlayers[static_cast<size_t>(shipType - 1)];
    const FlyIn& kind = kFlyIns[static_cast<size_t>(shipType - 1)];
    if (r.finished != 0) return;
    kzDraw::Put(static_cast<int>(r.x), static_cast<int>(r.y), kind.picture, 0, 0, kind.width,
                kind.height);
    r.frameCounter += 1;
    if (r.frameCounter <= kHoldFrames) {
        r.x = static_cast<float>(kind.holdX);
        r.y = static_cast<float>(LayoutProfile::screenHeight);
    }
    if (r.frameCounter > kHoldFrames) r.y -= kRise * frameSeconds;
    if (r.frameCounter >= kFastFrom) r.y -= kFastRise * frameSeconds;
    if (r.y < kHandOverAbove) {
        playerX = LayoutProfile::playerStartX;
        playerY = kHandOverY;
    }
    if (r.y < kGoneAbove) {
        r.x = -500;
        r.y = -500;
        r.frameCounter = 0;
        r.finished = 1;
    }
}
