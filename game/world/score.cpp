// The score, the score panel and the high-score and replay files.
#include "game/world/score.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "framework/draw/kz_draw.h"
#include "framework/system/kz_system.h"
#include "game/flow/assets.h"
#include "game/world/game_state.h"
#include "game/world/score_panel.h"
#include "layout/layout_profile.h"
#include "player/player.h"

namespace {

namespace fs = std::filesystem;

// Beside the data folders, in the program's folder, whatever folder the program starts from;
// found in any letter case as the data files are.
constexpr const char* kScoreFile = "SCORE/score.dat";
constexpr size_t kScoreFileBytes = 255;
constexpr const char* kReplayFile = "Replay.dat";
constexpr size_t kReplayFileBytes = 64999;

// Reads up to limit bytes of a regular file. A FIFO, a device or a folder in the file's place is
// not read (opening a FIFO would wait for a writer forever).
bool ReadSmallFile(const char* path, size_t limit, std::string& text) {
    FILE* file = kzSystem::OpenDataFile(path);
    if (!file) return false;
    text.assign(limit, '\0');
    size_t got = std::fread(text.data(), 1, limit, file);
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return false;
    text.resize(got);
    return true;
}

bool ReadStoredHiScore(const std::string& path, int& value) {
    std::string text;
    if (!ReadSmallFile(path.c_str(), kScoreFileBytes, text)) return false;
    value = ParseLeadingInt(text);
    return true;
}

}  // namespace

int ParseLeadingInt(std::string_view text) {
    size_t i = 0;
    // atoi skips the white space of isspace in the C locale.
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

void SettleScore() {
    if (score > kScoreCap) score = kScoreCap;
    if (score > hiScore) hiScore = score;
    if (score > bestScoreThisRun) bestScoreThisRun = score;
}

void AddScore(int points) {
    bool scoring = (gameMode == 1 || gameMode == 2) && (gameVariant == 0 || gameVariant == 1);
    if (scoring) {
        // Added in a wider type: a large bonus on a capped score must not wrap around.
        long long sum = static_cast<long long>(score) + points;
        score = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
    }
    SettleScore();
}

void SaveHiScore() {
    const std::string path = kzSystem::DataPath(kScoreFile);
    int value = hiScore;
    int stored = 0;
    if (ReadStoredHiScore(path, stored)) value = std::max(value, stored);
    std::error_code error;
    fs::create_directory(fs::path(path).parent_path(), error);
    std::array<char, kScoreFileBytes + 1> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%d", value);
    // Through a synced temporary file: neither a crash nor a power loss leaves it truncated.
    kzSystem::ReplaceFile(path.c_str(), (path + ".new").c_str(), buffer.data(), kScoreFileBytes);
}

void LoadHiScore() {
    int stored = 0;
    if (!ReadStoredHiScore(kzSystem::DataPath(kScoreFile), stored)) return;
    hiScore = std::max(stored, bestScoreThisRun);
}

void SaveReplayFile() {
    if (replayIndex < 0 || replayIndex >= kReplayFrames) return;
    static std::array<char, kReplayFileBytes + 1> buffer;
    buffer.fill('\0');
    std::snprintf(buffer.data(), buffer.size(), "%d", replayTable[replayIndex].bankFrame);
    const std::string path = kzSystem::DataPath(kReplayFile);
    kzSystem::ReplaceFile(path.c_str(), (path + ".new").c_str(), buffer.data(), kReplayFileBytes);
    ++replayIndex;
}

void LoadReplayFile() {
    std::string text;
    if (!ReadSmallFile(kzSystem::DataPath(kReplayFile).c_str(), kReplayFileBytes, text)) return;
    if (replayIndex < 0 || replayIndex >= kReplayFrames) return;
    // The bank frame picks a column of the ship sheet: keep it on the sheet.
    replayTable[replayIndex].bankFrame = std::clamp(ParseLeadingInt(text), 0, 6);
}

int ScorePanelBlits(std::array<PanelBlit, kPanelBlitsMax>& out) {
    int count = 0;
    auto put = [&](int x, int y, ImageHandle image, int left, int top, int right, int bottom) {
        out[count++] = PanelBlit{x, y, image, left, top, right, bottom};
    };
    // Each digit of the text at its place; anything but 0-9 (a minus sign) is left out.
    auto digits = [&](int value, const char* format, int width, int x0, int step, int y,
                      bool large) {
        std::array<char, 16> text{};
        std::snprintf(text.data(), text.size(), format, value);
        for (int i = 0; i < width && text[i] != '\0'; ++i) {
            if (text[i] < '0' || text[i] > '9') continue;
            int d = text[i] - '0';
            if (large) {
                put(x0 + step * i, y, img::SUJI09, 20 * d, 0, 20 * d + 20, 25);
            } else {
                put(x0 + step * i, y, img::MYMY, 8 + 7 * d, 70, 15 + 7 * d, 80);
            }
        }
    };
    constexpr int ox = LayoutProfile::offsetX;
    digits(score, "%09d", 9, ox + 100, 20, 0, true);
    digits(hiScore, "%09d", 9, ox + 300, 10, 6, false);
    if (life >= 0) digits(life, "%03d", 3, ox + 440, 10, 6, false);
    if (bombStock >= 0) digits(bombStock, "%02d", 2, ox + 520, 10, 6, false);
    put(ox + 490, 6, img::MYMY, 170, 70, 194, 80);
    put(ox + 410, 6, img::MYMY, 200, 70, 224, 80);
    return count;
}

void DrawScorePanel() {
    std::array<PanelBlit, kPanelBlitsMax> blits;
    int count = ScorePanelBlits(blits);
    for (int i = 0; i < count; ++i) {
        const PanelBlit& b = blits[i];
        kzDraw::Put(b.x, b.y, b.image, b.srcLeft, b.srcTop, b.srcRight, b.srcBottom);
    }
}
