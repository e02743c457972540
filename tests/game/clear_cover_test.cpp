// A stage frame clears only what its opaque background layer does not draw over again: the
// frames come out the same when the back surface holds garbage before every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "framework/draw/kz_draw.h"
#include "game/flow/scenes.h"
#include "game/world/game_state.h"
#include "platform/headless/headless.h"
#include "tests/harness/harness.h"

namespace {

constexpr int kKeyZ = 0x5A;
constexpr int kKeyLeft = 0x25;

// The frames a stage presents over n frames, fire held and the ship drifting left (which moves
// the drifting layers); with poison, every pixel of the back surface is garbage before each.
std::vector<std::vector<uint16_t>> StageFrames(int scene, int n, bool poison) {
    harness::WorkDir work;
    harness::Options options;
    options.fixedFrameMs = 16;
    harness::Game game(options);
    game.StartGameAt(scene);
    noDeath = 1;  // no frame waits at the continue prompt without drawing
    game.Press(kKeyZ);
    game.Press(kKeyLeft);
    std::vector<std::vector<uint16_t>> frames;
    for (int i = 0; i < n; ++i) {
        if (poison) {
            Surface16& back = *kzDraw::BackSurface();
            std::fill(back.pixels.begin(), back.pixels.end(), static_cast<uint16_t>(0xF81F + i));
        }
        game.RunFrames(1);
        frames.push_back(plat::headless::LastFrame()->pixels);
    }
    return frames;
}

TEST(ClearCover, NothingOfTheLastFrameShowsWhereTheOpaqueLayerIsNotDrawnAgain) {
    // Stage 2 draws the stars and then an opaque layer; the alternative stage 4 an opaque
    // drifting layer alone; stage 1 keyed layers only (a whole clear).
    for (const int scene : {scene::kStage2, scene::kStage4Alt, scene::kStage1}) {
        const auto plain = StageFrames(scene, 150, false);
        const auto poisoned = StageFrames(scene, 150, true);
        ASSERT_EQ(plain.size(), poisoned.size());
        for (size_t i = 0; i < plain.size(); ++i)
            ASSERT_TRUE(plain[i] == poisoned[i]) << "scene " << scene << ", frame " << i;
    }
}

}  // namespace
