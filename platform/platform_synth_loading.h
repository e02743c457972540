// Loading the synthesiser behind the program's first scenes: a soundfont takes a good part of a
// second to load, and the first scenes play no music.
#pragma once

namespace plat {

// Starts opening the synthesiser (OpenSynth) on a thread of its own and returns at once. Until
// AwaitSynth has returned, no Synth* function but OpenSynth, CloseSynth and SynthIsOpen may be
// called, and those three wait for the opening first.
void PrepareSynth(int sampleRate);
// Waits for a prepared synthesiser to finish opening; true when it is open.
bool AwaitSynth();

}  // namespace plat
