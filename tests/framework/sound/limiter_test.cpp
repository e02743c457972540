// The final mix: quiet sums pass unchanged, loud ones bend under full scale without wrapping,
// also when every copy of two sounds plays a full-scale wave at once.
#include <gtest/gtest.h>

#include <vector>

#include "framework/sound/mixer.h"
#include "tests/framework/sound/sound_files.h"

namespace {

using namespace sound_files;

TEST(Limiter, QuietPassesLoudBendsAndNothingWraps) {
    const struct {
        float sum;
        int lo, hi;
    } cases[] = {
        {0.0f, 0, 0},
        {1000.0f, 1000, 1000},
        {-24576.0f, -24576, -24576},
        {24577.0f, 24576, 24577},
        {32767.0f, 30700, 30900},
        {100000.0f, 32700, 32767},
        {1e12f, 32767, 32767},
        {-1e12f, -32767, -32767},
    };
    for (const auto& c : cases) {
        int16_t out = 0;
        kzMixer::ToPcm16(&c.sum, &out, 1);
        EXPECT_GE(out, c.lo) << c.sum;
        EXPECT_LE(out, c.hi) << c.sum;
    }
    // Louder in, never quieter out.
    float last = 0.0f;
    for (float s = 0.0f; s < 200000.0f; s += 997.0f) {
        const float l = kzMixer::Limit(s);
        EXPECT_GE(l, last) << s;
        last = l;
    }
}

class Mix : public SoundTest {};

TEST_F(Mix, TwentyFullScaleCopiesStayUnderFullScale) {
    std::vector<int16_t> square;
    for (int i = 0; i < 4000; ++i) square.push_back(i % 100 < 50 ? 32767 : -32768);
    Put("SOUND/LOUD.WAV", Wav16(square));
    Put("SOUND/ALSO.WAV", Wav16(square));
    const SoundHandle a = kzSound::LoadObject("SOUND/LOUD.WAV", 10);
    const SoundHandle b = kzSound::LoadObject("SOUND/ALSO.WAV", 10);
    for (int c = 0; c < 10; ++c) {
        kzSound::Play(a, c);
        kzSound::Play(b, c);
    }
    const auto out = Render(2000);
    int high = 0, low = 0;
    for (size_t i = 0; i < out.size(); i += 2) {
        // Twenty copies in phase: the sign of the wave survives, the level stays inside 16 bits.
        if (out[i] > 30000) ++high;
        if (out[i] < -30000) ++low;
        ASSERT_TRUE(out[i] > 30000 || out[i] < -30000) << "frame " << i / 2 << ": " << out[i];
    }
    EXPECT_GT(high, 0);
    EXPECT_GT(low, 0);
}

}  // namespace
