// The background layers move only the tiles that can still reach the screen. Held against the
// same frames with every tile moved every frame: every tile that can be seen stands at the same
// bits at every frame, every tile read later stands where it would, and every frame drawn is
// the same picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/draw/kz_draw.h"
#include "game/flow/scenes.h"
#include "game/world/background.h"
#include "game/world/game_state.h"
#include "game/world/reset.h"
#include "layout/layout_profile.h"
#include "platform/headless/headless.h"
#include "tests/game/game_pictures_fixture.h"
#include "tests/game/game_world_fixture.h"
#include "tests/harness/harness.h"

namespace {

using testing_support::GamePicturesTest;
using testing_support::GameWorldTest;

// The frames both ways follow: the clock's 16 and 17 ms, a still frame and a slow one, the
// stage clock swept through every speed band (layer C's halt included), the ship's drift to
// either side, and a stretch of very long frames that carries every strip to its end and
// starts it again.
struct ScriptedFrame {
    float seconds;
    float distance;
    int drift;  // -1, 0 or 1: the ship flying right, straight or left
};

constexpr int kFrames = 2400;
constexpr int kLongFramesFrom = 900, kLongFramesTo = 1050;

ScriptedFrame Script(int frame) {
    constexpr float kSeconds[] = {0.016f, 0.017f, 0.017f, 0.016f, 0.017f, 0.0f, 0.1f, 0.017f};
    const bool longFrame = frame >= kLongFramesFrom && frame < kLongFramesTo;
    // Later, with many steps kept, now and then a frame that carries several tiles in at once.
    if (frame > 1600 && frame % 50 == 0) return ScriptedFrame{12.0f, 800.0f, 0};
    const int phase = frame % 97;
    return ScriptedFrame{longFrame ? 250.0f : kSeconds[frame % 8],
                         std::fmod(static_cast<float>(frame) * 0.9f, 1300.0f),
                         phase < 40 ? 1 : (phase < 60 ? -1 : 0)};
}

struct LayerCase {
    const char* name;
    void (*scroll)();
    const LayerTiles* tiles;
};

const LayerCase kLayers[] = {
    {"1", ScrollBackground1, &layer1Tiles}, {"2", ScrollBackground2, &layer2Tiles},
    {"3", ScrollBackground3, &layer3Tiles}, {"6", ScrollBackground6, &layer6Tiles},
    {"A", ScrollBackgroundA, &layerATiles}, {"B", ScrollBackgroundB, &layerBTiles},
    {"C", ScrollBackgroundC, &layerCTiles}, {"D", ScrollBackgroundD, &layerDTiles}};

struct Seen {
    int tile;
    uint32_t x, y, vx;
    bool operator==(const Seen&) const = default;
};

Seen Bits(int i, const ScrollTile& t) {
    return Seen{i, std::bit_cast<uint32_t>(t.x), std::bit_cast<uint32_t>(t.y),
                std::bit_cast<uint32_t>(t.vx)};
}

bool CanBeSeen(const ScrollTile& t) {
    const int y = static_cast<int>(t.y);
    return y < LayoutProfile::screenHeight && y + 480 > 0;
}

void RunScriptedFrame(const LayerCase& layer, int frame) {
    const ScriptedFrame f = Script(frame);
    frameSeconds = f.seconds;
    scrollDistance = f.distance;
    if (f.drift != 0) DriftLayers(50.0f * f.drift, 55.0f * f.drift, 65.0f * f.drift);
    layer.scroll();
}

std::vector<Seen> EveryTile(const LayerTiles& tiles) {
    std::vector<Seen> all;
    for (int i = 0; i < kLayerTiles; ++i) all.push_back(Bits(i, tiles[static_cast<size_t>(i)]));
    return all;
}

class TileCulling : public GameWorldTest {
  protected:
    void TearDown() override {
        MoveEveryTileForTests(false);
        GameWorldTest::TearDown();
    }
};

// The frames after which every tile is held against the other way, not only those in sight.
bool EveryTileAt(int frame) {
    constexpr int kAt[] = {0, 1, 700, kLongFramesFrom + 20, kLongFramesTo + 5, kFrames};
    return std::find(std::begin(kAt), std::end(kAt), frame) != std::end(kAt);
}

TEST_F(TileCulling, EveryTileStandsWhereMovingEveryTileWouldPutIt) {
    for (const LayerCase& layer : kLayers) {
        SCOPED_TRACE(std::string("layer ") + layer.name);
        // Every tile moved: what can be seen after each frame, and every tile now and then.
        MoveEveryTileForTests(true);
        ResetGame();
        std::vector<std::vector<Seen>> seen(kFrames + 1);
        std::vector<std::vector<Seen>> all;
        int restarts = 0;
        for (int frame = 0; frame <= kFrames; ++frame) {
            if (frame > 0) {
                const float lastY = (*layer.tiles)[kLayerTiles - 1].y;
                RunScriptedFrame(layer, frame - 1);
                restarts += (*layer.tiles)[kLayerTiles - 1].y < lastY;
            }
            for (int i = 0; i < kLayerTiles; ++i) {
                const ScrollTile t = (*layer.tiles)[static_cast<size_t>(i)];
                if (CanBeSeen(t)) seen[frame].push_back(Bits(i, t));
            }
            if (EveryTileAt(frame)) all.push_back(EveryTile(*layer.tiles));
        }
        ASSERT_GE(restarts, 1) << "the long frames carry the strip to its end";

        // The same frames, moving only the tiles that can still reach the screen.
        MoveEveryTileForTests(false);
        ResetGame();
        size_t checked = 0;
        for (int frame = 0; frame <= kFrames; ++frame) {
            if (frame > 0) RunScriptedFrame(layer, frame - 1);
            for (const Seen& s : seen[frame]) {
                ASSERT_EQ(Bits(s.tile, (*layer.tiles)[static_cast<size_t>(s.tile)]), s)
                    << "frame " << frame << " tile " << s.tile;
                ASSERT_TRUE(layer.tiles->MovesNextFrame(static_cast<size_t>(s.tile)))
                    << "frame " << frame << " tile " << s.tile << " would not be drawn";
            }
            if (EveryTileAt(frame)) {
                ASSERT_EQ(EveryTile(*layer.tiles), all[checked++]) << "frame " << frame;
            }
        }
        // Writable access takes every tile up: the same strip, tile for tile.
        LayerTiles& writable = const_cast<LayerTiles&>(*layer.tiles);
        std::vector<Seen> taken;
        int i = 0;
        for (const ScrollTile& t : writable) taken.push_back(Bits(i++, t));
        EXPECT_EQ(taken, all.back());
    }
}

TEST_F(TileCulling, WritingATileMovesItOnAsBefore) {
    // A tile written far above the screen, and the last tile put just short of the top.
    struct Poke {
        int frame, tile;
        float y;
    };
    const Poke pokes[] = {{300, 40, 100.0f}, {320, kLayerTiles - 1, -3.0f}};
    auto run = [&](bool everyTile) {
        MoveEveryTileForTests(everyTile);
        ResetGame();
        std::vector<std::vector<Seen>> frames;
        for (int frame = 0; frame < 400; ++frame) {
            for (const Poke& p : pokes)
                if (p.frame == frame) layer3Tiles[static_cast<size_t>(p.tile)].y = p.y;
            RunScriptedFrame(kLayers[2], frame);
            std::vector<Seen> seen;
            for (int i = 0; i < kLayerTiles; ++i) {
                const ScrollTile t = std::as_const(layer3Tiles)[static_cast<size_t>(i)];
                if (CanBeSeen(t)) seen.push_back(Bits(i, t));
            }
            frames.push_back(seen);
        }
        return frames;
    };
    const auto everyTile = run(true);
    EXPECT_EQ(run(false), everyTile);
}

// The drawn frames, with the game's pictures: a backdrop of each kind of layer.
class TileCullingFrames : public GamePicturesTest {
  protected:
    TileCullingFrames() : GamePicturesTest("BBACK1S.BMP") {}
    void TearDown() override {
        MoveEveryTileForTests(false);
        GamePicturesTest::TearDown();
    }

    std::vector<std::vector<uint16_t>> Frames(void (*backdrop)(), bool everyTile) {
        MoveEveryTileForTests(everyTile);
        ResetGame();
        std::vector<std::vector<uint16_t>> frames;
        for (int frame = 0; frame < 160; ++frame) {
            ScriptedFrame f = Script(frame);
            frameSeconds = frame % 40 == 39 ? 30.0f : f.seconds;  // now and then far on
            scrollDistance = f.distance;
            if (f.drift != 0) DriftLayers(50.0f * f.drift, 55.0f * f.drift, 65.0f * f.drift);
            kzDraw::Clear();
            backdrop();
            kzDraw::Present();
            frames.push_back(plat::headless::LastFrame()->pixels);
        }
        return frames;
    }
};

TEST_F(TileCullingFrames, EveryFrameIsTheSamePicture) {
    struct Backdrop {
        const char* name;
        void (*draw)();
    };
    const Backdrop backdrops[] = {{"keyed narrow", [] { ScrollBackground1(); }},
                                  {"opaque narrow", [] { ScrollBackground2(); }},
                                  {"two layers",
                                   [] {
                                       ScrollBackground3();
                                       ScrollBackground1();
                                   }},
                                  {"keyed wide", [] { ScrollBackground6(); }},
                                  {"opaque wide, drifting", [] { ScrollBackgroundA(); }},
                                  {"parked", [] { ScrollBackgroundD(); }}};
    for (const Backdrop& b : backdrops) {
        SCOPED_TRACE(b.name);
        const auto everyTile = Frames(b.draw, true);
        const auto culled = Frames(b.draw, false);
        ASSERT_EQ(culled.size(), everyTile.size());
        for (size_t f = 0; f < culled.size(); ++f) ASSERT_TRUE(culled[f] == everyTile[f]) << f;
    }
}

// Whole stage frames of the game, both ways: the same pictures presented.
TEST(TileCullingStages, TheSameFramesInTheGame) {
    if (!std::getenv("TOLVANE_DATA_DIR")) GTEST_SKIP() << "no pictures beside the programs";
    constexpr int kKeyLeft = 0x25, kKeyZ = 0x5A;
    for (int scene : {scene::kStage2, scene::kStage4}) {
        SCOPED_TRACE(scene);
        auto frames = [&](bool everyTile) {
            MoveEveryTileForTests(everyTile);
            harness::Options options;
            options.fixedFrameMs = 16;
            harness::Game game(options);
            game.StartGameAt(scene);
            noDeath = 1;
            game.Press(kKeyZ);
            game.Press(kKeyLeft);
            std::vector<size_t> pictures;
            for (int f = 0; f < 240; ++f) {
                game.RunFrames(1);
                const auto& p = plat::headless::LastFrame()->pixels;
                pictures.push_back(std::hash<std::u16string_view>{}(
                    std::u16string_view(reinterpret_cast<const char16_t*>(p.data()), p.size())));
            }
            MoveEveryTileForTests(false);
            return pictures;
        };
        const auto everyTile = frames(true);
        const auto culled = frames(false);
        ASSERT_EQ(culled.size(), everyTile.size());
        for (size_t f = 0; f < culled.size(); ++f) ASSERT_EQ(culled[f], everyTile[f]) << f;
    }
}

}  // namespace
