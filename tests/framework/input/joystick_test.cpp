// The joystick services on scripted joysticks: directions against the centre, the keypad,
// buttons with their edge states and levels, ramped axes, and joysticks that come and go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/draw/kz_draw.h"
#include "framework/system/kz_input.h"
#include "framework/system/kz_system.h"
#include "platform/headless/headless_audio.h"
#include "tests/support/framework_fixture.h"

namespace {

namespace hl = plat::headless;

// Each test starts with the framework reset and no scripted joysticks plugged in. TearDown unplugs
// them again so they do not carry into the next test.
class Joystick : public testing_support::FrameworkTest {
  protected:
    void SetUp() override {
        testing_support::ResetFramework();
        hl::ResetJoysticks();
    }
    void TearDown() override { hl::ResetJoysticks(); }

    // Joystick 0 plugged in and calibrated at centre.
    void CalibratedAt(uint32_t x, uint32_t y) {
        // Plugging in before InitJoystick makes the calibration take (x, y) as the resting centre.
        hl::PlugJoystick(0, x, y);
        kzInput::InitJoystick();
    }
    std::pair<int, int> Direction(int joystick = 0) {
        // 9 is never a direction (-1, 0 or 1), so an output JoyDirection leaves unwritten shows as
        // 9 instead of passing for 0.
        int dx = 9, dy = 9;
        kzInput::JoyDirection(joystick, &dx, &dy);
        return {dx, dy};
    }
};

TEST_F(Joystick, DirectionThresholdsAroundTheCentre) {
    CalibratedAt(32767, 32767);
    struct Case {
        uint32_t position;
        int direction;
    };
    // Low threshold 32767 / 2 = 16383, high 32767 + 16383 = 49150.
    for (const Case& c : {Case{0, -1}, Case{16383, -1}, Case{16384, 0}, Case{32767, 0},
                          Case{49149, 0}, Case{49150, 1}, Case{65535, 1}}) {
        SCOPED_TRACE(c.position);
        // Each axis is moved alone while the other rests at centre, so a wrong reading points at
        // one axis.
        hl::MoveJoystick(0, c.position, 32767);
        EXPECT_EQ(Direction(), std::make_pair(c.direction, 0));
        hl::MoveJoystick(0, 32767, c.position);
        EXPECT_EQ(Direction(), std::make_pair(0, c.direction));
    }
}

TEST_F(Joystick, WhereBothThresholdsHoldTheHighOneWins) {
    // A joystick resting at 0 when calibrated has both thresholds at 0.
    CalibratedAt(0, 0);
    // Position 0 is at or below the low threshold and at or above the high one, so both sides
    // match.
    hl::MoveJoystick(0, 0, 0);
    EXPECT_EQ(Direction(), std::make_pair(1, 1));
    // The keypad tests the low side first.
    EXPECT_EQ(kzInput::JoyPad(0), 7);
}

TEST_F(Joystick, KeypadDigits) {
    CalibratedAt(32767, 32767);
    struct Case {
        uint32_t x, y;
        int digit;
    };
    // Digits follow a numeric keypad with y = 0 as the top row: digit = 5 - 3*dy + dx. For
    // example, (0, 0) gives dx = dy = -1, so 5 + 3 - 1 = 7.
    for (const Case& c : {Case{0, 0, 7}, Case{32767, 0, 8}, Case{65535, 0, 9}, Case{0, 32767, 4},
                          Case{32767, 32767, 5}, Case{65535, 32767, 6}, Case{0, 65535, 1},
                          Case{32767, 65535, 2}, Case{65535, 65535, 3}}) {
        hl::MoveJoystick(0, c.x, c.y);
        EXPECT_EQ(kzInput::JoyPad(0), c.digit) << c.x << "," << c.y;
    }
}

TEST_F(Joystick, AbsentAtStartThenPluggedIn) {
    kzInput::InitJoystick();
    // With no joystick present, the centre falls back to 32767 and every reader returns its
    // neutral value.
    int cx = 0, cy = 0;
    kzInput::GetJoyCentre(0, &cx, &cy);
    EXPECT_EQ(std::make_pair(cx, cy), std::make_pair(32767, 32767));
    EXPECT_EQ(Direction(), std::make_pair(0, 0));
    EXPECT_EQ(kzInput::JoyPad(0), 5);
    EXPECT_EQ(kzInput::JoyButton(0, 1), 0);
    int x = 9, y = 9;
    kzInput::JoyAxes(0, &x, &y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(0, 0));

    // Plugged in resting off the middle: calibrated on its first reading, so it rests.
    hl::PlugJoystick(0, 30000, 36000);
    EXPECT_EQ(Direction(), std::make_pair(0, 0));
    kzInput::GetJoyCentre(0, &cx, &cy);
    EXPECT_EQ(std::make_pair(cx, cy), std::make_pair(30000, 36000));
    // Thresholds now follow the new centre. For x, low = 30000 / 2 = 15000, so 15000 reads -1. For
    // y, high = 36000 + 18000 = 54000, so 54000 reads 1.
    hl::MoveJoystick(0, 15000, 54000);
    EXPECT_EQ(Direction(), std::make_pair(-1, 1));

    // Pulled out it reads neutral; plugged in again, it is calibrated again.
    hl::UnplugJoystick(0);
    EXPECT_EQ(Direction(), std::make_pair(0, 0));
    hl::PlugJoystick(0, 20000, 20000);
    EXPECT_EQ(Direction(), std::make_pair(0, 0));
    // The centre is now 20000, so the low threshold is 10000 and x = 10000 reads -1.
    hl::MoveJoystick(0, 10000, 20000);
    EXPECT_EQ(Direction(), std::make_pair(-1, 0));
}

TEST_F(Joystick, TwoJoysticksAndNumbersBeyond) {
    hl::PlugJoystick(0, 32767, 32767);
    // The mask 0b10 holds button 2 of joystick 1 down from the start.
    hl::PlugJoystick(1, 32767, 32767, 0b10);
    kzInput::InitJoystick();
    EXPECT_GT(hl::JoystickConfigChanges(), 0);
    hl::MoveJoystick(1, 0, 65535);
    EXPECT_EQ(Direction(1), std::make_pair(-1, 1));
    EXPECT_EQ(Direction(0), std::make_pair(0, 0));
    EXPECT_EQ(kzInput::JoyButton(1, 2), 1);
    EXPECT_EQ(kzInput::JoyButton(0, 2), 0);
    // -1 is negative, 2 is one past the two plugged joysticks, and 16 is further out. Every reader
    // gives its neutral value for all three.
    for (int bad : {-1, 2, 16}) {
        EXPECT_EQ(Direction(bad), std::make_pair(0, 0));
        EXPECT_EQ(kzInput::JoyButton(bad, 1), 0);
        EXPECT_EQ(kzInput::JoyPad(bad), 5);
        EXPECT_EQ(kzInput::JoyButtonState(bad, 1), 0);
        EXPECT_EQ(kzInput::JoyButtonLevel(bad, 1), 0);
    }
}

TEST_F(Joystick, ButtonsAreBitsOfTheMask) {
    CalibratedAt(32767, 32767);
    // Bit n-1 of the mask is button n, so 0b1001 presses buttons 1 and 4. Buttons 0 and 33 fall
    // outside the mask and read 0.
    hl::SetJoystickButtons(0, 0b1001);
    int b[4] = {9, 9, 9, 9};
    kzInput::JoyButtons(0, &b[0], &b[1], &b[2], &b[3]);
    EXPECT_EQ(std::vector<int>(b, b + 4), (std::vector<int>{1, 0, 0, 1}));
    EXPECT_EQ(kzInput::JoyButton(0, 1), 1);
    EXPECT_EQ(kzInput::JoyButton(0, 4), 1);
    EXPECT_EQ(kzInput::JoyButton(0, 0), 0);
    EXPECT_EQ(kzInput::JoyButton(0, 33), 0);
}

TEST_F(Joystick, ButtonEdgeStatesAndTheirWipe) {
    CalibratedAt(32767, 32767);
    struct Frame {
        uint32_t mask;
        int wipe;
        KeyState state;
    };
    // States are 0 up, 1 pressed this frame, 2 released this frame, and 3 held. A wipe forces 0
    // while it runs, and a button still held after the wipe reads 1 again, as a fresh press.
    const std::vector<Frame> frames = {{1, 0, 1}, {1, 0, 3}, {0, 0, 2}, {0, 0, 0},
                                       {1, 0, 1}, {1, 3, 0}, {1, 0, 1}};
    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        hl::SetJoystickButtons(0, frames[i].mask);
        wipeStep = frames[i].wipe;
        EXPECT_EQ(kzInput::JoyButtonState(0, 1), frames[i].state);
    }
    wipeStep = 0;
    // A failed read leaves the kept states alone.
    int s[4];
    kzInput::JoyButtonStates(0, &s[0], &s[1], &s[2], &s[3]);
    // The last frame left the state at 1, and the button is still down, so it reads 3.
    EXPECT_EQ(s[0], 3);
    hl::UnplugJoystick(0);
    kzInput::JoyButtonStates(0, &s[0], &s[1], &s[2], &s[3]);
    EXPECT_EQ(s[0], 0);
    hl::PlugJoystick(0, 32767, 32767, 0);
    // The state kept before the unplug was held (3). Coming back released, it reads 2, which shows
    // the unplug did not wipe the kept state.
    EXPECT_EQ(kzInput::JoyButtonState(0, 1), 2);
}

TEST_F(Joystick, ButtonLevelsRiseWhileHeld) {
    CalibratedAt(32767, 32767);
    // A button rate of 40 a second over 0.5-second frames adds 20 per read, up to a cap of 100.
    kzInput::SetJoyRates(0, 0.0f, 40.0f);
    frameSeconds = 0.5f;
    hl::SetJoystickButtons(0, 0b11);
    const int expected[] = {20, 40, 60, 80, 100, 100};
    for (int level : expected) EXPECT_EQ(kzInput::JoyButtonLevel(0, 1), level);
    int l[4];
    kzInput::JoyButtonLevels(0, &l[0], &l[1], &l[2], &l[3]);
    // Button 2 has been down since the mask was set but is read here for the first time, so it
    // reads 20: levels rise per read, not per frame.
    EXPECT_EQ(std::vector<int>(l, l + 4), (std::vector<int>{100, 20, 0, 0}));
    hl::SetJoystickButtons(0, 0);
    EXPECT_EQ(kzInput::JoyButtonLevel(0, 1), 0);
    // Unplugged: the level reads as released.
    hl::SetJoystickButtons(0, 0b1);
    // This read raises the level to 20, so the unplug below shows a drop from a nonzero level.
    kzInput::JoyButtonLevel(0, 1);
    hl::UnplugJoystick(0);
    EXPECT_EQ(kzInput::JoyButtonLevel(0, 1), 0);
}

TEST_F(Joystick, AnalogAxesRampAndSettle) {
    CalibratedAt(32767, 32767);
    // An axis rate of 100 over 0.25-second frames moves each level 25 per read toward -100, 0 or
    // 100, following the direction. For example, step 7 sends x from 75 down to 50 (target 0)
    // while y stays at -100.
    kzInput::SetJoyRates(0, 100.0f, 0.0f);
    frameSeconds = 0.25f;
    struct Step {
        uint32_t x, y;
        int ax, ay;
    };
    const std::vector<Step> steps = {
        {65535, 0, 25, -25},   {65535, 0, 50, -50},     {65535, 0, 75, -75},  {65535, 0, 100, -100},
        {65535, 0, 100, -100}, {32767, 32767, 75, -75}, {32767, 0, 50, -100}, {0, 32767, 25, -75},
        {0, 32767, 0, -50},    {0, 32767, -25, -25},    {32767, 32767, 0, 0}, {32767, 32767, 0, 0},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        hl::MoveJoystick(0, steps[i].x, steps[i].y);
        int ax = 99, ay = 99;
        kzInput::JoyAnalog(0, &ax, &ay);
        EXPECT_EQ(std::make_pair(ax, ay), std::make_pair(steps[i].ax, steps[i].ay));
    }
    kzInput::ResetJoyLevels();
    hl::MoveJoystick(0, 65535, 32767);
    int ax, ay;
    kzInput::JoyAnalog(0, &ax, &ay);
    // After the reset the ramp starts again from 0, with the same rate and frame time, so the
    // first step is 25.
    EXPECT_EQ(ax, 25);
}

TEST_F(Joystick, AxesAreTheRawReading) {
    CalibratedAt(32767, 32767);
    hl::MoveJoystick(0, 123, 65535);
    int x, y;
    kzInput::JoyAxes(0, &x, &y);
    // JoyAxes returns the raw positions, not offsets from the calibrated centre.
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(123, 65535));
}

}  // namespace
