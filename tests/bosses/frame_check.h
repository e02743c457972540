// What a frame of a fight must show: the flying records of a family drawn where they stand. The
// fights run on the stand-in pictures with the backdrop off, so the field is black but for the
// stars and what is drawn, and each record's picture lights the middle of the cell its Draw
// puts at the record's corner (the stand-in sprites are drawn to their middles).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <type_traits>

#include "framework/draw/kz_draw.h"
#include "game/flow/assets.h"
#include "game/world/game_state.h"
#include "layout/layout_profile.h"
#include "platform/headless/headless.h"
#include "tests/bosses/boss_shot_fixture.h"
#include "tests/harness/harness.h"

namespace frame_check {

// The stand-in pictures' folder, or empty when the build made none.
inline std::string StandIns() {
    const char* data = std::getenv("TOLVANE_DATA_DIR");
    if (!data || !*data) return "";
    const std::string dir = harness::FromStart(data);
    return std::filesystem::exists(dir + "/IMAGE") ? dir : "";
}

inline harness::Options Options(const std::string& pictures, int frameMs) {
    harness::Options options;
    options.fixedFrameMs = frameMs;
    options.dataDir = pictures;
    return options;
}

inline bool OnField(int x, int y) {
    return x >= LayoutProfile::fieldLeft && x < LayoutProfile::fieldRight && y >= 0 &&
           y < LayoutProfile::screenHeight;
}

// Each channel of `shown` at least that of `colour`, in the frame's pixel format.
inline bool AtLeast(uint16_t shown, uint16_t colour, bool rgb555) {
    const int greenBits = rgb555 ? 5 : 6;
    const int redShift = 5 + greenBits;
    const int greenMask = (1 << greenBits) - 1;
    return (shown >> redShift) >= (colour >> redShift) &&
           ((shown >> 5) & greenMask) >= ((colour >> 5) & greenMask) &&
           (shown & 31) >= (colour & 31);
}

// The last frame shown at (x, y).
inline uint16_t Shown(int x, int y) {
    const plat::headless::Frame* frame = plat::headless::LastFrame();
    return frame ? frame->pixels[static_cast<size_t>(y * frame->width + x)] : 0;
}

// Every flying record whose cell (width x height at its corner) has its middle on the field
// lights that middle, and there is one at least.
template <typename Record>
bool ShowsAll(std::span<const Record> records, int width, int height) {
    int shown = 0;
    for (const Record& r : records) {
        if (r.active == 0) continue;
        const int x = static_cast<int>(r.x) + width / 2;
        const int y = static_cast<int>(r.y) + height / 2;
        if (!OnField(x, y)) continue;
        if (Shown(x, y) == 0) return false;
        ++shown;
    }
    return shown > 0;
}

template <auto& Pool, int Width, int Height = Width>
bool Shows() {
    using Record = typename std::remove_reference_t<decltype(Pool)>::value_type;
    return ShowsAll(std::span<const Record>(Pool), Width, Height);
}

// One moment of a fight: entered at `level` with its attack count at `from` (then `prepare`, when
// given), run with the backdrop off until the count reaches `to`, its frame showing the family of
// `shows`. Written as <width>-<name>.bmp when TOLVANE_DUMP_DIR names a folder.
inline void CheckMoment(harness::Game& game, const boss_shot_test::Fight& fight, int level,
                        int from, int to, bool (*shows)(), const std::string& name,
                        void (*prepare)() = nullptr) {
    SCOPED_TRACE(name);
    boss_shot_test::EnterFight(game, fight, level, from);
    backgroundOff = 1;
    if (prepare) prepare();
    while (fight.boss->attackCounter < to) game.RunFrames(1);
    EXPECT_TRUE(shows());
    const char* dir = std::getenv("TOLVANE_DUMP_DIR");
    if (!dir || !*dir) return;
    EXPECT_TRUE(game.DumpFrame(std::string(dir) + "/" + std::to_string(LayoutProfile::screenWidth) +
                               "-" + name + ".bmp"));
}

}  // namespace frame_check
