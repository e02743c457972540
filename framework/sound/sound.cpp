// The sound slots: 70 sounds of up to 10 copies each, played through the software mixer.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "framework/sound/audio_lock.h"
#include "framework/sound/kz_sound.h"
#include "framework/sound/sound_internal.h"
#include "framework/sound/sound_texts.h"
#include "framework/system/kz_random.h"
#include "framework/system/kz_system.h"

// Holds the game's sounds as slots of decoded samples, each with one mixer voice per copy, and
// plays them on the audio thread through MixSlots. A load goes PickSlot, then ReadWave, then
// FillSlot: samples are decoded to 16-bit, swapped in under the audio lock, and each copy gets its
// volume, pan and frequency. Every change to a buffer or to a slot's samples takes the audio lock,
// while per-copy levels, the echo state and names are main-thread state. Init, Release, PlaySync
// and SelectFormat drop the samples but keep the slot records, so RebuildSlots can reload each
// slot in place. Echo and EchoPan are stepped once per game frame and replay the slot's next copy
// ever quieter.
int soundEnabled = 0;
// Set by RebuildSlots for the whole rebuild; PickSlot then returns reloadSlot instead of a free
// slot, and FillSlot keeps the slot's name and levels.
int soundReloading = 0;
int reloadSlot = 0;
SoundSlot soundSlots[kSoundSlots];
PrimaryFormat primaryFormat;

namespace kzSound {

void RenderAudio(int16_t* out, int frames, void* user);  // audio_render.cpp

namespace {

constexpr char kLoadContext[] = "kzSound::LoadObject";
// Volumes and pans are kept in hundredths of a decibel, as kzMixer::SetLevels takes them; the
// game's values are scaled by 100 on the way in.
constexpr int kVolumeMin = -10000;
constexpr int kPanMax = 10000;
// Bounds in hertz that SetFrequency and AddFrequency clamp to; ResetFrequency restores the base
// rate unclamped.
constexpr int64_t kFrequencyMin = 100;
constexpr int64_t kFrequencyMax = 100000;

// A handle the game may pass after a failed load (-1), or any other that names no sound, does
// nothing.
SoundSlot* Slot(SoundHandle handle) {
    // A disabled sound system makes every handle invalid, so all per-slot operations do nothing
    // then.
    if (!soundEnabled || handle < 0 || handle >= kSoundSlots) return nullptr;
    SoundSlot& s = soundSlots[handle];
    return s.inUse ? &s : nullptr;
}

int ClampInt(int64_t v, int64_t lo, int64_t hi) {
    return static_cast<int>(std::clamp(v, lo, hi));
}

// ---- The buffers, touched only under the audio lock ----

void StartCopy(SoundSlot& s, int copy, bool loop) {
    AudioLock lock;
    kzMixer::Voice& v = s.buffers[copy];
    // A copy beyond copyCount has a null voice (FillSlot fills only the first copyCount), so it
    // cannot start.
    if (!v.data) return;
    v.position = 0;
    v.playing = true;
    v.looping = loop;
}

void StopCopy(SoundSlot& s, int copy, bool rewind) {
    AudioLock lock;
    kzMixer::Voice& v = s.buffers[copy];
    v.playing = false;
    if (rewind) v.position = 0;
}

void ApplyLevels(SoundSlot& s, int copy) {
    AudioLock lock;
    kzMixer::SetLevels(s.buffers[copy], s.volume[copy], s.pan[copy]);
}

void ApplyFrequency(SoundSlot& s, int copy) {
    AudioLock lock;
    // The step is worked out against kAudioRate: a 22050 Hz copy on a 44100 Hz output advances
    // half a frame per output frame.
    kzMixer::SetFrequency(s.buffers[copy], s.frequency[copy], kAudioRate);
}

// Releases every buffer of a slot; the samples go once the audio thread can no longer see them.
void DropBuffers(SoundSlot& s) {
    // Declared before the lock so the samples are freed after the lock is released, outside the
    // audio thread's critical section.
    std::unique_ptr<kzMixer::SoundData> old;
    {
        AudioLock lock;
        for (auto& v : s.buffers) v = kzMixer::Voice{};
        old = std::move(s.samples);
    }
}

// The copies a level operation works on: that copy, -2 the next in turn, any other negative
// value every copy. A copy the slot does not have is nothing.
template <typename F>
void ForCopies(SoundHandle handle, int copy, F&& f) {
    SoundSlot* s = Slot(handle);
    if (!s) return;
    if (copy >= 0) {
        if (copy < s->copyCount) f(*s, copy);
    } else if (copy == -2) {
        // nextCopy is the copy the next "-2" Play will start, so EchoStep's level changes land on
        // the copy it is about to replay.
        f(*s, s->nextCopy);
    } else {
        for (int c = 0; c < s->copyCount; ++c) f(*s, c);
    }
}

void SetVolumeOf(SoundSlot& s, int copy, int64_t value, bool clamp) {
    // Without clamping the value is stored as given; callers only pass 0 or a full-scale constant
    // then.
    s.volume[copy] = clamp ? ClampInt(value, kVolumeMin, 0) : static_cast<int>(value);
    ApplyLevels(s, copy);
}

void SetPanOf(SoundSlot& s, int copy, int64_t value, bool clamp) {
    s.pan[copy] = clamp ? ClampInt(value, -kPanMax, kPanMax) : static_cast<int>(value);
    ApplyLevels(s, copy);
}

void SetFrequencyOf(SoundSlot& s, int copy, int64_t value, bool clamp) {
    s.frequency[copy] =
        static_cast<unsigned int>(clamp ? std::clamp(value, kFrequencyMin, kFrequencyMax) : value);
    ApplyFrequency(s, copy);
}

void PlayCopies(SoundHandle handle, int copy, bool loop) {
    SoundSlot* s = Slot(handle);
    if (!s) return;
    // A nonzero dataSize marks a streamed slot; it ignores the copy argument entirely.
    if (s->stream.dataSize != 0) {
        // A stream has one buffer, a ring that always loops; where it ends is the stream's
        // own business.
        if (ResetStream(handle) == 0) return;
        StartCopy(*s, 0, true);
        s->looped = loop ? 1 : 0;
        return;
    }
    if (copy >= 0) {
        if (copy >= s->copyCount) return;
        StartCopy(*s, copy, loop);
    } else {
        // Only a "-2" play of a slot loaded with mix above 1 (effectState not -1) starts an echo:
        // all copies return to their base levels, and the echo counter starts at 1. EchoStep
        // replays with -3, which starts the next copy just the same but does not restart the echo.
        if (copy == -2 && s->effectState >= 0) {
            ResetFrequency(handle, -1);
            ResetPan(handle, -1);
            ResetVolume(handle, -1);
            s->effectState = 1;
            s->echoTimer = 0.0f;
            s->echoLooping = loop ? 1 : 0;
            s->echoPan = static_cast<float>(s->pan[s->nextCopy]);
            // The echo's pan drifts first to the right (1) or to the left (-1), chosen at random.
            s->echoPanDirection = kzRandom::Rand() % 2 == 1 ? 1 : -1;
        }
        StartCopy(*s, s->nextCopy, loop);
        if (++s->nextCopy >= s->copyCount) s->nextCopy = 0;
    }
    s->looped = loop ? 1 : 0;
}

void EchoStep(SoundHandle handle, int intervalMs, int repeats, int stepDb, const int* panSpeed) {
    SoundSlot* s = Slot(handle);
    if (!s || s->effectState < 1 || repeats < 1) return;
    // frameSeconds is the length of the game frame, so the timer counts milliseconds; at 60 frames
    // a second and an interval of 100 ms a repeat comes every sixth or seventh call.
    s->echoTimer += frameSeconds * 1000.0f;
    if (s->echoTimer < static_cast<float>(intervalMs)) return;
    s->echoTimer = 0.0f;
    if (panSpeed) {
        // echoPan is in the game's pan units (hundreds of hundredths), bouncing between -30 and
        // 30, that is -3000..3000 once SetPan scales it.
        s->echoPan += static_cast<float>(s->echoPanDirection) * frameSeconds * 100.0f *
                      static_cast<float>(*panSpeed);
        if (s->echoPan < -30.0f) {
            s->echoPan = -30.0f;
            s->echoPanDirection = -s->echoPanDirection;
        } else if (s->echoPan > 30.0f) {
            s->echoPan = 30.0f;
            s->echoPanDirection = -s->echoPanDirection;
        }
        SetPan(handle, static_cast<int>(s->echoPan), -2);
    }
    // Each repeat is stepDb lower than the last: with stepDb 5 the second repeat sets volume -10,
    // which SetVolume turns into -1000 hundredths (-10 dB); the clamp there stops at -10000.
    int64_t drop = -static_cast<int64_t>(s->effectState) * stepDb;
    SetVolume(handle, static_cast<int>(std::clamp<int64_t>(drop, INT32_MIN, INT32_MAX)), -2);
    if (s->echoLooping == 1)
        PlayLoop(handle, -3);
    else
        Play(handle, -3);
    // After the last repeat the counter falls back to 0: echo-capable but idle until the next "-2"
    // Play.
    if (++s->effectState > repeats) s->effectState = 0;
}

}  // namespace

int Init() {
    // The output stream also carries the music, so a stream already open is kept.
    if (!plat::AudioIsOpen() && !plat::OpenAudio(kAudioRate, RenderAudio, nullptr)) {
        soundEnabled = 0;
        return 0;
    }
    // Only the samples and voices go; names, copy counts and levels stay so RebuildSlots can
    // restore the slots.
    for (auto& s : soundSlots) DropBuffers(s);
    soundReloading = 0;
    soundEnabled = 1;
    return 1;
}

void Release() {
    if (!soundEnabled) return;
    for (auto& s : soundSlots)
        if (s.inUse) DropBuffers(s);
}

void ResetSlots() {
    for (auto& s : soundSlots) {
        DropBuffers(s);
        s.inUse = 0;
        s.copyCount = 1;
        s.nextCopy = 0;
        s.baseFrequency = 0;
        s.name[0] = '\0';
        s.effectState = -1;
        s.fromPack = 0;
        s.stream = SoundStream{};
        for (int c = 0; c < kSoundCopies; ++c) {
            s.volume[c] = 0;
            s.frequency[c] = 0;
            s.pan[c] = 0;
        }
    }
}

namespace internal {

std::unique_ptr<kzMixer::SoundData> Decode(const WaveFile& wave, const PcmFormat& pcm) {
    auto data = std::make_unique<kzMixer::SoundData>();
    data->channels = pcm.channels;
    data->blockAlign = pcm.blockAlign;
    data->rate = pcm.rate;
    // Trailing bytes that do not fill a whole frame are dropped.
    data->frames = static_cast<uint32_t>(wave.samples.size() / static_cast<size_t>(pcm.blockAlign));
    size_t count = static_cast<size_t>(data->frames) * static_cast<size_t>(pcm.channels);
    data->pcm.resize(count);
    const uint8_t* in = wave.samples.data();
    for (size_t i = 0; i < count; ++i) {
        // 8-bit samples are unsigned around 128 and become signed 16-bit: 0 gives -32768, 128
        // gives 0, 255 gives 32512; 16-bit samples are read little-endian.
        data->pcm[i] = pcm.bits == 8 ? static_cast<int16_t>((static_cast<int>(in[i]) - 128) * 256)
                                     : static_cast<int16_t>(in[2 * i] | (in[2 * i + 1] << 8));
    }
    return data;
}

int PickSlot(const char* context, int mix, int* copies) {
    // The sign of mix does not matter for the copy count: -3 and 3 both give three copies, but
    // only a positive mix above 1 enables the echo in FillSlot.
    int64_t n = std::llabs(static_cast<int64_t>(mix));
    if (n > kSoundCopies) {
        kzSystem::ShowError(context, sjis::kMixTooMany);
        return -1;
    }
    *copies = n == 0 ? 1 : static_cast<int>(n);  // a sound without any copy could never play
    int slotIndex = -1;
    if (soundReloading) {
        // An out-of-range reloadSlot leaves slotIndex at -1 and reports the same "too many
        // objects" error.
        if (reloadSlot >= 0 && reloadSlot < kSoundSlots) slotIndex = reloadSlot;
    } else {
        for (int i = 0; i < kSoundSlots && slotIndex < 0; ++i)
            if (!soundSlots[i].inUse) slotIndex = i;
    }
    if (slotIndex < 0) kzSystem::ShowError(context, sjis::kTooManyObjects);
    return slotIndex;
}

SoundHandle FillSlot(const char* context, int slotIndex, int copies, int mix, const char* name,
                     const WaveFile& wave, const char* nameTooLong, const char* file) {
    PcmFormat pcm;
    if (!DescribePcm(wave.format, wave.samples.size(), pcm)) {
        kzSystem::ShowError(context, sjis::kNoSoundBuffer, file);
        return -1;
    }
    // Checked before the slot is touched, so a refused name leaves the slot free.
    if (!soundReloading && std::strlen(name) > static_cast<size_t>(kSoundNameMax)) {
        kzSystem::ShowError(context, nameTooLong);
        return -1;
    }

    auto data = Decode(wave, pcm);

    SoundSlot& s = soundSlots[slotIndex];
    DropBuffers(s);
    s.copyCount = copies;
    // -1 marks a slot that never echoes; 0 one that can but is idle.
    s.effectState = mix > 1 ? 0 : -1;
    // On a reload the turn order survives unless the slot now has fewer copies than nextCopy.
    if (!soundReloading || s.nextCopy >= s.copyCount) s.nextCopy = 0;
    {
        AudioLock lock;
        s.samples = std::move(data);
        for (int c = 0; c < s.copyCount; ++c) {
            s.buffers[c] = kzMixer::Voice{};
            s.buffers[c].data = s.samples.get();
        }
    }
    for (int c = 0; c < s.copyCount; ++c) {
        // A reload keeps each copy's volume, pan and frequency and only pushes them to the new
        // voices.
        if (!soundReloading) {
            s.frequency[c] = pcm.rate;
            s.baseFrequency = pcm.rate;
            s.volume[c] = 0;
            s.pan[c] = 0;
        }
        ApplyLevels(s, c);
        ApplyFrequency(s, c);
    }
    s.inUse = 1;
    s.fromPack = 0;
    s.stream = SoundStream{};
    if (soundReloading) return slotIndex;
    std::snprintf(s.name, sizeof s.name, "%s", name);
    return slotIndex;
}

}  // namespace internal

SoundHandle LoadObject(const char* name, int mix) {
    if (!soundEnabled) return -1;
    if (!name) name = "";
    int copies = 1;
    const int slotIndex = internal::PickSlot(kLoadContext, mix, &copies);
    if (slotIndex < 0) return -1;
    WaveFile wave;
    const std::string path = kzSystem::DataPath(name);
    // ReadWave reports success with 0; any other result is a missing or unreadable file.
    if (ReadWave(path.c_str(), wave) != 0) {
        kzSystem::ShowError(kLoadContext, sjis::kWaveNotFound, path.c_str());
        return -1;
    }
    return internal::FillSlot(kLoadContext, slotIndex, copies, mix, name, wave, sjis::kNameTooLong,
                              path.c_str());
}

void Play(SoundHandle slot, int copy) {
    PlayCopies(slot, copy, false);
}
void PlayLoop(SoundHandle slot, int copy) {
    PlayCopies(slot, copy, true);
}

void Stop(SoundHandle handle, int copy) {
    SoundSlot* s = Slot(handle);
    if (!s) return;
    if (copy >= 0) {
        if (copy < s->copyCount) StopCopy(*s, copy, true);
        return;
    }
    // Stopping all copies also ends a running echo, so EchoStep does no more replays; stopping one
    // copy leaves it running.
    if (s->effectState >= 0) s->effectState = 0;
    for (int c = 0; c < s->copyCount; ++c) StopCopy(*s, c, true);
}

void TogglePause(SoundHandle handle, int copy) {
    SoundSlot* s = Slot(handle);
    // A negative copy pauses or resumes every copy; the early return only guards a copy number too
    // large.
    if (!s || copy >= s->copyCount) return;
    int first = copy >= 0 ? copy : 0;
    int last = copy >= 0 ? copy : s->copyCount - 1;
    for (int c = first; c <= last; ++c) {
        AudioLock lock;
        kzMixer::Voice& v = s->buffers[c];
        if (!v.data) continue;
        if (v.playing) {
            // The position is kept in bytes of the file format, so resuming restores it at frame
            // precision; a byte position past the end resumes from the start.
            s->savedPosition[c] = kzMixer::PositionBytes(v);
            v.playing = false;
        } else {
            kzMixer::SetPositionBytes(v, s->savedPosition[c]);
            v.playing = true;
            v.looping = s->looped == 1;
        }
    }
}

void SetVolume(SoundHandle slot, int value, int copy) {
    ForCopies(slot, copy, [&](SoundSlot& s, int c) {
        // The game's volume is in decibels down: -30 becomes -3000 hundredths, clamped to
        // -10000..0.
        SetVolumeOf(s, c, static_cast<int64_t>(value) * 100, true);
    });
}
void AddVolume(SoundHandle slot, int delta, int copy) {
    ForCopies(slot, copy, [&](SoundSlot& s, int c) {
        SetVolumeOf(s, c, s.volume[c] + static_cast<int64_t>(delta) * 100, true);
    });
}
void ResetVolume(SoundHandle slot, int copy) {
    ForCopies(slot, copy, [](SoundSlot& s, int c) { SetVolumeOf(s, c, 0, false); });
}
void SetPan(SoundHandle slot, int value, int copy) {
    ForCopies(slot, copy, [&](SoundSlot& s, int c) {
        SetPanOf(s, c, static_cast<int64_t>(value) * 100, true);
    });
}
void AddPan(SoundHandle slot, int delta, int copy) {
    ForCopies(slot, copy, [&](SoundSlot& s, int c) {
        SetPanOf(s, c, s.pan[c] + static_cast<int64_t>(delta) * 100, true);
    });
}
void ResetPan(SoundHandle slot, int copy) {
    ForCopies(slot, copy, [](SoundSlot& s, int c) { SetPanOf(s, c, 0, false); });
}
void PanLeft(SoundHandle slot, int copy) {
    ForCopies(slot, copy, [](SoundSlot& s, int c) { SetPanOf(s, c, -kPanMax, false); });
}
void PanRight(SoundHandle slot, int copy) {
    ForCopies(slot, copy, [](SoundSlot& s, int c) { SetPanOf(s, c, kPanMax, false); });
}
void SetFrequency(SoundHandle slot, int offset, int copy) {
    ForCopies(slot, copy, [&](SoundSlot& s, int c) {
        // The offset is relative to the rate the sound was loaded at, not to the current
        // frequency: offset 10 on a 22050 Hz sound gives 23050 Hz.
        SetFrequencyOf(s, c, s.baseFrequency + static_cast<int64_t>(offset) * 100, true);
    });
}
void AddFrequency(SoundHandle slot, int delta, int copy) {
    ForCopies(slot, copy, [&](SoundSlot& s, int c) {
        SetFrequencyOf(s, c, s.frequency[c] + static_cast<int64_t>(delta) * 100, true);
    });
}
void ResetFrequency(SoundHandle slot, int copy) {
    ForCopies(slot, copy,
              [](SoundSlot& s, int c) { SetFrequencyOf(s, c, s.baseFrequency, false); });
}

void Echo(SoundHandle slot, int intervalMs, int repeats, int stepDb) {
    EchoStep(slot, intervalMs, repeats, stepDb, nullptr);
}

void EchoPan(SoundHandle slot, int intervalMs, int repeats, int stepDb, int panSpeed) {
    EchoStep(slot, intervalMs, repeats, stepDb, &panSpeed);
}

void ReleaseSlot(SoundHandle handle) {
    SoundSlot* s = Slot(handle);
    if (!s) return;
    s->inUse = 0;
    s->baseFrequency = 0;
    s->name[0] = '\0';
    s->fromPack = 0;
    s->stream = SoundStream{};
    for (int c = 0; c < s->copyCount; ++c) {
        s->volume[c] = 0;
        s->frequency[c] = 0;
        s->pan[c] = 0;
    }
    // copyCount is reset only after the voices are cleared, so DropBuffers has already emptied
    // every voice, whatever its count.
    DropBuffers(*s);
    s->copyCount = 1;
}

namespace {
// Rebuilds every slot in use in place, from the names they were loaded by.
void RebuildSlots() {
    soundReloading = 1;
    for (int i = 0; i < kSoundSlots; ++i) {
        SoundSlot& s = soundSlots[i];
        if (!s.inUse) continue;
        reloadSlot = i;
        std::string name = s.name;
        // A slot is reloaded by the way it was loaded: stream, pack or plain wave file, each
        // landing on slot i through reloadSlot.
        if (s.stream.dataSize != 0)
            internal::ReloadStream(i);
        else if (s.fromPack)
            LoadPack(name.c_str(), s.copyCount);
        else
            LoadObject(name.c_str(), s.copyCount);
    }
    soundReloading = 0;
}
}  // namespace

void ReloadAll() {
    if (!soundEnabled) return;
    Init();
    RebuildSlots();
}

void PlaySync(const char* file) {
    if (!soundEnabled) return;
    Release();
    WaveFile wave;
    PcmFormat pcm;
    if (file && ReadWave(plat::ResolvePath(file).c_str(), wave) == 0 &&
        DescribePcm(wave.format, wave.samples.size(), pcm)) {
        // Borrow slot 0's first buffer (all buffers are released now) and wait for its end,
        // no longer than the sound lasts and a second more.
        SoundSlot& s = soundSlots[0];
        auto data = internal::Decode(wave, pcm);
        // The wait is capped at the sound's length plus a second: 22050 frames at 22050 Hz allow
        // 2000 ms.
        uint64_t limitMs = static_cast<uint64_t>(data->frames) * 1000 / pcm.rate + 1000;
        {
            AudioLock lock;
            // Slot 0 is used whether or not it is in use; MixSlots mixes any slot that holds
            // samples, so this voice is heard.
            s.samples = std::move(data);
            s.buffers[0] = kzMixer::Voice{};
            s.buffers[0].data = s.samples.get();
            kzMixer::SetFrequency(s.buffers[0], pcm.rate, kAudioRate);
            s.buffers[0].playing = true;
        }
        uint32_t start = plat::MillisNow();
        for (;;) {
            {
                AudioLock lock;
                if (!s.buffers[0].playing) break;
            }
            // Unsigned subtraction keeps the elapsed time right even if the millisecond counter
            // wraps during the wait.
            if (plat::MillisNow() - start > limitMs) break;
            plat::SleepMs(10);
        }
        DropBuffers(s);
    }
    // ReloadAll reinitialises and reloads every slot in use, restoring slot 0's own sound after
    // the borrow.
    ReloadAll();
}

int SelectFormat(int channels, int rate, int bits) {
    if (!soundEnabled) return 1;
    for (auto& s : soundSlots)
        if (s.inUse) DropBuffers(s);
    // Rates may be given in kilohertz shorthand: 8, 11, 22 and 44 mean 8000, 11025, 22050 and
    // 44100 Hz; any other value is taken as hertz.
    switch (rate) {
        case 8:
            rate = 8000;
            break;
        case 11:
            rate = 11025;
            break;
        case 22:
            rate = 22050;
            break;
        case 44:
            rate = 44100;
            break;
        default:
            break;
    }
    // The mixer keeps its own output format and converts; a format no device could take is
    // refused as the sound card would refuse it.
    if (channels < 1 || channels > 2 || (bits != 8 && bits != 16) || rate < 100 || rate > 200000) {
        kzSystem::ShowError("kzSound::SelectFormat", sjis::kNoFormatChange);
        return 0;
    }
    primaryFormat.channels = channels;
    primaryFormat.rate = rate;
    primaryFormat.bits = bits;
    // For 16-bit stereo at 22050 Hz: blockAlign 4 and bytesPerSecond 88200.
    primaryFormat.blockAlign = channels * (bits / 8);
    primaryFormat.bytesPerSecond = rate * primaryFormat.blockAlign;
    RebuildSlots();
    return 1;
}

unsigned int GetPosition(SoundHandle handle) {
    SoundSlot* s = Slot(handle);
    if (!s) return 0;
    AudioLock lock;
    // A slot's position is always that of its first copy.
    return kzMixer::PositionBytes(s->buffers[0]);
}

bool IsPlaying(SoundHandle handle, int copy) {
    SoundSlot* s = Slot(handle);
    if (!s || copy < 0 || copy >= s->copyCount) return false;
    AudioLock lock;
    // A copy counts as playing only while it has samples, so a slot whose samples were dropped
    // reports false.
    return s->buffers[copy].playing && s->buffers[copy].data;
}

void MixSlots(float* sum, int frames) {
    // Every buffer: a copy the slot does not have holds no samples, and copyCount is the main
    // thread's to change.
    for (auto& s : soundSlots) {
        // The samples pointer, not inUse, decides what is mixed, which lets PlaySync's borrowed
        // slot 0 play.
        if (!s.samples) continue;
        for (auto& buffer : s.buffers) kzMixer::Mix(buffer, sum, frames);
    }
}

}  // namespace kzSound
