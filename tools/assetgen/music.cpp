// Looping stage music. Each piece: a key, a mode, a tempo and two chord progressions; from
// them a lead melody on the scale, a pad, an arpeggio, a bass line and drums on channel 10.
// Every track starts by setting its program and controllers, so a restart from the top sounds
// the same as the first play, and the piece ends on a bar line with every note released.
#include "tools/assetgen/music.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "tools/assetgen/kit.h"

namespace assetgen {

namespace {

constexpr int kPpq = 480;
constexpr int kBar = kPpq * 4;  // 4/4 throughout

struct Event {
    int tick;
    int order;  // at one tick: controllers, then note-offs, then note-ons
    std::vector<uint8_t> bytes;
};

class Track {
  public:
    void Meta(int tick, uint8_t type, std::vector<uint8_t> data) {
        std::vector<uint8_t> b = {0xFF, type};
        b.push_back(static_cast<uint8_t>(data.size()));
        b.insert(b.end(), data.begin(), data.end());
        events_.push_back({tick, 0, b});
    }
    void Control(int tick, int ch, int cc, int value) {
        events_.push_back({tick,
                           1,
                           {static_cast<uint8_t>(0xB0 | ch), static_cast<uint8_t>(cc),
                            static_cast<uint8_t>(value)}});
    }
    void Program(int tick, int ch, int program) {
        events_.push_back(
            {tick, 1, {static_cast<uint8_t>(0xC0 | ch), static_cast<uint8_t>(program)}});
    }
    void Note(int tick, int length, int ch, int key, int velocity) {
        key = std::clamp(key, 0, 127);
        velocity = std::clamp(velocity, 1, 127);
        events_.push_back({tick,
                           3,
                           {static_cast<uint8_t>(0x90 | ch), static_cast<uint8_t>(key),
                            static_cast<uint8_t>(velocity)}});
        events_.push_back(
            {tick + length, 2, {static_cast<uint8_t>(0x80 | ch), static_cast<uint8_t>(key), 0}});
    }
    // The chunk, ending with end-of-track at `endTick`.
    std::vector<uint8_t> Encode(int endTick) {
        std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) {
            return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
        });
        std::vector<uint8_t> data;
        int last = 0;
        auto delta = [&](int tick) {
            uint32_t d = static_cast<uint32_t>(tick - last);
            last = tick;
            uint8_t buf[5];
            int n = 0;
            buf[n++] = d & 0x7F;
            while (d >>= 7) buf[n++] = static_cast<uint8_t>(0x80 | (d & 0x7F));
            while (n) data.push_back(buf[--n]);
        };
        for (const Event& e : events_) {
            if (e.tick > endTick) {
                std::fprintf(stderr, "assetgen: a note outlasts its piece\n");
                std::exit(1);
            }
            delta(e.tick);
            data.insert(data.end(), e.bytes.begin(), e.bytes.end());
        }
        delta(endTick);
        data.insert(data.end(), {0xFF, 0x2F, 0x00});
        std::vector<uint8_t> chunk = {'M', 'T', 'r', 'k'};
        uint32_t n = static_cast<uint32_t>(data.size());
        for (int s = 24; s >= 0; s -= 8) chunk.push_back(static_cast<uint8_t>(n >> s));
        chunk.insert(chunk.end(), data.begin(), data.end());
        return chunk;
    }

  private:
    std::vector<Event> events_;
};

enum class Drums { Rock, Driving, Halftime, Gentle, Industrial };
enum class Bass { Eighths, Octaves, RootFifth, Gallop };

struct Piece {
    const char* name;
    const char* title;
    int bpm;
    int tonic;                 // MIDI key of the tonic, lead octave
    std::array<int, 7> scale;  // semitones of the mode
    std::array<int, 8> progA;  // scale degrees, one chord per bar
    std::array<int, 8> progB;
    int lead, pad, arp, bass;  // General MIDI programs
    Drums drums;
    Bass bassStyle;
    bool sixteenthArp;
    uint32_t seed;
};

constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> kDorian{0, 2, 3, 5, 7, 9, 10};
constexpr std::array<int, 7> kPhrygian{0, 1, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMixolydian{0, 2, 4, 5, 7, 9, 10};
constexpr std::array<int, 7> kHarmonicMinor{0, 2, 3, 5, 7, 8, 11};

// clang-format off
const Piece kPieces[] = {
    // Stage 1: heroic take-off over the islands.
    {"TVM1", "Sortie", 150, 62, kMinor, {0, 5, 2, 6, 0, 5, 3, 4}, {3, 4, 2, 5, 3, 4, 6, 4},
     30, 48, 81, 34, Drums::Rock, Bass::Eighths, false, 101},
    // Stage 2: deep space, mysterious and wide.
    {"TVM2", "Nebula", 126, 64, kPhrygian, {0, 1, 0, 6, 0, 1, 5, 6}, {5, 6, 0, 0, 3, 1, 6, 6},
     80, 89, 98, 38, Drums::Halftime, Bass::Octaves, true, 202},
    // Stage 3: the machine fortress, hard and mechanical.
    {"TVM3", "Iron Works", 162, 60, kHarmonicMinor, {0, 0, 5, 4, 0, 0, 3, 4}, {5, 3, 0, 4, 5, 3, 1, 4},
     29, 50, 84, 33, Drums::Industrial, Bass::Gallop, true, 303},
    // Stage 4: above the clouds, bright and fast.
    {"TVM4", "Skyline", 144, 69, kMixolydian, {0, 6, 3, 0, 0, 6, 3, 4}, {3, 4, 0, 5, 3, 4, 6, 6},
     62, 49, 81, 36, Drums::Driving, Bass::Octaves, false, 404},
    // Stage 5: the last run, tense and relentless.
    {"TVM5", "Last Run", 172, 66, kMinor, {0, 6, 5, 6, 0, 6, 5, 4}, {5, 3, 0, 4, 5, 3, 1, 4},
     30, 48, 81, 34, Drums::Driving, Bass::Gallop, true, 505},
    // Ending: calm and warm, a major key at walking pace.
    {"TVM6", "Homeward", 92, 67, kMajor, {0, 5, 3, 4, 0, 5, 1, 4}, {3, 4, 2, 5, 1, 4, 0, 0},
     73, 89, 46, 32, Drums::Gentle, Bass::RootFifth, false, 606},
    // The stage scenes the game never enters still get their own pieces.
    {"HXLM3", "Drift", 138, 59, kDorian, {0, 3, 0, 3, 6, 3, 4, 4}, {2, 3, 0, 6, 2, 3, 4, 4},
     81, 91, 88, 39, Drums::Rock, Bass::Octaves, true, 707},
    {"TLV", "Undertow", 154, 55, kMinor, {0, 2, 5, 4, 0, 2, 3, 4}, {5, 6, 0, 4, 5, 6, 2, 4},
     27, 48, 82, 35, Drums::Rock, Bass::Eighths, false, 808},
};
// clang-format on

// Pitch of scale step `step` (may run past an octave either way) above the tonic.
int ScaleNote(const Piece& p, int step) {
    int octave = step >= 0 ? step / 7 : -((-step + 6) / 7);
    int idx = step - octave * 7;
    return p.tonic + octave * 12 + p.scale[idx];
}

void SetUp(Track& t, int ch, int program, int volume, int pan, int reverb, int chorus) {
    t.Control(0, ch, 121, 0);  // reset all controllers first, then set ours
    t.Program(0, ch, program);
    t.Control(0, ch, 7, volume);
    t.Control(0, ch, 10, pan);
    t.Control(0, ch, 11, 127);
    t.Control(0, ch, 91, reverb);
    t.Control(0, ch, 93, chorus);
}

std::vector<uint8_t> Compose(const Piece& p) {
    // About 85 seconds, whole eight-bar phrases.
    int phrases = std::max(1, (85 * p.bpm / 240 + 4) / 8);
    while (phrases * 8 * 240.0 / p.bpm > 118) --phrases;
    while (phrases * 8 * 240.0 / p.bpm < 62) ++phrases;
    const int bars = phrases * 8;
    const int end = bars * kBar;
    Rng rng(p.seed);

    Track conductor, lead, pad, arp, bass, drums;
    conductor.Meta(
        0, 0x03, std::vector<uint8_t>(p.title, p.title + std::char_traits<char>::length(p.title)));
    uint32_t usPerBeat = 60000000u / static_cast<uint32_t>(p.bpm);
    conductor.Meta(0, 0x51,
                   {static_cast<uint8_t>(usPerBeat >> 16), static_cast<uint8_t>(usPerBeat >> 8),
                    static_cast<uint8_t>(usPerBeat)});
    conductor.Meta(0, 0x58, {4, 2, 24, 8});

    const bool calm = p.drums == Drums::Gentle;
    SetUp(lead, 0, p.lead, calm ? 92 : 100, 72, 50, 20);
    SetUp(pad, 1, p.pad, calm ? 70 : 62, 44, 80, 40);
    SetUp(arp, 2, p.arp, calm ? 58 : 64, 88, 60, 30);
    SetUp(bass, 3, p.bass, 104, 64, 20, 0);
    SetUp(drums, 9, 0, calm ? 84 : 100, 64, 40, 0);

    // A two-bar rhythm for the lead (in eighths: length of each note, 0 = rest of one eighth).
    static const int kRhythms[][8] = {
        {2, 1, 1, 2, 2, 0, 0, 0}, {1, 1, 2, 1, 1, 2, 0, 0}, {3, 1, 2, 2, 0, 0, 0, 0},
        {2, 2, 1, 1, 1, 1, 0, 0}, {4, 2, 2, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 4, 0, 0, 0},
    };
    for (int phrase = 0; phrase < phrases; ++phrase) {
        bool sectionB = (phrase % 4) == 2;
        const std::array<int, 8>& prog = sectionB ? p.progB : p.progA;
        // Each phrase is a question (bars 0-1), an answer (2-3), the question again (4-5)
        // and a closing answer (6-7): two motifs of rhythm and contour, each sung twice.
        int rhythms[2][2];
        int contours[2][8];
        int starts[2];
        for (int m = 0; m < 2; ++m) {
            rhythms[m][0] = calm ? 4 - m : rng.Int(0, 5);
            rhythms[m][1] = calm ? 4 - m : rng.Int(0, 5);
            for (int& c : contours[m]) {
                static const int kMoves[] = {-2, -1, -1, 1, 1, 2, 3, -3};
                c = kMoves[rng.Int(0, 7)];
            }
            starts[m] = rng.Int(2, 6);
        }
        for (int barInPhrase = 0; barInPhrase < 8; ++barInPhrase) {
            int bar = phrase * 8 + barInPhrase;
            int t0 = bar * kBar;
            int degree = prog[barInPhrase];
            int chord[3] = {degree, degree + 2, degree + 4};
            bool lastBarOfPhrase = barInPhrase == 7;

            // Pad: the chord held for the bar.
            for (int k = 0; k < 3; ++k)
                pad.Note(t0, kBar - 30, 1, ScaleNote(p, chord[k] - 7), calm ? 58 : 52);

            // Arpeggio: chord tones up and down.
            int arpStep = p.sixteenthArp ? kPpq / 4 : kPpq / 2;
            int pattern[4] = {0, 1, 2, 1};
            for (int i = 0, t = t0; t < t0 + kBar; t += arpStep, ++i) {
                int tone = chord[pattern[i % 4]] + ((i / 4) % 2) * 7;
                arp.Note(t, arpStep - 20, 2, ScaleNote(p, tone), i % 4 == 0 ? 76 : 60);
            }

            // Bass.
            int root = ScaleNote(p, degree) - 24;
            while (root > 52) root -= 12;
            while (root < 28) root += 12;
            int fifth = ScaleNote(p, degree + 4) - 24;
            while (fifth < root) fifth += 12;
            while (fifth > root + 12) fifth -= 12;
            switch (p.bassStyle) {
                case Bass::Eighths:
                    for (int i = 0; i < 8; ++i)
                        bass.Note(t0 + i * kPpq / 2, kPpq / 2 - 40, 3, root, i % 2 ? 88 : 106);
                    break;
                case Bass::Octaves:
                    for (int i = 0; i < 8; ++i)
                        bass.Note(t0 + i * kPpq / 2, kPpq / 2 - 40, 3, root + (i % 2) * 12, 100);
                    break;
                case Bass::RootFifth:
                    bass.Note(t0, kPpq * 2 - 40, 3, root, 90);
                    bass.Note(t0 + kPpq * 2, kPpq - 40, 3, fifth, 80);
                    bass.Note(t0 + kPpq * 3, kPpq - 40, 3, root + 12, 76);
                    break;
                case Bass::Gallop:
                    for (int beat = 0; beat < 4; ++beat) {
                        int tb = t0 + beat * kPpq;
                        bass.Note(tb, kPpq / 2 - 30, 3, root, 110);
                        bass.Note(tb + kPpq / 2, kPpq / 4 - 20, 3, root, 90);
                        bass.Note(tb + kPpq * 3 / 4, kPpq / 4 - 20, 3, beat == 3 ? fifth : root,
                                  90);
                    }
                    break;
            }

            // Lead: a motif over two bars (one slow rhythm in the calm piece), stepping by its
            // contour and landing on chord tones on the beats.
            if (barInPhrase % 2 == 0) {
                int m = (barInPhrase / 2) % 2;
                int unit = calm ? kPpq : kPpq / 2;
                // The phrase's last two beats belong to its closing tonic.
                int limit = t0 + 2 * kBar - (barInPhrase == 6 ? 2 * kPpq : 0);
                int t = t0, idx = 0, step = starts[m], previous = -99;
                for (int r = 0; r < (calm ? 1 : 2); ++r) {
                    const int* rhythm = kRhythms[rhythms[m][r]];
                    for (int k = 0; k < 8 && rhythm[k] > 0; ++k) {
                        int len = rhythm[k] * unit;
                        if (t + len > limit) break;
                        int chordHere = prog[std::min(7, barInPhrase + (t - t0) / kBar)];
                        bool strong = (t - t0) % kPpq == 0;
                        int move = contours[m][idx++ % 8];
                        if (step + move < 0 || step + move > 10) move = -move;  // turn at the edges
                        step += move;
                        if (strong) {
                            // The nearest chord tone, but not the note just played.
                            int best = step, bestDist = 99;
                            for (int ct : {chordHere, chordHere + 2, chordHere + 4}) {
                                for (int oct = -7; oct <= 14; oct += 7) {
                                    int cand = ct + oct, d = std::abs(cand - step);
                                    if (cand != previous && cand >= -1 && cand <= 11 &&
                                        d < bestDist) {
                                        bestDist = d, best = cand;
                                    }
                                }
                            }
                            step = best;
                        }
                        lead.Note(t, len - 30, 0, ScaleNote(p, step), strong ? 104 : 88);
                        previous = step;
                        t += len;
                    }
                }
            }
            if (lastBarOfPhrase && barInPhrase % 2 == 1) {
                // End the phrase on the tonic, held to the bar line.
                lead.Note(t0 + kPpq * 2, kPpq * 2 - 30, 0, ScaleNote(p, 0), 96);
            }

            // Drums.
            auto hit = [&](int tick, int key, int vel) { drums.Note(tick, kPpq / 8, 9, key, vel); };
            if (barInPhrase == 0) hit(t0, 49, 110);  // crash at every phrase start
            for (int e = 0; e < 8; ++e) {
                int t = t0 + e * kPpq / 2;
                bool fill = lastBarOfPhrase && e >= 4;
                if (fill) {
                    static const int toms[4] = {50, 48, 47, 45};
                    hit(t, toms[e - 4], 100);
                    hit(t + kPpq / 4, toms[e - 4], 84);
                    continue;
                }
                switch (p.drums) {
                    case Drums::Rock:
                        if (e == 0 || e == 5) hit(t, 36, 112);
                        if (e == 2 || e == 6) hit(t, 38, 108);
                        hit(t, e == 7 ? 46 : 42, e % 2 ? 60 : 76);
                        break;
                    case Drums::Driving:
                        if (e % 2 == 0) hit(t, 36, 110);
                        if (e == 2 || e == 6) hit(t, 38, 112);
                        hit(t, 42, 74);
                        hit(t + kPpq / 4, 42, 54);
                        break;
                    case Drums::Halftime:
                        if (e == 0 || e == 3) hit(t, 36, 104);
                        if (e == 4) hit(t, 38, 104);
                        hit(t, e % 2 ? 42 : 51, 66);
                        break;
                    case Drums::Gentle:
                        if (e == 0) hit(t, 36, 80);
                        if (e == 4) hit(t, 37, 70);
                        hit(t, 51, e % 2 ? 48 : 60);
                        break;
                    case Drums::Industrial:
                        if (e % 2 == 0 || e == 7) hit(t, 36, 112);
                        if (e == 2 || e == 6) {
                            hit(t, 38, 114);
                            hit(t, 39, 90);
                        }
                        hit(t, 42, 70);
                        hit(t + kPpq / 4, 44, 60);
                        break;
                }
            }
        }
    }

    std::vector<uint8_t> file = {'M',
                                 'T',
                                 'h',
                                 'd',
                                 0,
                                 0,
                                 0,
                                 6,
                                 0,
                                 1,
                                 0,
                                 6,
                                 static_cast<uint8_t>(kPpq >> 8),
                                 static_cast<uint8_t>(kPpq & 0xFF)};
    for (Track* t : {&conductor, &lead, &pad, &arp, &bass, &drums}) {
        std::vector<uint8_t> chunk = t->Encode(end);
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

}  // namespace

std::vector<MusicFile> MakeAllMusic() {
    std::vector<MusicFile> out;
    for (const Piece& p : kPieces) out.push_back({p.name, Compose(p)});
    return out;
}

}  // namespace assetgen
