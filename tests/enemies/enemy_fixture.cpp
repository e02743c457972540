/*
 * Builds the enemy tests' world on a headless screen. SetUp writes a one-second wave under a
 * temporary directory, opens the window and screen, and loads the wave as the explosion sound. It
 * then gives each of 23 picture handles a picture from Filled in its kind's colour, resets the
 * enemy pools and places the ship, with the random generator seeded. TearDown zeroes those handles
 * and the sound before releasing drawing and sound. ExpectEntries checks a family's spawn table
 * and that a second spawn draws no random number.
 */
#include "tests/enemies/enemy_fixture.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "framework/sound/kz_sound.h"
#include "framework/system/kz_random.h"
#include "framework/system/kz_system.h"
#include "game/flow/assets.h"
#include "game/flow/sounds.h"
#include "game/world/game_state.h"
#include "layout/layout_profile.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "tests/support/strip_picture.h"

namespace enemy_test {

using testing_support::Filled;

namespace {

// A short 8-bit mono sound, long enough to be still playing when the test looks.
void WriteWave(const std::string& path) {
    // 11025 one-byte samples at 11025 per second make one second of sound; the same number is the
    // data chunk's byte count.
    const uint32_t samples = 11025;
    std::vector<uint8_t> b;
    auto u32 = [&b](uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&b](uint16_t v) {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&b](const char* t) { b.insert(b.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size counts everything after this field: "WAVE" (4), the whole fmt chunk (24) and
    // the data header (8) give 36, plus the sample bytes.
    u32(36 + samples);
    tag("WAVE");
    tag("fmt ");
    // The fmt chunk as the WAVE format lays it out: a 16-byte body, PCM (1), one channel, 11025
    // samples and bytes a second, one-byte blocks, 8 bits a sample.
    u32(16);
    u16(1);
    u16(1);
    u32(11025);
    u32(11025);
    u16(1);
    u16(8);
    tag("data");
    u32(samples);
    // Unsigned 8-bit samples alternate 96 and 160, 32 either side of the 128 midpoint, so the
    // sound is not silence.
    for (uint32_t i = 0; i < samples; ++i) b.push_back(static_cast<uint8_t>(i & 1 ? 96 : 160));
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // ASSERT_NE returns from this void function on failure, so fwrite and fclose never get a null
    // file.
    ASSERT_NE(f, nullptr);
    std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
}

void ClearHandles() {
    // Zeroes the same 23 handles SetUp fills, and the sound, so no handle from a released screen
    // outlives its test.
    for (ImageHandle* handle :
         {&img::SZAK1,    &img::SZAK6,    &img::SZAK9,  &img::ZBAK2B, &img::ZBAK6B,  &img::VALL302,
          &img::VAL15L,   &img::VAL13,    &img::SZAK3,  &img::SZAK4,  &img::SZAK10,  &img::SZAK12,
          &img::SZAK13,   &img::ZFIRE1,   &img::ZBAK3B, &img::ROCK1,  &img::VALL301, &img::VAL201,
          &img::VALL3015, &img::VALL3016, &img::VAL1,   &img::VAL2,   &img::VAL12})
        *handle = 0;
    snd::BOM = 0;
}

}  // namespace

void ExpectEntries(std::span<EnemySlot> slots, void (*spawnAll)(int, int),
                   const std::vector<Entry>& entries) {
    // The first call must fill every slot; the size check comes first so entries[k] stays in
    // range, and each message names the slot index.
    spawnAll(0, 0);
    ASSERT_EQ(slots.size(), entries.size());
    for (size_t k = 0; k < slots.size(); ++k) {
        const EnemySlot& slot = slots[k];
        EXPECT_EQ(slot.active, 1) << k;
        EXPECT_EQ(slot.x, entries[k].x) << k;
        EXPECT_EQ(slot.y, entries[k].y) << k;
        EXPECT_EQ(slot.vx, entries[k].vx) << k;
        EXPECT_EQ(slot.vy, entries[k].vy) << k;
    }
    // Every slot is now in play, so a second spawnAll must leave the generator's state exactly as
    // it was.
    const uint32_t state = kzRandom::State();
    spawnAll(0, 0);
    EXPECT_EQ(kzRandom::State(), state);
}

void EnemyTest::SetUp() {
    FrameworkTest::SetUp();
    // The wave is written under this same temporary directory and then loaded by the relative path
    // SOUND/BOM.WAV.
    plat::headless::SetExecutablePath(dir_.File("Tolvane"));
    std::filesystem::create_directory(dir_.File("SOUND"));
    WriteWave(dir_.File("SOUND/BOM.WAV"));
    plat::OpenWindow("test");
    // A result other than 1 stops the setup before any picture is created.
    ASSERT_EQ(kzDraw::Screen(LayoutProfile::screenWidth, LayoutProfile::screenHeight, 2), 1);
    kzDraw::SetClip(LayoutProfile::fieldLeft, 0, LayoutProfile::fieldRight,
                    LayoutProfile::screenHeight);
    snd::BOM = kzSound::LoadObject("SOUND/BOM.WAV", 1);
    ASSERT_GE(snd::BOM, 0);
    img::SZAK1 = Filled(60, 60, kBodyColour);
    img::SZAK6 = Filled(79, 79, kBodyColour);
    img::SZAK9 = Filled(80, 80, kBodyColour);
    img::ZBAK2B = Filled(640, 80, kBlastColour);
    img::ZBAK6B = Filled(320, 40, kDebrisColour);
    img::VALL302 = Filled(30, 30, kBulletColour);
    img::VAL15L = Filled(15, 30, kBulletColour);
    img::VAL13 = Filled(16, 16, kBulletColour);
    img::SZAK3 = Filled(80, 100, kBodyColour);
    img::SZAK4 = Filled(100, 120, kBodyColour);
    img::SZAK10 = Filled(70, 80, kBodyColour);
    img::SZAK12 = Filled(80, 100, kBodyColour);
    img::SZAK13 = Filled(80, 60, kBodyColour);
    img::ZFIRE1 = Filled(400, 70, kFlameColour);
    img::ZBAK3B = Filled(800, 80, kBlastColour);
    img::ROCK1 = Filled(60, 60, kMarkerColour);
    img::VALL301 = Filled(30, 30, kBulletColour);
    img::VALL3015 = Filled(30, 30, kBulletColour);
    img::VALL3016 = Filled(30, 30, kBulletColour);
    img::VAL201 = Filled(140, 20, kBulletColour);
    img::VAL1 = Filled(256, 16, kBulletColour);
    img::VAL2 = Filled(256, 16, kBulletColour);
    img::VAL12 = Filled(16, 16, kBulletColour);

    // Reseeding after ResetEnemies and the ship's placement gives every test the same random
    // sequence, whatever the reset drew.
    kzRandom::Seed(1);
    ResetEnemies();
    frameSeconds = kStep;
    effectsFlag = 1;
    clearShotsFlag = 0;
    playerVulnerable = 1;
    playerX = static_cast<float>(LayoutProfile::playerStartX);
    playerY = static_cast<float>(LayoutProfile::playerStartY);
    kzRandom::Seed(1);
}

void EnemyTest::TearDown() {
    ClearHandles();
    kzDraw::Release();
    kzSound::Release();
}

uint16_t EnemyTest::Pixel(int x, int y) const {
    const Surface16* back = kzDraw::BackSurface();
    // No bounds check: x and y must lie inside the back surface.
    return back->Row(y)[x];
}

bool EnemyTest::ExplosionSounded() {
    // Only channel 0 is read and stopped.
    const bool playing = kzSound::IsPlaying(snd::BOM, 0);
    kzSound::Stop(snd::BOM, 0);
    return playing;
}

}  // namespace enemy_test
