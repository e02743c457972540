// kzSound: the sound slots, their copies and the mixer behind them; kzMidi: the music.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/sound/mixer.h"
#include "framework/sound/wave.h"

// ---- Sound slots ----

constexpr int kSoundSlots = 70;
constexpr int kSoundCopies = 10;
constexpr int kSoundNameMax = 30;
// The rate the mixer and the synthesiser run at.
constexpr int kAudioRate = 44100;

using SoundHandle = int;

// Stream state of a streamed slot; dataSize is non-zero exactly for a streamed slot. Offsets
// into the pack file and into the ring buffer are bytes of the member's own format.
struct SoundStream {
    uint32_t dataStart = 0;     // the member's first sample byte in the pack
    uint32_t loopStart = 0;     // where reading goes on after the last sample
    uint32_t readPosition = 0;  // the next read
    uint32_t dataSize = 0;
    uint32_t dataRead = 0;
    uint32_t chunkStart = 0;     // where the chunk written last begins in the ring
    uint32_t writePosition = 0;  // where the next chunk goes
    uint32_t halfSize = 0;       // two seconds of sound
    uint32_t bufferSize = 0;     // four seconds: the ring
    int64_t wrapCursor = -1;     // the play cursor at a refill that wrapped, or -1
    uint32_t lastCursor = 0;
    uint8_t stopCountdown = 0;
    std::string packPath;
    std::vector<uint8_t> ring;  // the ring's bytes as the file has them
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
extern char soundPackPath[256];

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

// ---- Sound pack and streaming ----
// The pack file: the program's folder and name. A path over 255 bytes is refused.
void SetPackPath(const char* name);
// The member of that name (any letter case) into the lowest free slot with abs(mix) copies.
SoundHandle LoadPack(const char* name, int mix);
// A member of 5 seconds or more played through a four-second ring refilled by Streaming;
// after its end it goes on from loopOffset bytes into its data when played with PlayLoop.
SoundHandle LoadStream(const char* name, unsigned loopOffset);
// Refills the rings of the playing streams; call once a frame. 0 on a file error.
int Streaming();
// Fills a stream's ring again from the start of its data.
int ResetStream(SoundHandle slot);
// Appends every WAV file of a folder (under the program's folder) to the pack, in name order.
int Convert(const char* packName, const char* folder, int deleteFirst);
// Appends one WAV file as a record named after its file.
void AppendPack(const char* packName, const char* member);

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
// Reads a piece ahead of its play, so that Play of the same name starts it without reading or
// parsing on the game thread. 0 when it cannot be read now (Play then tries and reports).
int Load(const char* file);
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
