// The audio output stream and the synthesiser behind the music. The framework mixes its own
// sound buffers; the platform gives it one stereo 16-bit output stream whose render function
// it calls from its audio thread, and a General MIDI synthesiser that render function drives.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat {

// ---- Output stream ----

// Fills frames of interleaved 16-bit stereo. Runs on the audio thread with the audio lock held:
// it must not allocate, block or call back into the platform except the Synth* functions and
// PostMidiDone.
using AudioRenderFn = void (*)(int16_t* out, int frames, void* user);

// Opens the output stream at sampleRate frames a second and starts calling render. False when
// there is no audio device (one line on stderr says so).
bool OpenAudio(int sampleRate, AudioRenderFn render, void* user);
void CloseAudio();
bool AudioIsOpen();
int AudioSampleRate();  // 0 while closed

// Keeps the render function out while the main thread changes what it reads. Not recursive.
void LockAudio();
void UnlockAudio();

// Tells the main thread that the music reached the end of its piece: an EventType::MidiDone
// event arrives through PollEvent. Safe to call from the render function.
void PostMidiDone();

// ---- Synthesiser ----

// Opens the synthesiser for output at sampleRate. False when it cannot be had (no soundfont;
// one line on stderr says so). Opening an open synthesiser keeps it.
bool OpenSynth(int sampleRate);
void CloseSynth();
bool SynthIsOpen();
// One channel message: status byte (0x80-0xEF) and its one or two data bytes.
void SynthMessage(uint8_t status, uint8_t data1, uint8_t data2);
// A system-exclusive message without its framing F0 and F7 bytes.
void SynthSysex(const uint8_t* data, size_t size);
// Silences every voice at once and resets the controllers of every channel.
void SynthSilence();
// Writes frames of interleaved 16-bit stereo (the sound of every voice still playing).
void SynthRender(int16_t* out, int frames);

}  // namespace plat
