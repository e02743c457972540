// FluidSynth as a plain synthesiser, shared by both backends. No FluidSynth audio driver and no
// FluidSynth player: the framework's sequencer drives it and the audio callback renders it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace plat::fluid {

// TOLVANE_SOUNDFONT when set, else the first General MIDI soundfont found in the usual
// Debian places; "" when none exists.
std::string FindSoundfont();

// Loads the soundfont and makes the synthesiser; false (and one line on stderr) when it
// cannot. Opening an open synthesiser keeps it.
bool Open(int sampleRate);
void Close();
bool IsOpen();
void Message(uint8_t status, uint8_t data1, uint8_t data2);
void Sysex(const uint8_t* data, size_t size);
void Silence();
void Render(int16_t* out, int frames);

}  // namespace plat::fluid
