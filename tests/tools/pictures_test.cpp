// The generated pictures against the game's list of pictures: every file there, named as the loader
// names it, at least as large as every source rectangle the game reads, keyed on pure black
// with no visible colour that the 16-bit screen would turn transparent, and drawn the way
// the game turns, tiles and animates it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "tests/tools/readers.h"

namespace {

using assettest::Bmp;
using assettest::DataDir;
using assettest::Pixel;
using assettest::ReadAll;
using assettest::ReadBmp;

// How the game draws a picture, where that constrains it.
enum Use {
    // No constraint beyond size, keying and, for strips, cells.
    kPlain,
    kTurnUp,     // rotated blit, the source points up
    kTurnLeft,   // rotated blit, the source points left
    kTurnRight,  // rotated blit, the source points right
    kSpin,       // rotated blit, any orientation
    kTile,       // a background stacked every 480 rows
};

// One file of the load list. minW and minH are checked by Pictures, cellW and cells by Strips, and
// use decides whether TurnedPictures or Backgrounds also run on the row.
struct Row {
    const char* name;
    int minW, minH;    // 1 x 1 where nothing draws the picture (any valid BMP)
    int cellW, cells;  // a strip of cells (cellW wide, the full height) when cells > 0
    Use use;
};

// Load order, one row per file, then the ship sheet.
const Row kPictures[] = {
    {"ZBAK1B", 600, 60, 60, 10, kPlain},   {"ZBAK2B", 640, 80, 80, 8, kPlain},
    {"ZBAK3B", 800, 80, 80, 10, kPlain},   {"ZBAK4B", 800, 80, 80, 10, kPlain},
    {"ZBAK5B", 1, 1, 0, 0, kPlain},        {"ZBAK6B", 320, 40, 40, 8, kPlain},
    {"BBAK1B", 640, 160, 160, 4, kPlain},  {"GFBAK1", 480, 120, 60, 8, kPlain},
    {"OPMY1", 1, 1, 0, 0, kPlain},         {"FBOM1", 80, 80, 0, 0, kPlain},
    {"MYMY", 224, 80, 0, 0, kPlain},       {"MYEND", 1, 1, 0, 0, kPlain},
    {"MYENDF", 1, 1, 0, 0, kPlain},        {"MYGOODN", 300, 100, 0, 0, kPlain},
    {"SUJI09", 200, 25, 20, 10, kPlain},   {"HAHEN", 1, 1, 0, 0, kPlain},
    {"SFLH1", 60, 60, 0, 0, kPlain},       {"SFLH2", 60, 60, 0, 0, kPlain},
    {"SFLH3", 60, 60, 0, 0, kPlain},       {"SFLH4", 1, 1, 0, 0, kPlain},
    {"SFLH5", 1, 1, 0, 0, kPlain},         {"SFLH11", 60, 60, 0, 0, kPlain},
    {"SFLH22", 60, 60, 0, 0, kPlain},      {"SFLH33", 60, 60, 0, 0, kPlain},
    {"FLHST", 70, 36, 0, 0, kPlain},       {"FLHST2", 70, 36, 0, 0, kPlain},
    {"FLHST3", 70, 36, 0, 0, kPlain},      {"FLW1_3", 120, 60, 0, 0, kPlain},
    {"FLW2_1", 60, 60, 0, 0, kPlain},      {"FLW3_2", 60, 60, 0, 0, kPlain},
    {"KOR1", 30, 30, 0, 0, kPlain},        {"KOR2", 20, 20, 0, 0, kPlain},
    {"KOR3", 20, 20, 0, 0, kPlain},        {"KOR4", 30, 30, 0, 0, kPlain},
    {"KOR5", 40, 40, 0, 0, kPlain},        {"KOR6", 50, 50, 0, 0, kPlain},
    {"KOR7", 20, 20, 0, 0, kPlain},        {"KOR8", 1, 1, 0, 0, kPlain},
    {"KOR10", 20, 20, 0, 0, kPlain},       {"SPOWER1", 60, 60, 0, 0, kPlain},
    {"FBAK1", 1, 1, 0, 0, kPlain},         {"SZAK1", 60, 60, 0, 0, kPlain},
    {"SZAK3", 80, 100, 0, 0, kPlain},      {"SZAK4", 100, 120, 0, 0, kPlain},
    {"SZAK2", 1, 1, 0, 0, kPlain},         {"SZAK5", 1, 1, 0, 0, kPlain},
    {"SZAK6", 79, 79, 0, 0, kSpin},        {"SZAK7", 1, 1, 0, 0, kPlain},
    {"SZAK8", 1, 1, 0, 0, kPlain},         {"SZAK9", 80, 80, 0, 0, kPlain},
    {"SZAK10", 70, 80, 0, 0, kPlain},      {"SZAK12", 80, 100, 0, 0, kPlain},
    {"SZAK13", 80, 60, 0, 0, kPlain},      {"SZAK14", 1, 1, 0, 0, kPlain},
    {"SZAK15", 1, 1, 0, 0, kPlain},        {"SZAK16", 1, 1, 0, 0, kPlain},
    {"SZAK21", 90, 90, 0, 0, kPlain},      {"SZAK22", 90, 90, 0, 0, kPlain},
    {"SZAK23", 1, 1, 0, 0, kPlain},        {"SZAK24", 1, 1, 0, 0, kPlain},
    {"SZAK30", 500, 100, 100, 5, kPlain},  {"SZAK31", 500, 100, 100, 5, kPlain},
    {"SZAK32", 500, 100, 100, 5, kPlain},  {"SZAK33", 500, 100, 100, 5, kPlain},
    {"SZAK40", 119, 119, 0, 0, kSpin},     {"SZAK41", 119, 119, 0, 0, kSpin},
    {"SZAK50", 200, 160, 0, 0, kPlain},    {"SZAK51", 240, 220, 0, 0, kPlain},
    {"SZAK52", 200, 160, 0, 0, kPlain},    {"SZAK53", 200, 160, 0, 0, kPlain},
    {"SZAK54", 200, 160, 0, 0, kPlain},    {"SZAK55", 1, 1, 0, 0, kPlain},
    {"SZAK60", 300, 300, 0, 0, kPlain},    {"VAL11", 16, 16, 0, 0, kPlain},
    {"VAL12", 16, 16, 0, 0, kPlain},       {"VAL13", 16, 16, 0, 0, kPlain},
    {"VAL1", 256, 16, 16, 16, kPlain},     {"VAL2", 256, 16, 16, 16, kPlain},
    {"VAL3", 256, 16, 16, 16, kPlain},     {"RPANEL3R", 1, 1, 0, 0, kPlain},
    {"RPANEL2R", 1, 1, 0, 0, kPlain},      {"FLZ01_l", 20, 60, 0, 0, kPlain},
    {"ROCK1", 60, 60, 0, 0, kPlain},       {"BOSS11", 440, 360, 0, 0, kPlain},
    {"BOSS31", 460, 380, 0, 0, kPlain},    {"BOSS41", 440, 380, 0, 0, kPlain},
    {"BOSS51", 380, 460, 0, 0, kPlain},    {"BOSS61", 460, 400, 0, 0, kPlain},
    {"BOSS71", 500, 400, 0, 0, kPlain},    {"BOS111", 480, 480, 0, 0, kPlain},
    {"BOS511", 480, 480, 0, 0, kPlain},    {"VAL16241", 384, 16, 16, 24, kPlain},
    {"VAL20241", 480, 20, 20, 24, kPlain}, {"VALL20", 20, 20, 0, 0, kPlain},
    {"VAL201", 140, 20, 20, 7, kPlain},    {"VAL401", 200, 40, 40, 5, kPlain},
    {"VAL402", 200, 40, 40, 5, kPlain},    {"VAL404", 280, 40, 40, 7, kPlain},
    {"VAL405", 280, 40, 40, 7, kPlain},    {"VAL40L", 39, 39, 0, 0, kTurnUp},
    {"ZAL20", 1, 1, 0, 0, kPlain},         {"VAL15L", 15, 30, 0, 0, kPlain},
    {"VAL151L", 60, 30, 30, 2, kPlain},    {"VAL30L", 1, 1, 0, 0, kPlain},
    {"VAL20", 1, 1, 0, 0, kPlain},         {"VALARM11", 150, 180, 0, 0, kPlain},
    {"VALARM12", 150, 180, 0, 0, kPlain},  {"VALARM31", 80, 120, 0, 0, kPlain},
    {"VALARM32", 80, 120, 0, 0, kPlain},   {"VALARM33", 120, 120, 0, 0, kPlain},
    {"VALARM34", 120, 120, 0, 0, kPlain},  {"VALARM51", 270, 400, 90, 3, kPlain},
    {"VALARM70", 120, 120, 0, 0, kPlain},  {"VALARM7", 1, 1, 0, 0, kPlain},
    {"VALARM71", 120, 120, 0, 0, kPlain},  {"VALARM72", 120, 120, 0, 0, kPlain},
    {"VALARM73", 60, 120, 0, 0, kPlain},   {"VALARM74", 60, 60, 0, 0, kPlain},
    {"VALARM75", 60, 60, 0, 0, kPlain},    {"VAL20w", 19, 19, 0, 0, kTurnLeft},
    {"VAL21w", 19, 19, 0, 0, kTurnRight},  {"VAL30w", 1, 1, 0, 0, kPlain},
    {"VALL301", 30, 30, 0, 0, kTurnUp},    {"VALL3011", 30, 30, 0, 0, kTurnUp},
    {"VALL3013", 30, 30, 0, 0, kTurnLeft}, {"VALL3014", 30, 30, 0, 0, kTurnRight},
    {"VALL3015", 30, 30, 0, 0, kTurnLeft}, {"VALL3016", 30, 30, 0, 0, kTurnRight},
    {"VAL3015A", 1, 1, 0, 0, kPlain},      {"VAL3016A", 1, 1, 0, 0, kPlain},
    {"VALL3017", 30, 30, 0, 0, kTurnLeft}, {"VALL3018", 30, 30, 0, 0, kTurnRight},
    {"VAL3017A", 30, 30, 0, 0, kTurnLeft}, {"VAL3018A", 30, 30, 0, 0, kTurnRight},
    {"VALL302", 30, 30, 0, 0, kTurnUp},    {"VALL3019", 1, 1, 0, 0, kPlain},
    {"VALL3020", 1, 1, 0, 0, kPlain},      {"MESO1", 1, 1, 0, 0, kPlain},
    {"ZFIRE1", 400, 70, 20, 20, kPlain},   {"BBACK1S", 440, 480, 0, 0, kTile},
    {"BBACK2S", 440, 480, 0, 0, kTile},    {"BBACK3S", 440, 480, 0, 0, kTile},
    {"BBACK6S", 640, 480, 0, 0, kTile},    {"TITLEC", 440, 480, 0, 0, kPlain},
    {"LEVEL0", 440, 480, 0, 0, kPlain},    {"LEVEL1", 440, 480, 0, 0, kPlain},
    {"CONTINU1", 200, 100, 0, 0, kPlain},  {"MYME1", 420, 70, 60, 7, kPlain},
};

// The name is used with its case exactly as written in kPictures (FLZ01_l keeps its lower-case l)
// and gets an upper-case .BMP.
std::filesystem::path PicturePath(const char* name) {
    return DataDir() / "IMAGE" / (std::string(name) + ".BMP");
}

// Every caller checks that error is empty before reading any pixel.
Bmp Load(const char* name) {
    return ReadBmp(ReadAll(PicturePath(name)));
}

// Counts unkeyed pixels in the half-open rectangle x0 to x1, y0 to y1; for example, a 20 x 25 cell
// holding 30 keyed pixels gives 470.
int VisibleIn(const Bmp& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) n += !b.At(x, y).Key();
    }
    return n;
}

// gtest finds this through argument-dependent lookup and prints only the name in failure messages,
// instead of the raw bytes of the struct.
void PrintTo(const Row& r, std::ostream* os) {
    *os << r.name;
}

// Keeps kPictures' load order while giving each parameterised suite only the rows it applies to.
template <typename Keep>
std::vector<Row> RowsWhere(Keep keep) {
    std::vector<Row> rows;
    for (const Row& r : kPictures) {
        if (keep(r)) rows.push_back(r);
    }
    return rows;
}

// Each test is named after its picture, as in Inventory/Pictures.IsALargeEnoughKeyedBmp/SZAK6;
// every name in kPictures uses only letters, digits and underscores, which gtest requires here.
std::string RowName(const testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

// Four fixtures over the same Row type, so that each check can be instantiated with its own subset
// of rows.
class Pictures : public testing::TestWithParam<Row> {};
class Strips : public testing::TestWithParam<Row> {};
class TurnedPictures : public testing::TestWithParam<Row> {};
class Backgrounds : public testing::TestWithParam<Row> {};

// Compares the folder listing with the list as two sets of names, so an extra file, a missing one
// or a difference in case fails. A duplicate row would fold away in the set, which the count check
// below catches.
TEST(PictureSet, EveryFileOfTheLoadListAndNothingElse) {
    ASSERT_FALSE(DataDir().empty()) << "TOLVANE_DATA_DIR is not set";
    std::set<std::string> expected;
    for (const Row& r : kPictures) expected.insert(std::string(r.name) + ".BMP");
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(DataDir() / "IMAGE")) {
        found.insert(entry.path().filename().string());
    }
    EXPECT_EQ(found, expected);
    EXPECT_EQ(expected.size(), 148u) << "147 pictures of the load list and the ship sheet";
    EXPECT_TRUE(std::filesystem::is_directory(DataDir() / "SCORE"))
        << "the game saves its score there and never creates the folder";
}

TEST_P(Pictures, IsALargeEnoughKeyedBmp) {
    const Row& r = GetParam();
    Bmp b = Load(r.name);
    ASSERT_EQ(b.error, "") << r.name;
    // Requires the usual bottom-up row order, which a BMP signals with a positive height.
    EXPECT_TRUE(b.bottomUp);
    EXPECT_GE(b.width, r.minW);
    EXPECT_GE(b.height, r.minH);
    // A visible pixel of (5, 6, 7) shifts to 0 in all three channels and counts as vanishing; (8,
    // 0, 0) keeps r >> 3 = 1 and survives.
    int visible = 0, vanishing = 0;
    for (const Pixel& p : b.pixels) {
        if (p.Key()) continue;
        ++visible;
        // RGB565 keeps r >> 3, g >> 2, b >> 3; RGB555 keeps g >> 3: all zero means transparent.
        vanishing += (p.r >> 3) == 0 && (p.g >> 3) == 0 && (p.b >> 3) == 0;
    }
    EXPECT_GT(visible, 0) << r.name << " shows nothing";
    EXPECT_EQ(vanishing, 0) << r.name << " has visible pixels that turn transparent at 16 bits";
}

TEST_P(Strips, EveryCellShowsSomething) {
    const Row& r = GetParam();
    Bmp b = Load(r.name);
    ASSERT_EQ(b.error, "");
    int h = r.name == std::string("GFBAK1") ? 60 : r.minH;  // its first row holds 8 cells
    // Cell i spans x from i * cellW up to (i + 1) * cellW; for example, VAL1 cell 3 covers x 48 to
    // 63 over all 16 rows.
    for (int i = 0; i < r.cells; ++i) {
        EXPECT_GT(VisibleIn(b, i * r.cellW, 0, (i + 1) * r.cellW, h), 0) << r.name << " cell " << i;
    }
}

TEST_P(TurnedPictures, StayInsideTheCircleAndPointTheirWay) {
    const Row& r = GetParam();
    Bmp b = Load(r.name);
    ASSERT_EQ(b.error, "");
    // The rotated blit cuts corners beyond the inscribed circle and, at 180 degrees, never
    // shows row 0 or column 0.
    double cx = b.width / 2.0, cy = b.height / 2.0, radius = std::min(cx, cy);
    int outside = 0;
    double ahead = 0, behind = 0;
    for (int y = 0; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x) {
            Pixel p = b.At(x, y);
            if (p.Key()) continue;
            // Distances are taken from pixel centres. In a 30 x 30 picture the radius is 15 and
            // pixel (29, 29) lies 20.5 from the centre, so it counts as outside.
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            if (x == 0 || y == 0 || std::sqrt(dx * dx + dy * dy) > radius) ++outside;
            // forward is the offset along the flying direction: up is towards smaller y, left
            // towards smaller x, right towards larger x. kSpin rows fall through to dx, but their
            // balance is never checked, and a pixel exactly on the centre line adds to behind.
            double forward = r.use == kTurnUp ? -dy : r.use == kTurnLeft ? -dx : dx;
            (forward > 0 ? ahead : behind) += p.Sum();
        }
    }
    EXPECT_EQ(outside, 0) << r.name;
    if (r.use != kSpin) {
        // Compares summed brightness on each side, not pixel counts, so a dim but large rear half
        // can still fail.
        EXPECT_GT(ahead, behind) << r.name << " must be brightest towards where it flies";
    }
}

TEST_P(Backgrounds, TileFromBottomToTop) {
    const Row& r = GetParam();
    Bmp b = Load(r.name);
    ASSERT_EQ(b.error, "");
    ASSERT_EQ(b.height, 480) << "stacked every 480 rows";
    auto rowDiff = [&](int y0, int y1) {
        double d = 0;
        for (int x = 0; x < b.width; ++x) {
            Pixel a = b.At(x, y0), c = b.At(x, y1);
            d += std::abs(a.r - c.r) + std::abs(a.g - c.g) + std::abs(a.b - c.b);
        }
        return d / b.width;
    };
    std::vector<double> inside;
    // One step per pair of neighbouring rows, 479 of them for a 480-row picture.
    for (int y = 0; y + 1 < b.height; ++y) inside.push_back(rowDiff(y, y + 1));
    std::sort(inside.begin(), inside.end());
    // The 90th-percentile step: index 479 * 9 / 10 = 431 of the sorted list. The seam may
    // therefore be as rough as all but the roughest tenth of the picture's own steps, plus 1.
    double typical = inside[inside.size() * 9 / 10];
    // Stacked every 480 rows, row 479 of one copy meets row 0 of the next, so their difference is
    // the seam.
    EXPECT_LE(rowDiff(b.height - 1, 0), typical + 1.0)
        << r.name << ": the seam between the last and the first row stands out";
}

INSTANTIATE_TEST_SUITE_P(Inventory, Pictures, testing::ValuesIn(kPictures), RowName);
INSTANTIATE_TEST_SUITE_P(Inventory, Strips,
                         testing::ValuesIn(RowsWhere([](const Row& r) { return r.cells > 0; })),
                         RowName);
// kTurnUp through kSpin are adjacent in the enum, so this range takes the three fixed turns and
// kSpin but neither kPlain nor kTile.
INSTANTIATE_TEST_SUITE_P(Inventory, TurnedPictures, testing::ValuesIn(RowsWhere([](const Row& r) {
                             return r.use >= kTurnUp && r.use <= kSpin;
                         })),
                         RowName);
INSTANTIATE_TEST_SUITE_P(Inventory, Backgrounds,
                         testing::ValuesIn(RowsWhere([](const Row& r) { return r.use == kTile; })),
                         RowName);

// Every pixel must be unkeyed, so that this background, drawn over the starfield, hides it
// completely.
TEST(PictureContent, OpaqueBackgroundCoversTheStarfield) {
    Bmp b = Load("BBACK2S");
    ASSERT_EQ(b.error, "");
    EXPECT_EQ(VisibleIn(b, 0, 0, b.width, b.height), b.width * b.height);
}

TEST(PictureContent, ScoreDigitsAreDistinct) {
    // SUJI09 digits are 20 x 25 from x 0; MYMY's small ones 7 x 10 from (8, 70).
    struct Digits {
        const char* name;
        int x0, y0, w, h;
    };
    // Each digit becomes a mask of unkeyed pixels, and equal masks collapse in the set, so fewer
    // than 10 entries means two digits cannot be told apart. SUJI09 digit 3, for example, covers x
    // 60 to 79.
    for (Digits d : {Digits{"SUJI09", 0, 0, 20, 25}, Digits{"MYMY", 8, 70, 7, 10}}) {
        Bmp b = Load(d.name);
        ASSERT_EQ(b.error, "");
        std::set<std::vector<bool>> shapes;
        for (int digit = 0; digit < 10; ++digit) {
            std::vector<bool> shape;
            for (int y = d.y0; y < d.y0 + d.h; ++y) {
                for (int x = d.x0 + d.w * digit; x < d.x0 + d.w * (digit + 1); ++x) {
                    shape.push_back(!b.At(x, y).Key());
                }
            }
            // More than 4 visible pixels are required, so a nearly empty cell cannot pass as
            // distinct.
            EXPECT_GT(std::count(shape.begin(), shape.end(), true), 4)
                << d.name << " digit " << digit;
            shapes.insert(shape);
        }
        EXPECT_EQ(shapes.size(), 10u) << d.name << ": two digits look the same";
    }
}

TEST(PictureContent, PanelStripPieces) {
    Bmp b = Load("MYMY");
    ASSERT_EQ(b.error, "");
    struct Piece {
        const char* what;
        int x0, x1;
    };
    const Piece pieces[] = {
        {"game-over banner", 81, 136}, {"bomb label", 170, 194}, {"life label", 200, 224}};
    // All three pieces lie in the band of rows 70 to 79, each needing more than 10 visible pixels.
    for (const Piece& p : pieces) EXPECT_GT(VisibleIn(b, p.x0, 70, p.x1, 80), 10) << p.what;
    for (int v = 0; v < 7; ++v) {
        // Seven streaks 3 columns wide from x 139, each needing at least one visible pixel; streak
        // 2 covers x 145 to 147.
        EXPECT_GT(VisibleIn(b, 139 + 3 * v, 70, 142 + 3 * v, 80), 0) << "star streak " << v;
    }
}

TEST(PictureContent, ExplosionsGrowAndFade) {
    struct Strip {
        const char* name;
        int cell, cells;
    };
    for (Strip s : {Strip{"ZBAK1B", 60, 10}, Strip{"ZBAK2B", 80, 8}, Strip{"ZBAK3B", 80, 10},
                    Strip{"BBAK1B", 160, 4}}) {
        Bmp b = Load(s.name);
        ASSERT_EQ(b.error, "");
        std::vector<int> area;
        std::vector<double> glow;
        // Each frame is read as a square of cell x cell from the top-left of its column.
        for (int i = 0; i < s.cells; ++i) {
            int n = 0;
            double sum = 0;
            for (int y = 0; y < s.cell; ++y) {
                for (int x = i * s.cell; x < (i + 1) * s.cell; ++x) {
                    Pixel p = b.At(x, y);
                    if (!p.Key()) ++n, sum += p.Sum();
                }
            }
            area.push_back(n);
            // Average brightness of the visible pixels; an empty cell gives 0 so the division
            // never meets zero.
            glow.push_back(n ? sum / n : 0);
        }
        // The first frame only has to be smaller than the largest, so growth need not be steady;
        // the fade compares just the last frame with the first.
        EXPECT_LT(area.front(), *std::max_element(area.begin(), area.end())) << s.name << " grows";
        EXPECT_LT(glow.back(), glow.front()) << s.name << " fades";
    }
}

TEST(PictureContent, ShipBanksFurtherTowardsBothEnds) {
    // Column 3 flies level; 4, 5, 6 and 2, 1, 0 bank more and more, so the ship looks narrower.
    Bmp b = Load("MYME1");
    ASSERT_EQ(b.error, "");
    std::vector<int> span;
    for (int col = 0; col < 7; ++col) {
        // left starts past the last column and right before the first, so an empty cell gives a
        // span of -1 - 60 = -61.
        int left = 60, right = -1;
        for (int y = 0; y < 70; ++y) {
            for (int x = 0; x < 60; ++x) {
                if (!b.At(col * 60 + x, y).Key())
                    left = std::min(left, x), right = std::max(right, x);
            }
        }
        span.push_back(right - left);
        EXPECT_FALSE(b.At(col * 60 + 30, 35).Key()) << "the hull's core sits at the cell centre";
    }
    // Spans must rise strictly from column 0 to 3 and fall strictly from 3 to 6, making column 3
    // the widest.
    for (int col = 0; col < 3; ++col) EXPECT_LT(span[col], span[col + 1]) << "column " << col;
    for (int col = 4; col < 7; ++col) EXPECT_LT(span[col], span[col - 1]) << "column " << col;
}

}  // namespace
