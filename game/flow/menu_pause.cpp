#include "game/flow/menu_pause.h"

#include "framework/system/kz_system.h"

void PauseAfterFrame(int ms) {
    // The framework's delay waits until more than its argument has passed, and restarts the
    // frame clock: the ending still moves the ship by this frame's time after its pause.
    const float keep = frameSeconds;
    kzSystem::Delay(ms - 1);
    frameSeconds = keep;
}
