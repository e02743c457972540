// Joysticks 0 and 1 on SDL's raw joystick interface. Each number keeps the device it opened
// until that device goes away; an empty number takes the next device no other number holds.
#include <SDL.h>

#include <array>

#include "platform/platform.h"
#include "platform/sdl/sdl_internal.h"

namespace plat {
namespace {

std::array<SDL_Joystick*, 2> slots{};
bool subsystemUp = false;
bool subsystemFailed = false;

bool EnsureSubsystem() {
    if (subsystemUp) return true;
    if (subsystemFailed) return false;
    sdl::BeforeInit();
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
        subsystemFailed = true;
        return false;
    }
    subsystemUp = true;
    return true;
}

bool HeldByOtherSlot(int index, SDL_JoystickID id) {
    for (size_t i = 0; i < slots.size(); ++i)
        if (static_cast<int>(i) != index && slots[i] && SDL_JoystickInstanceID(slots[i]) == id)
            return true;
    return false;
}

// Drops a device that went away and takes a new one for an empty number.
SDL_Joystick* Refresh(int index) {
    SDL_Joystick*& j = slots[static_cast<size_t>(index)];
    if (j && !SDL_JoystickGetAttached(j)) {
        SDL_JoystickClose(j);
        j = nullptr;
    }
    if (!j) {
        int count = SDL_NumJoysticks();
        for (int device = 0; device < count && !j; ++device) {
            if (HeldByOtherSlot(index, SDL_JoystickGetDeviceInstanceID(device))) continue;
            j = SDL_JoystickOpen(device);
        }
    }
    return j;
}

uint32_t AxisValue(SDL_Joystick* j, int axis) {
    if (axis >= SDL_JoystickNumAxes(j)) return 32767;
    return static_cast<uint32_t>(static_cast<int>(SDL_JoystickGetAxis(j, axis)) + 32768);
}

}  // namespace

bool ReadJoystick(int index, JoyReading& reading) {
    if (index < 0 || index >= static_cast<int>(slots.size()) || !EnsureSubsystem()) return false;
    SDL_JoystickUpdate();  // also notices devices plugged in or pulled out
    SDL_Joystick* j = Refresh(index);
    if (!j) return false;
    reading.x = AxisValue(j, 0);
    reading.y = AxisValue(j, 1);
    reading.buttons = 0;
    int buttons = SDL_JoystickNumButtons(j);
    for (int b = 0; b < buttons && b < 32; ++b)
        if (SDL_JoystickGetButton(j, b)) reading.buttons |= 1u << b;
    return true;
}

void JoystickConfigChanged() {
    if (!EnsureSubsystem()) return;
    SDL_JoystickUpdate();
    for (int index = 0; index < static_cast<int>(slots.size()); ++index) Refresh(index);
}

}  // namespace plat
