// Any bytes as the sound pack, loaded and played the way the game does it: LoadPack into a slot,
// LoadStream and the refills of Streaming as the play cursor moves on, the stream's reset, and
// the slots rebuilt from the pack. Nothing may read past the file or the ring, and a stream's
// positions stay inside its data and its ring.
//
// The first byte chooses the name, the mix and how the stream plays; the next two are the loop
// point; the rest is the pack file.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "framework/sound/kz_sound.h"
#include "fuzz/pack_file.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_audio.h"

namespace {

bool SetUpOnce() {
    if (!fuzz_pack::MakeFolder("PACK.DAT")) return false;
    kzSound::Init();
    kzSound::ResetSlots();
    kzSound::SetPackPath("PACK.DAT");
    return soundEnabled != 0;
}

void CheckStream(const SoundStream& st, size_t packSize) {
    if (st.dataStart + uint64_t{st.dataSize} > packSize) __builtin_trap();
    if (st.ring.size() != st.bufferSize || st.halfSize * 2 != st.bufferSize) __builtin_trap();
    if (st.writePosition >= st.bufferSize || st.chunkStart >= st.bufferSize) __builtin_trap();
    if (st.loopStart < st.dataStart || st.loopStart >= st.dataStart + uint64_t{st.dataSize})
        __builtin_trap();
    if (st.readPosition < st.dataStart || st.dataRead > st.dataSize) __builtin_trap();
}

// Plays the stream on, a third of its half ring a step (so every refill comes within a few
// steps), in few enough output frames that a run stays short.
void PlayStream(SoundHandle handle, size_t packSize, bool resetHalfway, bool reloadHalfway) {
    constexpr int kSteps = 16;
    constexpr int kMaxFramesPerStep = 1024;
    for (int step = 0; step < kSteps; ++step) {
        const SoundSlot& s = soundSlots[handle];
        if (!s.inUse || s.stream.dataSize == 0 || !s.samples) return;
        CheckStream(s.stream, packSize);
        const uint64_t bytesPerSecond = uint64_t{s.baseFrequency} * s.samples->blockAlign;
        const uint64_t frames =
            bytesPerSecond == 0 ? 1 : s.stream.halfSize / 3 * uint64_t{44100} / bytesPerSecond;
        plat::headless::RenderAudioFrames(
            static_cast<int>(std::clamp<uint64_t>(frames, 1, kMaxFramesPerStep)));
        kzSound::Streaming();
        if (step == kSteps / 2 && resetHalfway) kzSound::ResetStream(handle);
        if (step == kSteps / 2 && reloadHalfway) kzSound::ReloadAll();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = SetUpOnce();
    if (!ready || size < 3) return 0;
    const uint8_t choice = data[0];
    const unsigned loopOffset = data[1] | (data[2] << 8);
    const size_t packSize = size - 3;
    if (!fuzz_pack::WritePack(data + 3, packSize)) return 0;
    // Names as the game writes them (lower case is matched in upper case), an empty one, and
    // one a record could only hold by accident.
    static const char* const kNames[] = {"A.WAV", "b.wav", "", "X"};
    const char* name = kNames[choice & 3];
    const bool looped = choice & 4;
    const int mix = (choice >> 3) & 3;  // 0 to 3 copies
    const SoundHandle sound = kzSound::LoadPack(name, mix);
    if (sound >= 0) {
        kzSound::Play(sound, -1);
        plat::headless::RenderAudioFrames(256);
    }
    const SoundHandle stream = kzSound::LoadStream(name, loopOffset);
    if (stream >= 0) {
        if (looped)
            kzSound::PlayLoop(stream, -1);
        else
            kzSound::Play(stream, -1);
        PlayStream(stream, packSize, choice & 0x20, choice & 0x40);
    }
    kzSound::ResetSlots();
    plat::headless::ClearMessageBoxes();
    return 0;
}
