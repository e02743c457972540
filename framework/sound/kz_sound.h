// kzSound: the sound slots, their copies and the mixer behind them; kzMidi: the music.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/sound/mixer.h"
#include "framework/sound/wave.h"

// ---- Sound slots ----

constexpr int kSoundSlots = 70;
constexpr int kSoundCopies = 10;
constexpr int kSoundNameMax = 30;
// The rate the mixer and the synthesiser run at.
constexpr int kAudioRate = 44100;

using SoundHandle = int;

// Stream state of a streamed slot; dataSize is non-zero exactly for a streamed slot.
struct SoundStream {
    uint32_t dataSize = 0;
};

struct SoundSlot {
    kzMixer::Voice buffers[kSoundCopies];  // one per copy; data null = none
    int inUse = 0;
    int copyCount = 1;
    int nextCopy = 0;
    int effectState = -1;  // -1 cannot echo, 0 idle, 1.. number of the next echo
    unsigned int baseFrequency = 0;
    int fromPack = 0;
    char name[kSoundNameMax + 1] = {};
    int volume[kSoundCopies] = {};              // hundredths of a decibel, 0..-10000
    unsigned int frequency[kSoundCopies] = {};  // Hz
    int pan[kSoundCopies] = {};                 // hundredths of a decibel, -10000..10000
    unsigned int savedPosition[kSoundCopies] = {};
    int looped = 0;
    float echoTimer = 0.0f;
    int echoLooping = 0;
    float echoPan = 0.0f;
    int echoPanDirection = 1;
    SoundStream stream;
    std::unique_ptr<kzMixer::SoundData> samples;  // what the copies play
};

extern int soundEnabled;    // 1 after a successful Init; 0: every operation returns at once
extern int soundReloading;  // 1 while slots are rebuilt in place
extern int reloadSlot;      // the slot the load in progress fills
extern SoundSlot soundSlots[kSoundSlots];

// The format SelectFormat last asked for.
struct PrimaryFormat {
    int channels = 2;
    int rate = kAudioRate;
    int bits = 16;
    int blockAlign = 4;
    int bytesPerSecond = kAudioRate * 4;
};
extern PrimaryFormat primaryFormat;

namespace kzSound {

int Init();
void Release();
// Empties every slot, as screen set-up does before the first load.
void ResetSlots();
SoundHandle LoadObject(const char* name, int mix);
void Play(SoundHandle slot, int copy);
void PlayLoop(SoundHandle slot, int copy);
void Stop(SoundHandle slot, int copy);
void TogglePause(SoundHandle slot, int copy);

void SetVolume(SoundHandle slot, int value, int copy);
void AddVolume(SoundHandle slot, int delta, int copy);
void ResetVolume(SoundHandle slot, int copy);
void SetPan(SoundHandle slot, int value, int copy);
void AddPan(SoundHandle slot, int delta, int copy);
void ResetPan(SoundHandle slot, int copy);
void PanLeft(SoundHandle slot, int copy);
void PanRight(SoundHandle slot, int copy);
void SetFrequency(SoundHandle slot, int offset, int copy);
void AddFrequency(SoundHandle slot, int delta, int copy);
void ResetFrequency(SoundHandle slot, int copy);

void Echo(SoundHandle slot, int intervalMs, int repeats, int stepDb);
void EchoPan(SoundHandle slot, int intervalMs, int repeats, int stepDb, int panSpeed);
void ReleaseSlot(SoundHandle slot);
void ReloadAll();
void PlaySync(const char* file);
int SelectFormat(int channels, int rate, int bits);
unsigned int GetPosition(SoundHandle slot);

// Whether a copy is playing now (the buffer's status).
bool IsPlaying(SoundHandle slot, int copy);

// Adds every playing copy into sum (interleaved stereo). The audio thread calls it with the
// audio lock held.
void MixSlots(float* sum, int frames);

}  // namespace kzSound

// ---- Music ----

extern int midiOpen;  // 1 from Play until Stop, or the end of a piece that does not loop
extern int midiLoop;  // 1: the piece starts again when it ends

namespace kzMidi {

int Init();
void Play(const char* file, int loop);
// The sequencer reached the end of the open piece: a looping piece starts again.
void OnNotify();
void Stop();
void Close();
void NoLoop();

// Renders the music for frames frames into out (interleaved stereo), sending the piece's events
// to the synthesiser on their frames. The audio thread calls it with the audio lock held.
void RenderMusic(int16_t* out, int frames);

}  // namespace kzMidi
