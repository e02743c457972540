// A fresh game on the headless platform for the ship's tests: a screen in the program's
// layout, a new game at level 1, and pictures made in the test with a colour each.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "framework/draw/kz_draw.h"
#include "tests/support/framework_fixture.h"

namespace player_test {

class PlayerTest : public testing_support::FrameworkTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Holds exactly these keys (every other key is up) for the next reads.
    static void HoldKeys(std::initializer_list<int> keys);
    // One MovePlayer with these keys held.
    static void Move(std::initializer_list<int> keys);
    // One frame as a stage runs the ship: shots drawn, then the move, then the pass.
    static void StageFrame(std::initializer_list<int> keys);
    // The back surface's pixel, 0 outside it.
    static uint16_t PixelAt(int x, int y);
};

// Loads short silent SOUND/SHOT.WAV and SOUND/BOM.WAV files, written for the test, into the
// two sound handles.
class SoundedPlayerTest : public PlayerTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    // True when the shot sound was started since the last call.
    static bool ShotSoundStarted();
    // True when the explosion sound was started since the last call.
    static bool BombSoundStarted();
    testing_support::TempDir dir_;
};

// A picture of the given size in one colour, made for the test.
ImageHandle MakePicture(int width, int height, uint16_t value);

}  // namespace player_test
