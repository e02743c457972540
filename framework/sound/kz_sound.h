// kzSound: sound slots and their playback; kzMidi: the music.
#pragma once

namespace kzSound {
int Init();
void Release();
}  // namespace kzSound

extern int midiOpen;  // 1 while a piece of music is open

namespace kzMidi {
int Init();
// The sequencer reached the end of the open piece: a looping piece starts again.
void OnNotify();
void Stop();
}  // namespace kzMidi
