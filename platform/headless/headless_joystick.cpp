// Headless joysticks: whatever a test plugged in, moved and pressed.
#include <array>

#include "platform/headless/headless_audio.h"

namespace plat {
namespace {

// Unplugging clears only present, so the reading is kept; MoveJoystick and SetJoystickButtons
// still change an unplugged stick.
struct FakeJoystick {
    bool present = false;
    JoyReading reading;
};
// File-scope state with two slots, indexes 0 and 1, cleared only by ResetJoysticks, not by
// headless::Reset.
std::array<FakeJoystick, 2> sticks;
int configChanges = 0;

FakeJoystick* Stick(int index) {
    // Any other index gives null; the control functions then do nothing and ReadJoystick returns
    // false.
    return index >= 0 && index < 2 ? &sticks[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

bool ReadJoystick(int index, JoyReading& reading) {
    FakeJoystick* s = Stick(index);
    if (!s || !s->present) return false;
    reading = s->reading;
    return true;
}

void JoystickConfigChanged() {
    // Only counted, for tests to read through JoystickConfigChanges.
    ++configChanges;
}

namespace headless {

void ResetJoysticks() {
    sticks = {};
    configChanges = 0;
}

void PlugJoystick(int index, uint32_t x, uint32_t y, uint32_t buttons) {
    if (FakeJoystick* s = Stick(index)) {
        s->present = true;
        s->reading = {x, y, buttons};
    }
}

void MoveJoystick(int index, uint32_t x, uint32_t y) {
    if (FakeJoystick* s = Stick(index)) {
        s->reading.x = x;
        s->reading.y = y;
    }
}

void SetJoystickButtons(int index, uint32_t buttons) {
    if (FakeJoystick* s = Stick(index)) s->reading.buttons = buttons;
}

void UnplugJoystick(int index) {
    if (FakeJoystick* s = Stick(index)) s->present = false;
}

int JoystickConfigChanges() {
    return configChanges;
}

}  // namespace headless
}  // namespace plat
