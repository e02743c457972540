// Feeds arbitrary bytes to the standard MIDI file reader and works out the event frames.
#include <cstddef>
#include <cstdint>

#include "framework/sound/smf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kzMidi::Song song;
    if (kzMidi::ParseSmf(data, size, song)) song.SetRate(44100);
    return 0;
}
