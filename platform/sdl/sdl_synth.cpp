// The programs' synthesiser: FluidSynth with a General MIDI soundfont.
#include "platform/common/fluid_synth.h"
#include "platform/platform.h"

namespace plat {

bool OpenSynth(int sampleRate) {
    return fluid::Open(sampleRate);
}
void CloseSynth() {
    fluid::Close();
}
bool SynthIsOpen() {
    return fluid::IsOpen();
}
void SynthMessage(uint8_t status, uint8_t data1, uint8_t data2) {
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
