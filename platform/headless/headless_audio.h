// Control of the headless audio output, synthesiser and joysticks, for tests and benchmarks.
// The output stream renders only when a test asks for frames; the synthesiser is a fake that
// records what it is told, unless a test switches to the real one.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/platform.h"

namespace plat::headless {

// ---- Audio output ----
// Back to a machine with an audio device, stream closed, fake synthesiser closed and empty.
void ResetAudio();
// Without a device OpenAudio fails.
void SetAudioAvailable(bool available);
// Runs the render function for frames frames into out (interleaved stereo); false and silence
// while the stream is closed.
bool RenderAudio(int16_t* out, int frames);
// The same, into a buffer of its own.
std::vector<int16_t> RenderAudioFrames(int frames);

// ---- Synthesiser ----
// Without a soundfont OpenSynth fails.
void SetSynthAvailable(bool available);
// Real FluidSynth instead of the fake (takes effect at the next OpenSynth); OpenSynth then
// fails when no soundfont is installed.
void UseRealSynth(bool real);

struct SynthRecord {
    uint64_t frame = 0;  // frames rendered before the message arrived
    uint8_t status = 0;  // 0xF0 for a system-exclusive message, 0xFF for SynthSilence
    uint8_t data1 = 0;
    uint8_t data2 = 0;
};
// What the fake synthesiser was told, in order.
const std::vector<SynthRecord>& SynthRecords();
void ClearSynthRecords();
// Notes the fake synthesiser has sounding (note on without its note off yet).
int SoundingNotes();
// Frames the synthesiser has rendered since it was opened.
uint64_t SynthFramesRendered();
// The functions above wait for a prepared opening (PrepareSynth) to end. While held, a prepared
// opening does not end, as if its soundfont were still loading; release it from another thread
// once the main thread waits for it (SynthAwaiters above 0).
void HoldSynthOpening(bool hold);
int SynthAwaiters();

// ---- Joysticks ----
void ResetJoysticks();
void PlugJoystick(int index, uint32_t x, uint32_t y, uint32_t buttons = 0);
void MoveJoystick(int index, uint32_t x, uint32_t y);
void SetJoystickButtons(int index, uint32_t buttons);
void UnplugJoystick(int index);
int JoystickConfigChanges();

}  // namespace plat::headless
