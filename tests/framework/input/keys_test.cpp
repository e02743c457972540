// Keys and mouse: the per-frame edge states, the forcing to 0 during a wipe, releases of the
// last key, the double-click, and the release catcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/draw/kz_draw.h"
#include "framework/system/kz_input.h"
#include "framework/system/kz_system.h"
#include "tests/support/framework_fixture.h"

namespace {

using plat::Event;
using plat::EventType;

// One frame of a key: whether it is down when the frame polls it, whether a wipe runs.
struct KeyFrame {
    bool down;
    bool wipe;
};

struct KeyCase {
    const char* what;
    std::vector<KeyFrame> frames;
    std::vector<KeyState> states;
};

class Keys : public testing_support::FrameworkTest {};

TEST_F(Keys, EdgeStatesFrameByFrame) {
    const KeyFrame d{true, false}, u{false, false}, dw{true, true}, uw{false, true};
    const std::vector<KeyCase> cases = {
        {"held three frames then released", {d, d, d, u, u}, {1, 3, 3, 2, 0}},
        {"pressed again the frame after its release", {d, d, u, d, d}, {1, 3, 2, 3, 3}},
        {"held through a wipe", {d, dw, dw, dw, d, d}, {1, 0, 0, 0, 1, 3}},
        {"released during a wipe", {d, d, uw, u}, {1, 3, 0, 0}},
        {"never pressed", {u, u}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KeyState state = 0;
        std::vector<KeyState> seen;
        for (const KeyFrame& f : c.frames) {
            kzInput::SetKeyDown('Z', f.down);
            wipeStep = f.wipe ? 3 : 0;
            kzInput::UpdateKey('Z', &state);
            seen.push_back(state);
        }
        EXPECT_EQ(seen, c.states);
    }
    wipeStep = 0;
}

TEST_F(Keys, CaptureAndOverlayReadEveryKeyAsUp) {
    kzInput::SetKeyDown(0x25, true);
    KeyState state = 0;
    kzInput::StartCapture();
    kzInput::UpdateKey(0x25, &state);
    EXPECT_EQ(state, 0);
    kzInput::StopCapture();
    kzInput::UpdateKey(0x25, &state);
    EXPECT_EQ(state, 1);
    overlayOn = 1;
    kzInput::UpdateKey(0x25, &state);
    EXPECT_EQ(state, 0);
    overlayOn = 0;
}

// Key messages through the window procedure, with the game's key command setting lastKey and
// waitKey as the game does.
void SetLastKey(int key) {
    lastKey = key;
    waitKey = key;
}

void Key(int key, bool down) {
    Event e;
    e.type = down ? EventType::KeyDown : EventType::KeyUp;
    e.key = key;
    kzInput::SetKeyDown(key, down);
    kzSystem::WindowProc(e);
}

TEST_F(Keys, ReleasingAnotherKeyKeepsLastKey) {
    kzSystem::GameHooks hooks;
    hooks.handleKeyCommand = SetLastKey;
    kzSystem::SetGameHooks(hooks);
    Key('Y', true);
    Key('N', true);
    EXPECT_EQ(lastKey, 'N');
    Key('Y', false);
    EXPECT_EQ(lastKey, 'N');
    Key('N', false);
    EXPECT_EQ(lastKey, 0);
    EXPECT_EQ(waitKey, 'N');
}

TEST_F(Keys, CountedReleases) {
    kzInput::SetCountedKey(' ');
    for (int i = 0; i < 3; ++i) {
        Key(' ', true);
        Key(' ', false);
    }
    Key('A', false);
    EXPECT_EQ(kzInput::GetReleaseCount(), 3);
}

TEST_F(Keys, KeyReleasedReportsAPressAndReleaseOnce) {
    kzSystem::GameHooks hooks;
    hooks.handleKeyCommand = SetLastKey;
    kzSystem::SetGameHooks(hooks);
    // Watching before the press.
    EXPECT_EQ(kzInput::KeyReleased({13, 0}), 0);
    Key(13, true);
    EXPECT_EQ(kzInput::KeyReleased({13, 0}), 0);  // still held
    Key(13, false);
    EXPECT_EQ(kzInput::KeyReleased({13, 0}), 13);
    EXPECT_EQ(kzInput::KeyReleased({13, 0}), 0);
    EXPECT_EQ(waitKey, 0);

    // Held before the first call: nothing until it is let go, then once.
    Key(13, true);
    EXPECT_EQ(kzInput::KeyReleased({27, 13, 0}), 0);
    Key(13, false);
    EXPECT_EQ(kzInput::KeyReleased({27, 13, 0}), 13);
    EXPECT_EQ(kzInput::KeyReleased({27, 13, 0}), 0);

    // A key not on the list is not caught; codes after the 0 do not count.
    Key('A', true);
    Key('A', false);
    EXPECT_EQ(kzInput::KeyReleased({13, 0, 'A'}), 0);
}

TEST_F(Keys, KeyReleasedCatchesMouseButtons) {
    auto mouse = [](EventType type) {
        Event e;
        e.type = type;
        e.x = 10;
        e.y = 10;
        kzSystem::WindowProc(e);
    };
    EXPECT_EQ(kzInput::KeyReleased({2, 1, 0}), 0);
    mouse(EventType::RButtonDown);
    EXPECT_EQ(kzInput::KeyReleased({2, 1, 0}), 0);
    mouse(EventType::RButtonUp);
    EXPECT_EQ(kzInput::KeyReleased({2, 1, 0}), 2);
    EXPECT_EQ(lastButton, 0);
}

Event Mouse(EventType type, uint32_t timeMs, int x, int y) {
    Event e;
    e.type = type;
    e.timeMs = timeMs;
    e.x = x;
    e.y = y;
    return e;
}

TEST_F(Keys, DoubleClickThenHoldIsNotAHeldButton) {
    kzSystem::WindowProc(Mouse(EventType::MouseMove, 0, 200, 150));
    EXPECT_EQ(mouseX, 200);
    EXPECT_EQ(mouseY, 150);
    kzSystem::WindowProc(Mouse(EventType::LButtonDown, 1000, 200, 150));
    EXPECT_EQ(leftButton, 1);
    EXPECT_EQ(heldButton, 1);
    kzSystem::WindowProc(Mouse(EventType::LButtonUp, 1080, 200, 150));
    EXPECT_EQ(leftButton, 0);
    EXPECT_EQ(heldButton, 0);
    // The second press inside the time and the box is the double-click, not a press.
    kzSystem::WindowProc(Mouse(EventType::LButtonDown, 1200, 201, 149));
    EXPECT_EQ(leftDoubleClick, 1);
    EXPECT_EQ(leftButton, 0);
    EXPECT_EQ(heldButton, 0);
    // Held on: still not held as far as the game can tell.
    kzSystem::WindowProc(Mouse(EventType::MouseMove, 1500, 205, 149));
    EXPECT_EQ(leftButton, 0);
    kzSystem::WindowProc(Mouse(EventType::LButtonUp, 1900, 205, 149));
    // A third press is a plain press again.
    kzSystem::WindowProc(Mouse(EventType::LButtonDown, 2000, 205, 149));
    EXPECT_EQ(leftButton, 1);
}

TEST_F(Keys, SlowOrDistantSecondPressIsAPlainPress) {
    struct Case {
        const char* what;
        uint32_t secondMs;
        int secondX;
        int doubleClick;
    };
    for (const Case& c : {Case{"too late", 1501, 100, 0}, Case{"too far", 1100, 103, 0},
                          Case{"in time and place", 1500, 102, 1}}) {
        SCOPED_TRACE(c.what);
        testing_support::ResetFramework();
        kzSystem::WindowProc(Mouse(EventType::LButtonDown, 1000, 100, 100));
        kzSystem::WindowProc(Mouse(EventType::LButtonUp, 1050, 100, 100));
        kzSystem::WindowProc(Mouse(EventType::LButtonDown, c.secondMs, c.secondX, 100));
        EXPECT_EQ(leftDoubleClick, c.doubleClick);
        EXPECT_EQ(leftButton, 1 - c.doubleClick);
    }
}

TEST_F(Keys, RightButtonPressedLastDecidesTheHeldButton) {
    kzSystem::WindowProc(Mouse(EventType::LButtonDown, 0, 0, 0));
    kzSystem::WindowProc(Mouse(EventType::RButtonDown, 10, 50, 50));
    EXPECT_EQ(heldButton, 2);
    EXPECT_EQ(lastButton, 2);
    kzSystem::WindowProc(Mouse(EventType::LButtonUp, 20, 0, 0));
    EXPECT_EQ(heldButton, 2);  // the left release does not clear the right hold
    EXPECT_EQ(leftButton, 0);
    EXPECT_EQ(rightButton, 1);
    kzSystem::WindowProc(Mouse(EventType::RButtonUp, 30, 50, 50));
    EXPECT_EQ(heldButton, 0);
}

}  // namespace
