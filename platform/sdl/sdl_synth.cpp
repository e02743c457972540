// The programs' synthesiser: FluidSynth with a General MIDI soundfont.
#include "platform/common/background_open.h"
#include "platform/common/fluid_synth.h"
#include "platform/platform.h"
#include "platform/platform_synth_loading.h"

namespace plat {

namespace {
BackgroundOpen opening;
}  // namespace

void PrepareSynth(int sampleRate) {
    // Starts a background open only when none is running and the synth is closed, so repeated
    // calls start nothing new.
    if (!opening.Running() && !fluid::IsOpen()) opening.Start(fluid::Open, sampleRate);
}
bool AwaitSynth() {
    // Opening, closing and the open check all wait here first, so none of them overlaps a
    // background open.
    opening.Finish();
    return fluid::IsOpen();
}
bool OpenSynth(int sampleRate) {
    AwaitSynth();
    // After the wait, it opens directly, whatever the background attempt achieved.
    return fluid::Open(sampleRate);
}
void CloseSynth() {
    AwaitSynth();
    fluid::Close();
}
bool SynthIsOpen() {
    return AwaitSynth();
}
void SynthMessage(uint8_t status, uint8_t data1, uint8_t data2) {
    // Messages and rendering go straight to the synth and do not wait for a background open.
    fluid::Message(status, data1, data2);
}
void SynthSysex(const uint8_t* data, size_t size) {
    fluid::Sysex(data, size);
}
void SynthSilence() {
    fluid::Silence();
}
void SynthRender(int16_t* out, int frames) {
    fluid::Render(out, frames);
}

}  // namespace plat
