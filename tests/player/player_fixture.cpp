/*
 * Builds the fixtures the ship's tests share and the helpers they call. PlayerTest opens a
 * headless window and a screen of the layout's size clipped to the play field, clears input,
 * resets the game and stage, then pins level, ship type, controls, mode and frame time.
 * SoundedPlayerTest adds a temporary directory holding two silent WAV files it writes itself, and
 * loads them into the shot and bomb handles. Its TearDown releases sound before the base releases
 * drawing. The helpers hold a key set, run MovePlayer or a stage-ordered frame, and read
 * back-surface pixels.
 */
#include "tests/player/player_fixture.h"

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "framework/sound/kz_sound.h"
#include "framework/system/kz_input.h"
#include "framework/system/kz_system.h"
#include "game/flow/sounds.h"
#include "game/world/game_state.h"
#include "game/world/reset.h"
#include "layout/layout_profile.h"
#include "platform/headless/headless_audio.h"
#include "player/weapons.h"

namespace player_test {

void PlayerTest::SetUp() {
    testing_support::FrameworkTest::SetUp();
    plat::OpenWindow("test");
    // ASSERT inside SetUp ends the test at once if the screen cannot be made, so no test body runs
    // without a back surface.
    ASSERT_EQ(kzDraw::Screen(LayoutProfile::screenWidth, LayoutProfile::screenHeight, 2), 1);
    kzDraw::SetClip(LayoutProfile::fieldLeft, LayoutProfile::fieldTop, LayoutProfile::fieldRight,
                    LayoutProfile::screenHeight);
    kzInput::InitState();
    ReleaseShipKeys();
    secondShotFlash = 0;
    // Both resets run before the assignments below, so these fixed values win over whatever the
    // resets set.
    ResetGame();
    ResetStage();
    level = 1;
    shipType = 1;
    keyboardControl = 1;
    mouseControl = 0;
    gameMode = 1;
    gameVariant = 0;
    // 0.016 s is one frame at about 60 frames a second.
    frameSeconds = 0.016f;
}

void PlayerTest::TearDown() {
    kzDraw::Release();
}

void PlayerTest::HoldKeys(std::initializer_list<int> keys) {
    // Clearing first means keys held by an earlier call are released, not added to.
    kzInput::ClearKeyTable();
    for (int key : keys) kzInput::SetKeyDown(key, true);
}

void PlayerTest::Move(std::initializer_list<int> keys) {
    HoldKeys(keys);
    MovePlayer();
}

void PlayerTest::StageFrame(std::initializer_list<int> keys) {
    kzDraw::Clear();
    DrawPlayerShots();
    HoldKeys(keys);
    MovePlayer();
    // The special shot is scheduled only while its attack flag is 1, and before CollideShots, so
    // any new slot moves in the same frame.
    if (specialAttackActive == 1) SpecialShot::Schedule();
    CollideShots();
}

uint16_t PlayerTest::PixelAt(int x, int y) {
    Surface16* back = kzDraw::BackSurface();
    // Coordinates off the surface, or a missing back surface, read as 0, which the tests treat as
    // nothing drawn.
    if (!back || x < 0 || y < 0 || x >= back->width || y >= back->height) return 0;
    return back->Row(y)[x];
}

namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    // Writes the lowest byte first, the little-endian order WAV headers use.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A mono 16-bit WAV of silence, long enough to stay playing between two checks.
void WriteSilentWave(const std::string& path) {
    constexpr uint32_t kRate = 22050;
    // 22050 samples of 2 bytes each gives 44100 data bytes.
    constexpr uint32_t kBytes = kRate * 2;
    std::vector<uint8_t> out{'R', 'I', 'F', 'F'};
    // The RIFF size counts everything after this field: 36 header bytes plus 44100 data bytes,
    // which is 44136.
    Put32(out, 36 + kBytes);
    for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<uint8_t>(c));
    Put32(out, 16);
    Put32(out, 1 | (1 << 16));  // PCM, mono
    Put32(out, kRate);
    Put32(out, kRate * 2);
    // Like the format word, this packs two 16-bit header fields into one 32-bit write, low field
    // first.
    Put32(out, 2 | (16 << 16));  // block align 2, 16 bits
    for (char c : std::string("data")) out.push_back(static_cast<uint8_t>(c));
    Put32(out, kBytes);
    out.resize(out.size() + kBytes, 0);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // If the file cannot be opened, nothing is written, and the later LoadObject asserts then
    // fail.
    if (!f) return;
    std::fwrite(out.data(), 1, out.size(), f);
    std::fclose(f);
}

}  // namespace

void SoundedPlayerTest::SetUp() {
    PlayerTest::SetUp();
    // The executable path is placed in the temporary directory, the same place where SOUND/ and
    // its files are created.
    plat::headless::SetExecutablePath(dir_.File("Tolvane"));
    std::filesystem::create_directories(dir_.File("SOUND"));
    WriteSilentWave(dir_.File("SOUND/SHOT.WAV"));
    WriteSilentWave(dir_.File("SOUND/BOM.WAV"));
    plat::headless::ResetAudio();
    ASSERT_EQ(kzSound::Init(), 1);
    // Slots are reset after Init so handles start fresh for every test.
    kzSound::ResetSlots();
    snd::SHOT = kzSound::LoadObject("SOUND/SHOT.WAV", 1);
    ASSERT_GE(snd::SHOT, 0);
    snd::BOM = kzSound::LoadObject("SOUND/BOM.WAV", 1);
    ASSERT_GE(snd::BOM, 0);
}

void SoundedPlayerTest::TearDown() {
    kzSound::Release();
    // The handles are zeroed so no later test keeps a handle into released slots.
    kzSound::ResetSlots();
    snd::SHOT = 0;
    snd::BOM = 0;
    PlayerTest::TearDown();
}

bool SoundedPlayerTest::ShotSoundStarted() {
    bool playing = kzSound::IsPlaying(snd::SHOT, 0);
    // Stopping after the read makes the next call report only a sound started since this one. The
    // one-second file keeps playing between the two calls.
    kzSound::Stop(snd::SHOT, 0);
    return playing;
}

bool SoundedPlayerTest::BombSoundStarted() {
    bool playing = kzSound::IsPlaying(snd::BOM, 0);
    kzSound::Stop(snd::BOM, 0);
    return playing;
}

ImageHandle MakePicture(int width, int height, uint16_t value) {
    ImageHandle image = kzDraw::CreateObject(width, height, 2);
    Surface16* surface = kzDraw::ObjectSurface(image);
    // With no surface, the handle is returned unfilled.
    if (surface)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) surface->Row(y)[x] = value;
    return image;
}

}  // namespace player_test
