// The score, its cap, the high-score file and the score panel.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "game/flow/assets.h"
#include "game/world/reset.h"
#include "game/world/score.h"
#include "game/world/score_panel.h"
#include "layout/layout_profile.h"
#include "platform/headless/headless.h"
#include "tests/game/game_world_fixture.h"
#include "tests/support/odd_files.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameWorldTest;

// Runs the test with the program in a temporary folder of its own, where the game keeps its
// files, and the current directory in another one, which the game must leave as it found it.
class ProgramFolderTest : public GameWorldTest {
  protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        plat::headless::SetExecutablePath(program_.File("Tolvane"));
        char buffer[4096];
        ASSERT_NE(getcwd(buffer, sizeof buffer), nullptr);
        saved_ = buffer;
        ASSERT_EQ(chdir(elsewhere_.Path().c_str()), 0);
    }
    void TearDown() override { ASSERT_EQ(chdir(saved_.c_str()), 0); }
    // A path in the program's folder.
    std::string Beside(const std::string& name) const { return program_.File(name); }

    testing_support::TempDir program_;
    testing_support::TempDir elsewhere_;
    std::string saved_;
};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string ScoreFileOf(const std::string& text) {
    std::string bytes = text;
    bytes.resize(255, '\0');
    return bytes;
}

// ---- AddScore ----

struct AddScoreCase {
    const char* name;
    int gameMode, gameVariant;
    int score, hiScore, points;
    int expectScore, expectHiScore;
};
void PrintTo(const AddScoreCase& c, std::ostream* os) {
    *os << c.name;
}

class AddScoreRule : public GameWorldTest, public testing::WithParamInterface<AddScoreCase> {};

TEST_P(AddScoreRule, AddsOnlyInScoringModesCapsAndRaisesTheHighScore) {
    const AddScoreCase& c = GetParam();
    gameMode = c.gameMode;
    gameVariant = c.gameVariant;
    score = c.score;
    hiScore = c.hiScore;
    AddScore(c.points);
    EXPECT_EQ(score, c.expectScore);
    EXPECT_EQ(hiScore, c.expectHiScore);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddScoreRule,
    testing::Values(AddScoreCase{"PlainGame", 1, 0, 0, 500, 100, 100, 500},
                    AddScoreCase{"PassesTheHighScore", 1, 0, 450, 500, 100, 550, 550},
                    AddScoreCase{"SecondModeSecondVariant", 2, 1, 10, 500, 5, 15, 500},
                    AddScoreCase{"BeforeTheFirstGameNothingScores", 0, 0, 0, 500, 100, 0, 500},
                    AddScoreCase{"OtherVariantNothingScores", 1, 2, 0, 500, 100, 0, 500},
                    AddScoreCase{"OtherModeNothingScores", 3, 0, 0, 500, 100, 0, 500},
                    AddScoreCase{"OverTheCap", 1, 0, 999999990, 500, 20, 999999999, 999999999},
                    AddScoreCase{"AtTheCap", 1, 0, 999999999, 999999999, 1, 999999999, 999999999},
                    AddScoreCase{"HugeBonusDoesNotWrap", 1, 0, 999999999, 500, INT_MAX, 999999999,
                                 999999999},
                    AddScoreCase{"CapNeverLowersATenDigitHighScore", 1, 0, 999999990, 1234567890,
                                 20, 999999999, 1234567890},
                    AddScoreCase{"CapAppliesWhateverTheMode", 0, 0, 1000000005, 500, 100, 999999999,
                                 999999999}),
    [](const testing::TestParamInfo<AddScoreCase>& info) { return info.param.name; });

// ---- Loading the high score ----

enum class Place { Missing, File, Directory, Fifo };
struct LoadCase {
    const char* name;
    Place place;
    std::string bytes;
    int expectHiScore;  // starting from the start-up value 500
};
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadHiScoreFile : public ProgramFolderTest, public testing::WithParamInterface<LoadCase> {};

TEST_P(LoadHiScoreFile, ReadsTheLeadingNumberOfARegularFileOnly) {
    const LoadCase& c = GetParam();
    const std::string file = Beside("SCORE/score.dat");
    fs::create_directory(Beside("SCORE"));
    switch (c.place) {
        case Place::Missing:
            break;
        case Place::File:
            WriteAll(file, c.bytes);
            break;
        case Place::Directory:
            fs::create_directory(file);
            break;
        case Place::Fifo:
            ASSERT_TRUE(testing_support::MakeOddFile(testing_support::OddFile::Fifo, file));
            break;
    }
    // A reader that waits on the FIFO is freed after the limit and fails here instead of hanging.
    EXPECT_TRUE(
        testing_support::FinishesWithin(std::chrono::seconds(20), [] { LoadHiScore(); }, {file}));
    EXPECT_EQ(hiScore, c.expectHiScore);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadHiScoreFile,
    testing::Values(LoadCase{"MissingFileKeepsTheHighScore", Place::Missing, "", 500},
                    LoadCase{"AsSaved", Place::File, ScoreFileOf("500"), 500},
                    LoadCase{"FiveCharactersNoZeros", Place::File, "12345", 12345},
                    LoadCase{"AtoiSkipsSpaceTakesSignStopsAtText", Place::File, " \t+77xyz", 77},
                    // A negative number is no high score to keep: the run's best (0) is higher.
                    LoadCase{"NegativeNumber", Place::File, ScoreFileOf("-42"), 0},
                    LoadCase{"TwentyDigitsSaturate", Place::File, "99999999999999999999", INT_MAX},
                    // Only the first 255 bytes are read: 254 spaces and a 1, not the 12 after them.
                    LoadCase{"ReadsTheFirst255BytesOfALongerFile", Place::File,
                             std::string(254, ' ') + "12", 1},
                    LoadCase{"TextHoldsNoNumber", Place::File, "abc", 0},
                    LoadCase{"EmptyFile", Place::File, "", 0},
                    LoadCase{"DirectoryInPlaceOfTheFile", Place::Directory, "", 500},
                    LoadCase{"FifoInPlaceOfTheFile", Place::Fifo, "", 500}),
    [](const testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

// ---- Saving the high score ----

class HiScoreFile : public ProgramFolderTest {};

TEST_F(HiScoreFile, SaveWritesExactly255BytesOfDecimalTextAndZeros) {
    SaveHiScore();  // the SCORE folder is made when missing
    EXPECT_EQ(ReadAll(Beside("SCORE/score.dat")), ScoreFileOf("500"));
    hiScore = 123456789;
    SaveHiScore();
    EXPECT_EQ(ReadAll(Beside("SCORE/score.dat")), ScoreFileOf("123456789"));
    EXPECT_EQ(fs::directory_iterator(Beside("SCORE"))->path(), Beside("SCORE/score.dat"))
        << "no temporary file left behind";
    EXPECT_TRUE(plat::headless::Problems().empty()) << "a save that worked says nothing";
}

// Started from another folder (a launcher's, a menu's), the game reads the score it kept beside
// its data folders, keeps the new one there, and makes nothing where it was started.
TEST_F(HiScoreFile, AStartFromAnotherFolderReadsAndKeepsTheScoreBesideTheProgram) {
    fs::create_directory(Beside("SCORE"));
    WriteAll(Beside("SCORE/score.dat"), ScoreFileOf("12345"));
    LoadHiScore();
    EXPECT_EQ(hiScore, 12345);
    gameMode = 1;
    AddScore(20000);
    SaveHiScore();
    EXPECT_EQ(ReadAll(Beside("SCORE/score.dat")), ScoreFileOf("20000"));
    EXPECT_TRUE(fs::is_empty(elsewhere_.Path())) << "no SCORE/ where the game was started";
    EXPECT_TRUE(plat::headless::Problems().empty());
}

// A rename is only as lasting as the data under it: the new file is on disk before it takes
// the old one's name, and the folder holding the new name after.
TEST_F(HiScoreFile, SaveSyncsTheFileBeforeTheRenameAndTheFolderAfter) {
    fs::create_directory(Beside("SCORE"));
    plat::TakeSyncedPathsForTests();
    hiScore = 4321;
    SaveHiScore();
    EXPECT_EQ(plat::TakeSyncedPathsForTests(),
              (std::vector<std::string>{Beside("SCORE/score.dat.new"), Beside("SCORE")}));
    EXPECT_EQ(ReadAll(Beside("SCORE/score.dat")), ScoreFileOf("4321"));
}

TEST_F(HiScoreFile, SaveNeverLowersTheStoredScore) {
    fs::create_directory(Beside("SCORE"));
    WriteAll(Beside("SCORE/score.dat"), ScoreFileOf("99999"));
    hiScore = 500;  // Esc straight from the title
    SaveHiScore();
    EXPECT_EQ(ReadAll(Beside("SCORE/score.dat")), ScoreFileOf("99999"));
}

TEST_F(HiScoreFile, AHigherScoreOfGameOneSurvivesTheStartOfGameTwo) {
    fs::create_directory(Beside("SCORE"));
    WriteAll(Beside("SCORE/score.dat"), ScoreFileOf("700"));
    ResetGame();
    LoadHiScore();
    ASSERT_EQ(hiScore, 700);
    gameMode = 1;
    AddScore(10000);
    ASSERT_EQ(hiScore, 10000);

    ResetGame();  // the title starts game two: the file still holds 700
    LoadHiScore();
    EXPECT_EQ(hiScore, 10000);
    SaveHiScore();
    EXPECT_EQ(ReadAll(Beside("SCORE/score.dat")), ScoreFileOf("10000"));
}

// A save that cannot be made says which file failed and why, in one line, and changes nothing
// else: what stood in the way is still there as it was, and no temporary file is left behind.
struct BlockedSaveCase {
    const char* name;
    void (*block)(const fs::path& program);    // puts something in the save's way
    void (*unblock)(const fs::path& program);  // after the save, so the folder can be removed
    const char* keptPath;
    std::optional<std::string> keptBytes;  // what it still holds; none for a folder
    const char* failedFile;                // the file the line names
    const char* reason;
    bool superuserWrites;  // the superuser would save all the same
};
void PrintTo(const BlockedSaveCase& c, std::ostream* os) {
    *os << c.name;
}

class BlockedHiScoreSave : public ProgramFolderTest,
                           public testing::WithParamInterface<BlockedSaveCase> {};

TEST_P(BlockedHiScoreSave, FailsWithALineNamingTheFileAndKeepsWhatWasThere) {
    const BlockedSaveCase& c = GetParam();
    if (c.superuserWrites && geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only folders";
    c.block(program_.Path());
    hiScore = 800;  // above any score in the way, so the save is tried
    SaveHiScore();
    if (c.unblock) c.unblock(program_.Path());
    if (c.keptBytes)
        EXPECT_EQ(ReadAll(Beside(c.keptPath)), *c.keptBytes);
    else
        EXPECT_TRUE(fs::is_directory(Beside(c.keptPath)));
    EXPECT_FALSE(fs::exists(Beside("SCORE/score.dat.new"))) << "no temporary file left behind";
    EXPECT_EQ(plat::headless::Problems(),
              std::vector<std::string>{"cannot write " + Beside(c.failedFile) + ": " + c.reason});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlockedHiScoreSave,
    testing::Values(
        BlockedSaveCase{"AFileInPlaceOfTheFolder",
                        [](const fs::path& p) { WriteAll(p / "SCORE", "not a folder"); }, nullptr,
                        "SCORE", "not a folder", "SCORE/score.dat.new", "Not a directory", false},
        BlockedSaveCase{"AFolderInPlaceOfTheFile",
                        [](const fs::path& p) { fs::create_directories(p / "SCORE/score.dat"); },
                        nullptr, "SCORE/score.dat", std::nullopt, "SCORE/score.dat",
                        "Is a directory", false},
        BlockedSaveCase{"AReadOnlyFolder",
                        [](const fs::path& p) {
                            fs::create_directory(p / "SCORE");
                            WriteAll(p / "SCORE/score.dat", ScoreFileOf("700"));
                            fs::permissions(p / "SCORE",
                                            fs::perms::owner_read | fs::perms::owner_exec);
                        },
                        [](const fs::path& p) {
                            fs::permissions(p / "SCORE", fs::perms::owner_all);
                        },
                        "SCORE/score.dat", ScoreFileOf("700"), "SCORE/score.dat.new",
                        "Permission denied", true}),
    [](const testing::TestParamInfo<BlockedSaveCase>& info) { return info.param.name; });

// ---- What an earlier run left at a temporary file's name ----

// Both files are saved through "<file>.new". Whatever a crash, a tool or another user left at
// that name, the save ends at once and works, says nothing, leaves nothing of its own behind,
// and the next save works too; a link's target and a folder's contents stay as they were.
enum class Leftover { Fifo, EmptyFolder, FolderWithAFile, StaleLink, LinkToAFile, PlainFile };
struct LeftoverCase {
    const char* name;
    Leftover leftover;
    bool leftoverStays;  // a folder holding something is kept; anything else is cleared
};
void PrintTo(const LeftoverCase& c, std::ostream* os) {
    *os << c.name;
}

struct SavedFile {
    const char* name;
    const char* file;  // in the program's folder
    void (*save)(int value);
    int firstValue, secondValue;
    size_t bytes;  // the decimal text and zeros up to this length
};

void PrintTo(const SavedFile& f, std::ostream* os) {
    *os << f.name;
}

void SaveScoreOf(int value) {
    hiScore = value;
    SaveHiScore();
}
void SaveBankFrameOf(int value) {
    replayIndex = 0;
    replayTable[0].bankFrame = value;
    SaveReplayFile();
}

const SavedFile kSavedFiles[] = {
    {"HighScore", "SCORE/score.dat", SaveScoreOf, 600, 700, 255},
    {"Replay", "Replay.dat", SaveBankFrameOf, 3, 4, 64999},
};

class LeftoverTemporary
    : public ProgramFolderTest,
      public testing::WithParamInterface<std::tuple<SavedFile, LeftoverCase>> {};

TEST_P(LeftoverTemporary, NeitherHoldsNorBlocksASave) {
    const SavedFile& saved = std::get<0>(GetParam());
    const LeftoverCase& c = std::get<1>(GetParam());
    const std::string file = Beside(saved.file);
    const std::string temp = file + ".new";
    const fs::path folder = fs::path(file).parent_path();
    fs::create_directories(folder);
    testing_support::TempDir outside;
    const std::string target = outside.File("target");  // where a link leads
    switch (c.leftover) {
        case Leftover::Fifo:
            ASSERT_TRUE(testing_support::MakeOddFile(testing_support::OddFile::Fifo, temp));
            break;
        case Leftover::EmptyFolder:
            fs::create_directory(temp);
            break;
        case Leftover::FolderWithAFile:
            fs::create_directory(temp);
            WriteAll(temp + "/kept", "someone's");
            break;
        case Leftover::StaleLink:
            fs::create_symlink(target, temp);
            break;
        case Leftover::LinkToAFile:
            WriteAll(target, "untouched");
            fs::create_symlink(target, temp);
            break;
        case Leftover::PlainFile:
            WriteAll(temp, "half a save");
            break;
    }
    const std::string expected[] = {std::to_string(saved.firstValue),
                                    std::to_string(saved.secondValue)};
    for (const std::string& value : expected) {
        SCOPED_TRACE(value);
        // A save that opens the FIFO and waits for a reader is freed after the limit and fails.
        EXPECT_TRUE(testing_support::FinishesWithin(
            std::chrono::seconds(20), [&] { saved.save(std::stoi(value)); }, {temp}));
        std::string bytes = value;
        bytes.resize(saved.bytes, '\0');
        EXPECT_EQ(ReadAll(file), bytes);
        EXPECT_TRUE(plat::headless::Problems().empty())
            << testing::PrintToString(plat::headless::Problems());
    }
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    const std::string name = fs::path(file).filename().string();
    std::vector<std::string> expectLeft = {name};
    if (c.leftoverStays) expectLeft.push_back(name + ".new");
    EXPECT_EQ(left, expectLeft) << "nothing of the save's own left behind";
    switch (c.leftover) {
        case Leftover::StaleLink:
            EXPECT_FALSE(fs::exists(fs::symlink_status(target))) << "the link's target made";
            break;
        case Leftover::LinkToAFile:
            EXPECT_EQ(ReadAll(target), "untouched");
            break;
        case Leftover::FolderWithAFile:
            EXPECT_EQ(ReadAll(temp + "/kept"), "someone's");
            break;
        default:
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftoverTemporary,
    testing::Combine(testing::ValuesIn(kSavedFiles),
                     testing::Values(LeftoverCase{"Fifo", Leftover::Fifo, false},
                                     LeftoverCase{"EmptyFolder", Leftover::EmptyFolder, false},
                                     LeftoverCase{"FolderWithAFile", Leftover::FolderWithAFile,
                                                  true},
                                     LeftoverCase{"StaleLink", Leftover::StaleLink, false},
                                     LeftoverCase{"LinkToAFile", Leftover::LinkToAFile, false},
                                     LeftoverCase{"PlainFile", Leftover::PlainFile, false})),
    [](const testing::TestParamInfo<std::tuple<SavedFile, LeftoverCase>>& info) {
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

// ---- The replay file ----

class ReplayFile : public ProgramFolderTest {};

TEST_F(ReplayFile, SavesOneBankFrameAsTextAndStopsAtTheTableEnd) {
    replayIndex = 7;
    replayTable[7].bankFrame = 5;
    SaveReplayFile();
    std::string expected = "5";
    expected.resize(64999, '\0');
    EXPECT_EQ(ReadAll(Beside("Replay.dat")), expected);
    EXPECT_EQ(replayIndex, 8);
    EXPECT_TRUE(fs::is_empty(elsewhere_.Path())) << "nothing where the game was started";

    fs::remove(Beside("Replay.dat"));
    replayIndex = kReplayFrames;
    SaveReplayFile();
    EXPECT_FALSE(fs::exists(Beside("Replay.dat")));
    EXPECT_EQ(replayIndex, kReplayFrames);
}

TEST_F(ReplayFile, LoadKeepsTheBankFrameOnTheShipSheet) {
    replayIndex = 3;
    WriteAll(Beside("Replay.dat"), "4");
    LoadReplayFile();
    EXPECT_EQ(replayTable[3].bankFrame, 4);
    EXPECT_EQ(replayIndex, 3);
    WriteAll(Beside("Replay.dat"), "123456789012");
    LoadReplayFile();
    EXPECT_EQ(replayTable[3].bankFrame, 6);
    replayIndex = kReplayFrames;  // past the table: nothing read, nothing written
    LoadReplayFile();
}

// ---- The score panel ----

constexpr ImageHandle kDigits = 7, kSmall = 9;

// The digits a row of the panel shows, read back from the blits: '_' where nothing is drawn.
std::string Row(const std::array<PanelBlit, kPanelBlitsMax>& blits, int count, int x0, int step,
                int width, int y, bool large) {
    std::string shown(width, '_');
    for (int n = 0; n < count; ++n) {
        const PanelBlit& b = blits[n];
        if (b.y != y || b.image != (large ? kDigits : kSmall)) continue;
        if (b.x < x0 || (b.x - x0) % step != 0 || (b.x - x0) / step >= width) continue;
        int d = large ? b.srcLeft / 20 : (b.srcLeft - 8) / 7;
        if (large) {
            EXPECT_EQ(b.srcTop, 0);
            EXPECT_EQ(b.srcRight, 20 * d + 20);
            EXPECT_EQ(b.srcBottom, 25);
        } else {
            EXPECT_EQ(b.srcTop, 70);
            EXPECT_EQ(b.srcRight, 15 + 7 * d);
            EXPECT_EQ(b.srcBottom, 80);
        }
        shown[(b.x - x0) / step] = static_cast<char>('0' + d);
    }
    return shown;
}

struct PanelCase {
    const char* name;
    int score, hiScore, life, bombStock;
    const char *expectScore, *expectHiScore, *expectLife, *expectBombs;
};
void PrintTo(const PanelCase& c, std::ostream* os) {
    *os << c.name;
}

class ScorePanel : public GameWorldTest, public testing::WithParamInterface<PanelCase> {};

TEST_P(ScorePanel, DrawsEachDigitAtItsPlace) {
    const PanelCase& c = GetParam();
    img::SUJI09 = kDigits;
    img::MYMY = kSmall;
    score = c.score;
    hiScore = c.hiScore;
    life = c.life;
    bombStock = c.bombStock;
    std::array<PanelBlit, kPanelBlitsMax> blits;
    int count = ScorePanelBlits(blits);
    constexpr int ox = LayoutProfile::offsetX;
    EXPECT_EQ(Row(blits, count, ox + 100, 20, 9, 0, true), c.expectScore);
    EXPECT_EQ(Row(blits, count, ox + 300, 10, 9, 6, false), c.expectHiScore);
    EXPECT_EQ(Row(blits, count, ox + 440, 10, 3, 6, false), c.expectLife);
    EXPECT_EQ(Row(blits, count, ox + 520, 10, 2, 6, false), c.expectBombs);

    // The two labels are drawn whatever the counts.
    bool bombLabel = false, lifeLabel = false;
    for (int n = 0; n < count; ++n) {
        const PanelBlit& b = blits[n];
        if (b.x == ox + 490 && b.y == 6 && b.image == kSmall && b.srcLeft == 170 &&
            b.srcTop == 70 && b.srcRight == 194 && b.srcBottom == 80)
            bombLabel = true;
        if (b.x == ox + 410 && b.y == 6 && b.image == kSmall && b.srcLeft == 200 &&
            b.srcTop == 70 && b.srcRight == 224 && b.srcBottom == 80)
            lifeLabel = true;
    }
    EXPECT_TRUE(bombLabel);
    EXPECT_TRUE(lifeLabel);
    img::SUJI09 = img::MYMY = 0;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScorePanel,
    testing::Values(PanelCase{"Zero", 0, 0, 0, 0, "000000000", "000000000", "000", "00"},
                    PanelCase{"Cap", 999999999, 999999999, 999, 99, "999999999", "999999999", "999",
                              "99"},
                    PanelCase{"Typical", 1234, 500, 999, 5, "000001234", "000000500", "999", "05"},
                    PanelCase{"WideValuesShowTheirLeadingDigits", 1, 1234567890, 1000, 105,
                              "000000001", "123456789", "100", "10"},
                    PanelCase{"NegativeCountersAreHidden", 5, 500, -1, -5, "000000005", "000000500",
                              "___", "__"},
                    // A negative score or high score never shows its sign, only its digits.
                    PanelCase{"NegativeScoreShowsNoSign", -5, -42, 0, 0, "_00000005", "_00000042",
                              "000", "00"}),
    [](const testing::TestParamInfo<PanelCase>& info) { return info.param.name; });

}  // namespace
