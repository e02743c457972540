// Joysticks 0 and 1, read the way the game expects them: both axes in 0..65535 with the rest
// position near the middle, buttons as a mask (button n is bit n - 1).
#pragma once

#include <cstdint>

namespace plat {

struct JoyReading {
    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t buttons = 0;
};

// Reads joystick index (0 or 1); false when no joystick is there. A joystick plugged in or
// pulled out is noticed by the next read.
bool ReadJoystick(int index, JoyReading& reading);
// The set of joysticks may have changed: look again.
void JoystickConfigChanged();

}  // namespace plat
