// What the sound pack shares with the loose-file loader: picking a slot and filling it.
#pragma once

#include <memory>

#include "framework/sound/kz_sound.h"
#include "framework/sound/mixer.h"
#include "framework/sound/wave.h"

namespace kzSound::internal {

// The slot a load fills (the lowest free one, or the one being rebuilt) and the number of
// copies; -1 after the error box when there is none or mix asks for too many.
int PickSlot(const char* context, int mix, int* copies);
// Fills the slot with the samples; -1 after the error box when they cannot be played or the
// name does not fit (nameTooLong is the box's text; file names the file on standard error).
SoundHandle FillSlot(const char* context, int slotIndex, int copies, int mix, const char* name,
                     const WaveFile& wave, const char* nameTooLong, const char* file);
// The samples as the mixer plays them: 16-bit signed, whole frames only. pcm must describe the
// wave (DescribePcm).
std::unique_ptr<kzMixer::SoundData> Decode(const WaveFile& wave, const PcmFormat& pcm);
// Loads a streamed slot again from its own pack, with its loop point.
void ReloadStream(int slot);

}  // namespace kzSound::internal
