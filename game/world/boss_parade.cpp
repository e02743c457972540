/*
 * Runs the boss fly-by. Schedule advances each entry's clock and starts a picture when a clock
 * hits that picture's tick. Move lets started pictures fall and parks any past the screen bottom.
 * Draw shows the active ones. Reset zeroes and parks every entry.
 */
#include "game/world/boss_parade.h"

#include "framework/draw/kz_draw.h"
#include "framework/system/kz_system.h"
#include "game/flow/assets.h"
#include "layout/layout_profile.h"

namespace {

struct ParadePicture {
    int startTick;
    int x, y;  // start position, x on the 640-wide layout
    const ImageHandle* image;
    int width, height;
};

// Bosses 2 and 8 have no picture of their own: they show internal object 0.
const ParadePicture kPictures[8] = {
    {10, 100, -360, &img::BOSS11, 440, 360},   {400, 100, -380, &boss2ImageHandle, 440, 380},
    {800, 90, -380, &img::BOSS31, 460, 380},   {1200, 100, -380, &img::BOSS41, 440, 380},
    {1600, 130, -460, &img::BOSS51, 380, 460}, {2000, 100, -460, &img::BOSS61, 440, 400},
    {2400, 70, -400, &img::BOSS71, 500, 400},  {2800, 80, -380, &boss8ImageHandle, 480, 380},
};
// Ticks in one timeline pass. A clock that reaches this value restarts at 0, so picture 0 starts
// again on tick 10 of the next pass.
constexpr int kCycle = 3200;
constexpr float kFallSpeed = 178;

void Park(ParadeEntry& entry) {
    entry.active = 0;
    entry.x = -500;
    entry.y = 2550;
}

}  // namespace

namespace BossParade {

void Schedule(int) {
    for (ParadeEntry& clock : entries) {
        ++clock.counter;
        // Every entry's clock is tested against every start tick.
        for (int j = 0; j < 8; ++j) {
            // Entry j starts only while inactive, so a picture still falling is not pulled back to
            // its start.
            if (clock.counter == kPictures[j].startTick && !entries[j].active) {
                entries[j].x = static_cast<float>(kPictures[j].x + LayoutProfile::offsetX);
                entries[j].y = static_cast<float>(kPictures[j].y);
                entries[j].active = 1;
            }
        }
        if (clock.counter == kCycle) clock.counter = 0;
    }
}

void Draw(int) {
    for (int j = 0; j < 8; ++j) {
        if (!entries[j].active) continue;
        const ParadePicture& picture = kPictures[j];
        kzDraw::Put(static_cast<int>(entries[j].x), static_cast<int>(entries[j].y), *picture.image,
                    0, 0, picture.width, picture.height);
    }
}

void Move(int) {
    for (ParadeEntry& entry : entries) {
        if (entry.active) {
            // This step uses the speed set on the previous call, so the first step after Reset
            // moves nothing. After that it is 178 px/s, so 380 pixels take about 2.1 s.
            entry.y += entry.vy * frameSeconds;
            entry.vy = kFallSpeed;
        }
        if (entry.y > LayoutProfile::screenHeight) Park(entry);
    }
}

void Reset() {
    for (ParadeEntry& entry : entries) {
        entry = ParadeEntry{};
        Park(entry);
    }
}

}  // namespace BossParade
