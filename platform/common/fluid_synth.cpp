// FluidSynth as a plain synthesiser (see fluid_synth.h).
#include "platform/common/fluid_synth.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#ifdef TOLVANE_HAVE_FLUIDSYNTH
#include <fluidsynth.h>
#endif

namespace plat::fluid {
namespace {

bool IsFile(const char* path) {
    struct stat st {};
    return path && ::stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

#ifdef TOLVANE_HAVE_FLUIDSYNTH
fluid_settings_t* settings = nullptr;
fluid_synth_t* synth = nullptr;
bool warned = false;

// FluidSynth's own messages stay off stderr; its last error is kept to say why a load failed.
std::string lastError;
void Quiet(int level, const char* message, void*) {
    if ((level == FLUID_PANIC || level == FLUID_ERR) && message) lastError = message;
}

void SilenceLog() {
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
        fluid_set_log_function(level, Quiet, nullptr);
}

// Why the file named cannot be a soundfont: the system's reason, or a file that is no RIFF
// soundfont (nor DLS collection) at all; "" when it may be one. A file of another kind is not
// handed to FluidSynth, whose file readers would only complain on stderr.
std::string WhyNotASoundfont(const char* path) {
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    struct stat st {};
    char head[12] = {};
    std::string why;
    if (::fstat(fd, &st) != 0)
        why = std::strerror(errno);
    else if (S_ISDIR(st.st_mode))
        why = std::strerror(EISDIR);
    else if (!S_ISREG(st.st_mode))
        why = "not a regular file";
    else if (const ssize_t n = ::read(fd, head, sizeof head); n < 0)
        why = std::strerror(errno);
    else if (n < static_cast<ssize_t>(sizeof head) || std::memcmp(head, "RIFF", 4) != 0 ||
             (std::memcmp(head + 8, "sfbk", 4) != 0 && std::memcmp(head + 8, "DLS ", 4) != 0))
        why = "not a SoundFont file";
    ::close(fd);
    return why;
}

// FluidSynth loads a soundfont's samples with OpenMP threads on every core, which spin while
// they wait: loading behind the title, they would take the processor from it. One thread (the
// caller's) loads them; the symbol is looked up so that a FluidSynth without OpenMP needs
// nothing.
void LoadOnOneThread() {
    using SetThreads = void (*)(int);
    if (auto set = reinterpret_cast<SetThreads>(::dlsym(RTLD_DEFAULT, "omp_set_num_threads")))
        set(1);
}
#endif

}  // namespace

std::string FindSoundfont() {
    if (const char* env = std::getenv("TOLVANE_SOUNDFONT"); env && *env)
        return IsFile(env) ? env : "";
    static const char* const kPlaces[] = {
        "/usr/share/sounds/sf2/TimGM6mb.sf2",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",
        "/usr/share/sounds/sf2/default-GM.sf2",
    };
    for (const char* place : kPlaces)
        if (IsFile(place)) return place;
    return "";
}

#ifdef TOLVANE_HAVE_FLUIDSYNTH

bool Open(int sampleRate) {
    if (synth) return true;
    SilenceLog();
    std::string font = FindSoundfont();
    const char* asked = std::getenv("TOLVANE_SOUNDFONT");
    if (font.empty() && asked && *asked) {
        if (!warned)
            std::fprintf(stderr,
                         "tolvane: cannot use the soundfont %s (TOLVANE_SOUNDFONT): %s: music is "
                         "off\n",
                         asked, WhyNotASoundfont(asked).c_str());
        warned = true;
        return false;
    }
    if (font.empty()) {
        if (!warned)
            std::fprintf(stderr,
                         "tolvane: no soundfont found (install timgm6mb-soundfont or set "
                         "TOLVANE_SOUNDFONT): music is off\n");
        warned = true;
        return false;
    }
    settings = new_fluid_settings();
    if (!settings) return false;
    fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
    // The default chorus makes chorused presets several times louder than the rest.
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    // The synthesiser's default level sits far under full-scale sound effects: the pieces are
    // meant to be heard beside them.
    fluid_settings_setnum(settings, "synth.gain", 0.6);
    synth = new_fluid_synth(settings);
    LoadOnOneThread();
    lastError.clear();
    std::string why = WhyNotASoundfont(font.c_str());
    if (!synth || !why.empty() || fluid_synth_sfload(synth, font.c_str(), 1) == FLUID_FAILED) {
        // A soundfont that looked right but did not load gets FluidSynth's word for it.
        if (why.empty()) why = lastError.empty() ? "FluidSynth cannot load it" : lastError;
        if (!warned)
            std::fprintf(stderr, "tolvane: cannot load the soundfont %s: %s: music is off\n",
                         font.c_str(), why.c_str());
        warned = true;
        Close();
        return false;
    }
    return true;
}

void Close() {
    if (synth) delete_fluid_synth(synth);
    if (settings) delete_fluid_settings(settings);
    synth = nullptr;
    settings = nullptr;
}

bool IsOpen() {
    return synth != nullptr;
}

void Message(uint8_t status, uint8_t data1, uint8_t data2) {
    if (!synth) return;
    int channel = status & 0x0F;
    switch (status & 0xF0) {
        case 0x80:
            fluid_synth_noteoff(synth, channel, data1);
            break;
        case 0x90:
            if (data2 == 0)
                fluid_synth_noteoff(synth, channel, data1);
            else
                fluid_synth_noteon(synth, channel, data1, data2);
            break;
        case 0xA0:
            fluid_synth_key_pressure(synth, channel, data1, data2);
            break;
        case 0xB0:
            fluid_synth_cc(synth, channel, data1, data2);
            break;
        case 0xC0:
            fluid_synth_program_change(synth, channel, data1);
            break;
        case 0xD0:
            fluid_synth_channel_pressure(synth, channel, data1);
            break;
        case 0xE0:
            fluid_synth_pitch_bend(synth, channel, data1 | (data2 << 7));
            break;
        default:
            break;
    }
}

void Sysex(const uint8_t* data, size_t size) {
    if (!synth || !data || size == 0 || size > 0x10000) return;
    fluid_synth_sysex(synth, reinterpret_cast<const char*>(data), static_cast<int>(size), nullptr,
                      nullptr, nullptr, 0);
}

void Silence() {
    if (!synth) return;
    int channels = fluid_synth_count_midi_channels(synth);
    for (int channel = 0; channel < channels; ++channel) {
        fluid_synth_all_sounds_off(synth, channel);
        fluid_synth_cc(synth, channel, 121, 0);  // reset all controllers
    }
}

void Render(int16_t* out, int frames) {
    if (frames <= 0) return;
    if (!synth) {
        std::memset(out, 0, static_cast<size_t>(frames) * 2 * sizeof(int16_t));
        return;
    }
    fluid_synth_write_s16(synth, frames, out, 0, 2, out, 1, 2);
}

#else  // built without FluidSynth: there is never any music

bool Open(int) {
    static bool warned = false;
    if (!warned) std::fprintf(stderr, "tolvane: built without FluidSynth: music is off\n");
    warned = true;
    return false;
}
void Close() {}
bool IsOpen() {
    return false;
}
void Message(uint8_t, uint8_t, uint8_t) {}
void Sysex(const uint8_t*, size_t) {}
void Silence() {}
void Render(int16_t* out, int frames) {
    if (frames > 0) std::memset(out, 0, static_cast<size_t>(frames) * 2 * sizeof(int16_t));
}

#endif

}  // namespace plat::fluid
