// Sound services until the mixer lands: everything is off.
#include "framework/sound/kz_sound.h"

int midiOpen = 0;

namespace kzSound {
int Init() {
    return 1;
}
void Release() {}
}  // namespace kzSound

namespace kzMidi {
int Init() {
    return 1;
}
void OnNotify() {}
void Stop() {}
}  // namespace kzMidi
