// Holds the audio lock for a scope: the audio thread reads the slots and the sequencer while it
// renders.
#pragma once

#include "platform/platform.h"

namespace kzSound {

class AudioLock {
  public:
    AudioLock() { plat::LockAudio(); }
    ~AudioLock() { plat::UnlockAudio(); }
    AudioLock(const AudioLock&) = delete;
    AudioLock& operator=(const AudioLock&) = delete;
};

}  // namespace kzSound
