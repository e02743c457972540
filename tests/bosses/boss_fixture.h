// A screen, known pictures for the bosses' sprites and a record of the sounds and music.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "bosses/common/boss_pools.h"
#include "framework/draw/kz_draw.h"
#include "framework/system/kz_system.h"
#include "game/flow/assets.h"
#include "game/flow/sounds.h"
#include "game/flow/watch.h"
#include "game/world/game_state.h"
#include "game/world/reset.h"
#include "layout/layout_profile.h"
#include "tests/game/game_world_fixture.h"

namespace boss_test {

// One boss's operations and state, so that a table can name any of the eight.
struct BossOps {
    int number;
    BossState* state;
    void (*move)(int, int);
    void (*draw)(int, int);
    void (*die)(int, int);
    void (*setHit)(int);
};

#define BOSS_OPS(n)                                                                         \
    BossOps {                                                                               \
        n, &boss##n##State, &Boss##n::Move, &Boss##n::Draw, &Boss##n::Die, &Boss##n::SetHit \
    }

inline const BossOps kBosses[] = {BOSS_OPS(1), BOSS_OPS(2), BOSS_OPS(3), BOSS_OPS(4),
                                  BOSS_OPS(5), BOSS_OPS(6), BOSS_OPS(7), BOSS_OPS(8)};

inline const BossOps& Boss(int number) {
    return kBosses[number - 1];
}

// Sounds and music calls seen since the fixture started.
struct Heard {
    int bomPlays = 0;
    int musicStops = 0;
};
inline Heard heard;

inline void Listen(watch::Event event, const char*, int value) {
    if (event == watch::Event::SoundPlay && value == snd::BOM) ++heard.bomPlays;
    if (event == watch::Event::MusicStop) ++heard.musicStops;
}

// Pictures of one solid colour each, for the sprites a test looks for on the back buffer.
constexpr uint16_t kFire3 = 0x07E0, kFire4 = 0x001F, kLockMark = 0xF800;

class BossTest : public testing_support::GameWorldTest {
  protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        plat::OpenWindow("Tolvane");
        kzDraw::Screen(LayoutProfile::screenWidth, LayoutProfile::screenHeight, 2);
        ASSERT_NE(kzDraw::BackSurface(), nullptr);
        img::ZBAK3B = Solid(800, 80, kFire3);
        img::ZBAK4B = Solid(800, 80, kFire4);
        img::ROCK1 = Solid(60, 60, kLockMark);
        // Bodies, intros and explosions draw nothing here: the slots hold no picture.
        for (ImageHandle* h : {&img::BOSS11, &img::BOSS31, &img::BOSS41, &img::BOSS51, &img::BOSS61,
                               &img::BOSS71, &img::BOS111, &img::BOS511, &img::BBAK1B, &img::ZBAK1B,
                               &boss2ImageHandle, &boss8ImageHandle})
            *h = kNoPicture;
        snd::BOM = -1;
        heard = Heard{};
        watch::SetObserver(&Listen);
        ResetStage();
        currentScene = 2;
        previousScene = 2;
    }
    void TearDown() override { watch::SetObserver(nullptr); }

    static ImageHandle Solid(int w, int h, uint16_t colour) {
        const ImageHandle handle = kzDraw::CreateObject(w, h, 2);
        Surface16* s = kzDraw::ObjectSurface(handle);
        std::fill(s->pixels.begin(), s->pixels.end(), colour);
        s->colorKey = 0;
        return handle;
    }
    static uint16_t PixelAt(int x, int y) { return kzDraw::BackSurface()->Row(y)[x]; }
    static int CountPixels(uint16_t colour) {
        const auto& p = kzDraw::BackSurface()->pixels;
        return static_cast<int>(std::count(p.begin(), p.end(), colour));
    }

    static constexpr ImageHandle kNoPicture = kObjectCount - 1;
};

}  // namespace boss_test
