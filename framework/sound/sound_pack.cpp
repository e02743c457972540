// The sound pack: WAV files kept back to back in one file (each record: data size u32, the
// upper-case file name with its zero byte, format size u32, the format block, the samples),
// loaded by name into slots; and streams, played through a four-second ring that the main
// thread refills from the pack two seconds at a time.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "framework/sound/audio_lock.h"
#include "framework/sound/kz_sound.h"
#include "framework/sound/sound_internal.h"
#include "framework/sound/sound_pack_reader.h"
#include "framework/sound/sound_texts.h"
#include "framework/system/kz_system.h"
#include "platform/platform.h"

// The path LoadPack and LoadStream read; SetPackPath fills it and leaves it empty when the full
// path would not fit its 256 bytes.
char soundPackPath[256] = {};

namespace kzSound {
namespace {

constexpr char kPackContext[] = "kzSound::LoadPack";
constexpr char kStreamContext[] = "kzSound::LoadStream";

// Little-endian, the order Read32 in the pack reader reads back.
void Put32(std::FILE* f, uint32_t v) {
    const uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                          static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
    std::fwrite(b, 1, 4, f);
}

// Reads count bytes at offset of the file; what the file does not hold reads as silence (0).
bool ReadAt(std::FILE* f, uint32_t offset, uint8_t* out, uint32_t count) {
    // Only a failed seek returns false: a short read is zero-padded, so callers always get count
    // bytes.
    if (std::fseek(f, static_cast<long>(offset), SEEK_SET) != 0) return false;
    const size_t got = std::fread(out, 1, count, f);
    std::fill(out + got, out + count, uint8_t{0});
    return true;
}

// Writes bytes into the ring at a byte offset, wrapping, and decodes the samples they touch
// into what the mixer plays.
void WriteRing(SoundSlot& s, uint32_t at, const uint8_t* bytes, uint32_t count) {
    SoundStream& st = s.stream;
    // Before FillSlot has given the slot its samples there is nothing to decode into; an empty
    // ring would also make the size below a zero divisor.
    if (st.ring.empty() || !s.samples) return;
    const uint32_t size = static_cast<uint32_t>(st.ring.size());
    for (uint32_t i = 0; i < count; ++i) st.ring[(at + i) % size] = bytes ? bytes[i] : 0;
    kzMixer::SoundData& data = *s.samples;
    const bool eight = data.blockAlign == data.channels;  // one byte a sample
    const uint32_t sampleBytes = eight ? 1 : 2;
    // The decode into data.pcm happens under AudioLock, the lock Streaming also takes to read the
    // voice position.
    AudioLock lock;
    // Each offset is rounded down to its sample's first byte, and the loop runs one sample past
    // the written bytes, so a 16-bit sample cut by either end is decoded whole: writing 3 bytes at
    // offset 3 decodes samples 1, 2 and 3.
    for (uint32_t i = 0; i < count + sampleBytes; i += sampleBytes) {
        const uint32_t byte = ((at + i) % size) / sampleBytes * sampleBytes;
        const size_t sample = byte / sampleBytes;
        if (sample >= data.pcm.size()) continue;
        // Unsigned 8-bit samples are re-centred on 128 and scaled to signed 16-bit (0x80 → 0, 0xFF
        // → 32512, 0x00 → -32768); 16-bit samples are little-endian, with the high byte wrapping
        // to the ring's start.
        data.pcm[sample] =
            eight ? static_cast<int16_t>((static_cast<int>(st.ring[byte]) - 128) * 256)
                  : static_cast<int16_t>(st.ring[byte] | (st.ring[(byte + 1) % size] << 8));
    }
}

// A slot counts as a stream only while it is in use and its stream data size is nonzero; the
// result is also null when sound is off or the handle is out of range.
SoundSlot* StreamSlot(SoundHandle handle) {
    if (!soundEnabled || handle < 0 || handle >= kSoundSlots) return nullptr;
    SoundSlot& s = soundSlots[handle];
    return s.inUse && s.stream.dataSize != 0 ? &s : nullptr;
}

// The pack at path, or null after the box naming it.
std::FILE* OpenPack(const char* context, const char* path) {
    std::FILE* file = plat::OpenDataFile(path, pack::kMaxPackBytes);
    if (!file) kzSystem::ShowError(context, sjis::kNoPackFile, path);
    return file;
}

// The member's record from the current pack, or -1 after the box.
int FindInPack(const char* context, const char* path, const char* name, std::FILE** file,
               pack::SoundRecord& record) {
    *file = OpenPack(context, path);
    if (!*file) return -1;
    // The name is upper-cased, the form Convert stores. On success the file stays open, just past
    // the member's format block, for the caller to close.
    if (pack::FindSound(*file, kzSystem::UpperSjis(name), record) != pack::Found::Yes) {
        std::fclose(*file);
        *file = nullptr;
        kzSystem::ShowError(context, sjis::kPackMemberMissing);
        return -1;
    }
    return 0;
}

// Bytes 8 to 11 of the format block, the average bytes per second; 0 when the block is too short,
// which LoadStreamAs refuses.
uint32_t BytesPerSecond(const std::vector<uint8_t>& format) {
    if (format.size() < 12) return 0;
    return format[8] | (format[9] << 8) | (format[10] << 16) |
           (static_cast<uint32_t>(format[11]) << 24);
}

// Bytes 12 and 13, the block align (bytes per frame); 0 when the block is too short.
uint32_t BlockAlign(const std::vector<uint8_t>& format) {
    return format.size() < 14 ? 0 : static_cast<uint32_t>(format[12] | (format[13] << 8));
}

// The slot is picked before the pack is read. At 44.1 kHz 16-bit stereo the rate is 176400 bytes,
// the ring 705600 and each half 352800.
SoundHandle LoadStreamAs(const char* name, unsigned loopOffset, const std::string& path) {
    int copies = 1;
    const int slot = internal::PickSlot(kStreamContext, 1, &copies);
    if (slot < 0) return -1;
    std::FILE* f = nullptr;
    pack::SoundRecord record;
    if (FindInPack(kStreamContext, path.c_str(), name, &f, record) < 0) return -1;
    const uint32_t perSecond = BytesPerSecond(record.format);
    // The 1,600,000 cap keeps the ring, four times the rate, at most 6,400,000 bytes.
    const uint32_t align = BlockAlign(record.format);
    // A format whose rate does not make whole frames cannot drive a ring.
    if (perSecond == 0 || align == 0 || perSecond % align != 0 || perSecond > 1'600'000) {
        std::fclose(f);
        kzSystem::ShowError(kStreamContext, sjis::kNoSoundBuffer);
        return -1;
    }
    // The integer division counts whole seconds: 800000 bytes at 176400 a second gives 4, so the
    // member goes to LoadPack with one copy.
    if (record.dataSize / perSecond < 5) {  // short: loaded whole
        std::fclose(f);
        return LoadPack(name, 1);
    }
    SoundStream st;
    st.dataSize = record.dataSize;
    st.bufferSize = 4 * perSecond;
    st.halfSize = st.bufferSize / 2;
    st.chunkStart = 0;
    // Only the first half is read now; writing starts at the second half, which the first
    // Streaming refill fills while the first half plays.
    st.writePosition = st.halfSize;
    st.dataStart = record.dataOffset;
    // A loop point past the data would read beyond the member: the whole member loops.
    st.loopStart = st.dataStart + (loopOffset < st.dataSize ? loopOffset : 0);
    WaveFile ring;
    ring.format = record.format;
    ring.samples.assign(st.bufferSize, 0);
    // Bytes past the file's end read as zero, so a short member is padded with silence.
    ReadAt(f, st.dataStart, ring.samples.data(), st.halfSize);
    std::fclose(f);
    st.readPosition = st.dataStart + st.halfSize;
    st.dataRead = st.halfSize;
    st.packPath = path;
    // The ring keeps the raw bytes; WriteRing decodes from it again, including the high byte of a
    // sample split at the wrap.
    st.ring = ring.samples;
    // FillSlot decodes the ring into the slot's samples. On failure the stream fields are never
    // set; on success they are moved in only after the slot is filled.
    if (internal::FillSlot(kStreamContext, slot, 1, 1, name, ring, sjis::kPackNameTooLong,
                           path.c_str()) < 0)
        return -1;
    SoundSlot& s = soundSlots[slot];
    s.stream = std::move(st);
    s.fromPack = 1;
    return slot;
}

}  // namespace

// The pack is looked up in the program folder; a null name gives the folder alone.
void SetPackPath(const char* name) {
    const std::string path = std::string(kzSystem::ProgramFolder(0)) + (name ? name : "");
    // A path that does not fit is refused rather than cut to another file's name.
    if (path.size() >= sizeof soundPackPath) {
        soundPackPath[0] = '\0';
        return;
    }
    std::memcpy(soundPackPath, path.c_str(), path.size() + 1);
}

// The member is read whole into memory; mix is passed to PickSlot and FillSlot, which decide the
// copies.
SoundHandle LoadPack(const char* name, int mix) {
    if (!soundEnabled) return -1;
    if (!name) name = "";
    int copies = 1;
    const int slot = internal::PickSlot(kPackContext, mix, &copies);
    if (slot < 0) return -1;
    std::FILE* f = nullptr;
    pack::SoundRecord record;
    if (FindInPack(kPackContext, soundPackPath, name, &f, record) < 0) return -1;
    WaveFile wave;
    wave.format = record.format;
    wave.samples.resize(record.dataSize);
    // FindSound has already checked that the file holds the whole record, so this read is not
    // padded.
    ReadAt(f, record.dataOffset, wave.samples.data(), record.dataSize);
    std::fclose(f);
    const SoundHandle handle = internal::FillSlot(kPackContext, slot, copies, mix, name, wave,
                                                  sjis::kPackNameTooLong, soundPackPath);
    // Marks the slot as loaded from the pack; a failed fill returns -1 and marks nothing.
    if (handle >= 0) soundSlots[handle].fromPack = 1;
    return handle;
}

SoundHandle LoadStream(const char* name, unsigned loopOffset) {
    if (!soundEnabled) return -1;
    return LoadStreamAs(name ? name : "", loopOffset, soundPackPath);
}

namespace internal {

void ReloadStream(int slot) {
    SoundSlot& s = soundSlots[slot];
    const SoundStream st = s.stream;
    // The loop offset is recovered from the two stored positions: a data start of 1000 and a loop
    // start of 89200 give 88200.
    LoadStreamAs(s.name, st.loopStart - st.dataStart, st.packPath);
}

}  // namespace internal

// Rewinds to the data start (not the loop point) and rereads the first half into the ring's start;
// returns 0 when the handle is not a stream or the pack cannot be read.
int ResetStream(SoundHandle handle) {
    SoundSlot* s = StreamSlot(handle);
    if (!s) return 0;
    SoundStream& st = s->stream;
    std::FILE* f = OpenPack("kzSound::ResetStream", st.packPath.c_str());
    if (!f) return 0;
    std::vector<uint8_t> chunk(st.halfSize);
    if (!ReadAt(f, st.dataStart, chunk.data(), st.halfSize)) {
        std::fclose(f);
        kzSystem::ShowError("kzSound::ResetStream", sjis::kCannotStream);
        return 0;
    }
    std::fclose(f);
    st.chunkStart = 0;
    st.writePosition = st.halfSize;
    st.readPosition = st.dataStart + st.halfSize;
    st.dataRead = st.halfSize;
    // With no wrap and lastCursor at 0, the next Streaming pass refills at once, because c < 0
    // never holds, so the second half follows.
    st.wrapCursor = -1;
    st.lastCursor = 0;
    st.stopCountdown = 0;
    WriteRing(*s, 0, chunk.data(), st.halfSize);
    return 1;
}

int Streaming() {
    if (!soundEnabled) return 0;
    for (int slot = 0; slot < kSoundSlots; ++slot) {
        SoundSlot* s = StreamSlot(slot);
        if (!s) continue;
        SoundStream& st = s->stream;
        uint32_t c = 0;
        {
            AudioLock lock;
            const kzMixer::Voice& v = s->buffers[0];
            // continue leaves the block, so the lock is released on the way to the next slot.
            if (!v.playing || !v.data) continue;
            c = kzMixer::PositionBytes(v);
        }
        // Refill once the play cursor has left the chunk written last.
        bool refill = false;
        // Traced with halves of 352800: after the refill of the second half, chunkStart is 352800,
        // and nothing happens while the cursor stays between lastCursor and 352800. Once the
        // cursor reaches 352800 the first half is written, wrapCursor keeps that cursor, and the
        // next refill waits for the cursor to wrap below it.
        if (st.wrapCursor == -1)
            refill = !(c < st.chunkStart && c >= st.lastCursor);
        else if (st.chunkStart < st.wrapCursor)
            refill = st.chunkStart <= c && c < st.wrapCursor;
        else
            refill = c >= st.chunkStart;
        if (!refill) continue;
        st.lastCursor = c;
        // A countdown of 2, set when a non-looping stream ran out, writes one chunk of silence at
        // 1 and stops the slot at the refill after that.
        if (st.stopCountdown > 0 && --st.stopCountdown == 0) {
            Stop(slot, -1);
            continue;
        }
        std::FILE* f = OpenPack("kzSound::Streaming", st.packPath.c_str());
        // Returning 0 here, or on the read failure below, skips every slot after this one for this
        // pass.
        if (!f) return 0;
        // The last data comes in shorter chunks: with 1,000,000 bytes and 352800 already read,
        // another 352800 would leave only 294400 (less than a half), so 323600 is read, then the
        // remaining 323600.
        uint32_t k = st.halfSize;
        if (st.dataRead + k > st.dataSize)
            k = st.dataSize - st.dataRead;
        else if (st.dataSize - (st.dataRead + k) < k)
            k = (st.dataSize - st.dataRead) / 2;  // the rest comes in two halves
        std::vector<uint8_t> chunk(k);
        if (!ReadAt(f, st.readPosition, chunk.data(), k)) {
            std::fclose(f);
            kzSystem::ShowError("kzSound::Streaming", sjis::kCannotStream);
            return 0;
        }
        std::fclose(f);
        st.readPosition += k;
        st.dataRead += k;
        // At the end, reading resumes at the loop point, counted from the data start as dataRead
        // is.
        if (st.dataRead >= st.dataSize) {
            st.readPosition = st.loopStart;
            st.dataRead = st.loopStart - st.dataStart;
            if (s->looped == 0) st.stopCountdown = 2;
        }
        // A countdown of 1 writes zeros instead of the data just read.
        WriteRing(*s, st.writePosition, st.stopCountdown == 1 ? nullptr : chunk.data(), k);
        // A write at a lower offset than the previous chunk means the ring wrapped; the cursor
        // seen now then bounds the next refill.
        st.wrapCursor = st.writePosition < st.chunkStart ? static_cast<int64_t>(c) : -1;
        st.chunkStart =
            st.writePosition > st.bufferSize ? st.writePosition - st.bufferSize : st.writePosition;
        st.writePosition += k;
        // One subtraction is enough, because k never exceeds a half and the position was below the
        // ring size.
        if (st.writePosition >= st.bufferSize) st.writePosition -= st.bufferSize;
    }
    return 1;
}

// The member's file is read from the data path, but its record is appended to the pack in the
// program folder, named by the file name without folders and cut to 127 characters.
void AppendPack(const char* packName, const char* member) {
    WaveFile wave;
    if (!member || ReadWave(kzSystem::DataPath(member).c_str(), wave) != 0)
        return;  // no record from a file that could not be read
    const std::string path = std::string(kzSystem::ProgramFolder(0)) + (packName ? packName : "");
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return;
    std::string name = member;
    const size_t cut = name.find_last_of("\\/");
    if (cut != std::string::npos) name.erase(0, cut + 1);
    name.resize(std::min(name.size(), pack::kMaxMemberName));
    // Fields go in the order FindSound reads them: data size, name with its zero byte, format
    // size, format block, samples.
    Put32(f, static_cast<uint32_t>(wave.samples.size()));
    std::fwrite(name.c_str(), 1, name.size() + 1, f);
    Put32(f, static_cast<uint32_t>(wave.format.size()));
    std::fwrite(wave.format.data(), 1, wave.format.size(), f);
    std::fwrite(wave.samples.data(), 1, wave.samples.size(), f);
    std::fclose(f);
}

// Each .WAV file of the folder (suffix in any case) is read through its folder-relative path and
// appended in sorted order under its upper-cased file name; always returns 1, even when files are
// skipped.
int Convert(const char* packName, const char* folder, int deleteFirst) {
    const std::string sub = folder ? folder : "";
    // Without deleteFirst, records go after the existing ones; a member appended again is then
    // found at its earlier record, because FindSound stops at the first match.
    if (deleteFirst)
        std::remove((std::string(kzSystem::ProgramFolder(0)) + (packName ? packName : "")).c_str());
    for (const std::string& file : kzSystem::FolderFiles(folder, ".WAV"))
        AppendPack(packName,
                   kzSystem::UpperSjis((sub.empty() ? file : sub + "\\" + file).c_str()).c_str());
    return 1;
}

}  // namespace kzSound
