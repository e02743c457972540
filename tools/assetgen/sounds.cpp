// The two sound effects: 16-bit mono PCM at 22050 Hz.
#include "tools/assetgen/sounds.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/kit.h"

namespace assetgen {

namespace {

constexpr int kRate = 22050;

std::vector<uint8_t> EncodeWav(const std::vector<double>& samples) {
    std::vector<uint8_t> v;
    auto put16 = [&](uint32_t x) {
        v.push_back(x & 0xFF);
        v.push_back((x >> 8) & 0xFF);
    };
    auto put32 = [&](uint32_t x) {
        put16(x & 0xFFFF);
        put16(x >> 16);
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(t[i]));
    };
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    tag("RIFF");
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(kRate);
    put32(kRate * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(dataBytes);
    for (double s : samples) {
        double q = std::round(Clamp(s, -1.0, 1.0) * 32767.0);
        put16(static_cast<uint32_t>(static_cast<int32_t>(q)) & 0xFFFF);
    }
    return v;
}

// Scale to the given peak, so that nothing clips and each effect has its set loudness.
void Normalise(std::vector<double>& s, double peak) {
    double most = 0;
    for (double v : s) most = std::max(most, std::fabs(v));
    if (most > 0) {
        for (double& v : s) v *= peak / most;
    }
}

}  // namespace

std::vector<uint8_t> MakeShotSound() {
    // A 45 ms zap: a square wave sweeping down from 1.8 kHz to 350 Hz, with a click of noise.
    const int n = kRate * 45 / 1000;
    std::vector<double> s(n);
    Rng rng(7);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / n;
        double freq = 350 + 1450 * (1 - t) * (1 - t);
        phase += freq / kRate;
        phase -= std::floor(phase);
        double square = phase < 0.5 ? 1.0 : -1.0;
        double tri = 4 * std::fabs(phase - 0.5) - 1;
        double env = Smooth(0, 0.04, t) * (1 - t) * (1 - t);
        double noise = (rng.Unit() * 2 - 1) * Exp(-t * 30);
        s[i] = (0.35 * square + 0.3 * tri) * env + 0.25 * noise;
    }
    Normalise(s, 0.6);  // played every few frames: present, not loud
    return EncodeWav(s);
}

std::vector<uint8_t> MakeBombSound() {
    // 0.6 s: the full blast within 2 ms, low rumble from a falling thump and filtered noise.
    const int n = kRate * 600 / 1000;
    std::vector<double> s(n);
    Rng rng(11);
    double low = 0, low2 = 0, phase = 0;
    for (int i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        double noise = rng.Unit() * 2 - 1;
        // Two one-pole low-passes whose cut-off falls as the blast dies away.
        double k = 0.5 * Exp(-t * 6) + 0.04;
        low += (noise - low) * k;
        low2 += (low - low2) * k;
        double freq = 40 + 90 * Exp(-t * 14);
        phase += freq / kRate;
        phase -= std::floor(phase);
        double thump = Sin(phase * 2 * kPi) * Exp(-t * 7);
        double attack = Smooth(0, 0.002, t);
        double env = attack * Exp(-t * 4.5);
        double crack = noise * Exp(-t * 60) * 0.5;
        s[i] = (1.6 * low2 + 0.55 * thump) * env + crack * attack;
    }
    // Fade the last 20 ms to silence.
    for (int i = n - kRate / 50; i < n; ++i) s[i] *= static_cast<double>(n - i) / (kRate / 50);
    Normalise(s, 0.95);
    return EncodeWav(s);
}

}  // namespace assetgen
