// Key and mouse state from the window messages, and the per-frame key edge states.
#include <array>
#include <cstddef>

#include "framework/draw/kz_draw.h"
#include "framework/system/kz_input.h"

int lastKey = 0, waitKey = 0, keyCapture = 0, countedKey = 0, releaseCount = 0;
int keyReleaseState = 0, keyReleaseCode = 0;
int mouseX = 0, mouseY = 0, leftButton = 0, rightButton = 0, leftDoubleClick = 0;
int heldButton = 0, lastButton = 0;

namespace kzInput {
namespace {
std::array<bool, 256> keyDown{};
}

// Codes outside 0..255 read as up, and SetKeyDown ignores them.
bool IsKeyDown(int virtualKey) {
    return virtualKey >= 0 && virtualKey < 256 && keyDown[static_cast<size_t>(virtualKey)];
}

void SetKeyDown(int virtualKey, bool down) {
    if (virtualKey >= 0 && virtualKey < 256) keyDown[static_cast<size_t>(virtualKey)] = down;
}

void ClearKeyTable() {
    keyDown.fill(false);
}

void InitState() {
    lastKey = waitKey = keyCapture = countedKey = releaseCount = 0;
    keyReleaseState = keyReleaseCode = 0;
    mouseX = mouseY = leftButton = rightButton = leftDoubleClick = 0;
    heldButton = lastButton = 0;
    ClearKeyTable();
}

// Down from 0 gives 1 and down from any other state gives 3; up from 1 or 3 gives 2, otherwise 0.
// Because of the forcing to 0, a key still held when a wipe, the overlay or capture ends steps
// from 0 and reads 1 again.
KeyState NextKeyState(KeyState state, bool down) {
    KeyState next;
    if (down)
        next = state == 0 ? 1 : 3;
    else
        next = (state == 1 || state == 3) ? 2 : 0;
    // Nothing counts as pressed while a wipe or the overlay runs, or keys are captured.
    if (wipeStep != 0 || overlayOn != 0 || keyCapture == 1) next = 0;
    return next;
}

void UpdateKey(int virtualKey, KeyState* state) {
    if (!state) return;
    *state = NextKeyState(*state, IsKeyDown(virtualKey));
}

void StartCapture() {
    keyCapture = 1;
}

void StopCapture() {
    keyCapture = 0;
    lastKey = 0;
}

void SetCountedKey(int virtualKey) {
    countedKey = virtualKey;
    releaseCount = 0;
}

int GetReleaseCount() {
    return releaseCount;
}

// Steps are 0 idle, 1 armed and 2 matched. It arms only while no key and no button is held, so a
// press already under way is not taken. Codes are scanned up to a 0, and 1 and 2 stand for the
// left and right mouse buttons. A match is returned once, on release, and clearing waitKey and
// lastButton keeps it from returning again; a different press in between drops the match.
int KeyReleased(std::initializer_list<int> codes) {
    int& s = keyReleaseState;
    int& c = keyReleaseCode;
    if (s == 0 && lastKey == 0 && heldButton == 0) s = 1;
    if (s == 1) {
        for (int code : codes) {
            if (code == 0) break;
            if (code == waitKey || code == lastButton) {
                c = code;
                s = 2;
                break;
            }
        }
    }
    if (s == 2) {
        bool isButton = c == 1 || c == 2;
        if ((!isButton && waitKey != c) || (isButton && lastButton != c)) {
            s = 0;
        } else if ((!isButton && lastKey == 0) || (isButton && heldButton == 0)) {
            s = 0;
            waitKey = 0;
            lastButton = 0;
            return c;
        }
    }
    return 0;
}

void OnKeyDown(int) {}  // the key commands set lastKey and waitKey

void OnKeyUp(int virtualKey) {
    // Releasing an earlier key while a later one is still held leaves lastKey set.
    if (virtualKey == lastKey) lastKey = 0;
    if (virtualKey == overlayKey) overlayKey = 0;
    if (virtualKey == countedKey) ++releaseCount;
}

void OnMouseMove(int x, int y) {
    mouseX = x;
    mouseY = y;
}

void OnLeftDown() {
    // Presses are ignored while capturing, but releases still clear the flags.
    if (keyCapture) return;
    leftButton = 1;
    heldButton = 1;
    lastButton = 1;
}

void OnLeftUp() {
    leftButton = 0;
    // After left then right are pressed, heldButton is 2, so releasing left keeps it.
    if (heldButton == 1) heldButton = 0;
}

void OnRightDown() {
    if (keyCapture) return;
    rightButton = 1;
    heldButton = 2;
    lastButton = 2;
}

void OnRightUp() {
    rightButton = 0;
    if (heldButton == 2) heldButton = 0;
}

void OnLeftDoubleClick() {
    if (!keyCapture) leftDoubleClick = 1;
}

}  // namespace kzInput
