// How the drops and pellets of the bosses are drawn: which cell of which picture, copied
// with its colour key or added to what lies below, and the strip's turn.
#include <gtest/gtest.h>

#include <ostream>
#include <span>

#include "layout/layout_profile.h"
#include "tests/bosses/boss_fixture.h"

namespace {

// What lies under every sprite: an addition shows it, a keyed copy hides it.
constexpr uint16_t kUnder = 0x0800;

// One row per record drawn: the family's records and Draw, the picture handle the test fills with
// a generated strip, which record is lit and at what animFrame, and what must show afterwards. For
// example, Boss3ShotC record 7 at frame 5 shows cell 5 and leaves the record at frame 6.
struct DrawCase {
    const char* name;
    std::span<ShotRecord> records;
    void (*draw)(int, int);
    ImageHandle* picture;
    // Every cell value is at least 1, so the key 0 set in Cells matches no pixel of the picture
    // and the whole rectangle is drawn.
    int cells, width, height;  // the test picture: cell k is filled with the value k + 1
    int record;
    int animFrame;  // the record's frame before the Draw
    int cell;       // the cell that shows
    // True when Draw adds the picture to what lies under it. The expected pixel is then cell + 1 +
    // kUnder, so cell 3 added over 0x0800 reads 0x0804.
    bool added;
    // Rows on a one-cell picture keep their frame, and strip rows step one cell per Draw.
    // Boss3ShotE at 23 wraps to 0, while Boss8ShotA keeps 7 on VALL20.
    int animFrameAfter;
};

// Lets gtest name a failing parameter by its family instead of dumping the struct's bytes.
void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << c.name;
}

// Fills the first three fields from one family name: its text, its records and its Draw. A row
// therefore cannot pair one family's records with another's Draw.
#define FAMILY(name) #name, name::records, &name::Draw

// A family appears twice where the cell depends on which record is drawn. Boss1ShotB record 0
// shows cell 2 and record 1 shows cell 4.
const DrawCase kDraws[] = {
    {FAMILY(Boss1ShotA), &img::VAL405, 7, 40, 40, 1, 0, 3, true, 0},
    {FAMILY(Boss1ShotB), &img::VAL405, 7, 40, 40, 0, 0, 2, true, 0},
    {FAMILY(Boss1ShotB), &img::VAL405, 7, 40, 40, 1, 0, 4, true, 0},
    {FAMILY(Boss3ShotB), &img::VAL405, 7, 40, 40, 0, 0, 3, true, 0},
    {FAMILY(Boss4TwinA), &img::VAL405, 7, 40, 40, 0, 0, 3, true, 0},
    {FAMILY(Boss4TwinA), &img::VAL405, 7, 40, 40, 1, 0, 3, true, 0},
    {FAMILY(Boss4TwinB), &img::VAL405, 7, 40, 40, 0, 0, 3, true, 0},
    {FAMILY(Boss4TwinB), &img::VAL405, 7, 40, 40, 1, 0, 3, true, 0},
    {FAMILY(Boss4TwinC), &img::VAL405, 7, 40, 40, 0, 0, 3, true, 0},
    {FAMILY(Boss4TwinC), &img::VAL405, 7, 40, 40, 1, 0, 3, true, 0},
    {FAMILY(Boss1ShotE), &img::VALL20, 1, 20, 20, 1, 0, 0, true, 0},
    {FAMILY(Boss1ArmB), &img::VALARM12, 1, 150, 180, 0, 0, 0, true, 0},
    {FAMILY(Boss3ArmC), &img::VALARM33, 1, 120, 120, 4, 0, 0, true, 0},
    {FAMILY(Boss1ShotC), &img::VALL20, 1, 20, 20, 4, 0, 0, false, 0},
    {FAMILY(Boss1ShotG), &img::VAL404, 7, 40, 40, 10, 0, 3, true, 0},
    {FAMILY(Boss1ShotG), &img::VAL404, 7, 40, 40, 13, 0, 6, true, 0},
    {FAMILY(Boss2ShotD), &img::VALL20, 1, 20, 20, 7, 0, 0, true, 0},
    {FAMILY(Boss3ShotC), &img::VAL20241, 24, 20, 20, 7, 5, 5, true, 6},
    {FAMILY(Boss3ShotE), &img::VAL20241, 24, 20, 20, 2, 23, 23, true, 0},
    {FAMILY(Boss3ShotG), &img::VALL20, 1, 20, 20, 2, 0, 0, true, 0},
    {FAMILY(Boss6ShotA), &img::VAL405, 7, 40, 40, 1, 0, 3, true, 0},
    {FAMILY(Boss7ShotF), &img::VAL405, 7, 40, 40, 0, 0, 2, true, 0},
    {FAMILY(Boss7ShotF), &img::VAL405, 7, 40, 40, 1, 0, 4, true, 0},
    {FAMILY(Boss7ShotA), &img::VAL405, 7, 40, 40, 3, 0, 4, false, 0},
    {FAMILY(Boss7ShotA), &img::VAL405, 7, 40, 40, 5, 0, 6, false, 0},
    {FAMILY(Boss7ShotB), &img::VAL405, 7, 40, 40, 0, 0, 2, false, 0},
    {FAMILY(Boss7ShotB), &img::VAL405, 7, 40, 40, 2, 0, 0, false, 0},
    {FAMILY(Boss6ShotC), &img::VAL20241, 24, 20, 20, 4, 5, 5, true, 6},
    {FAMILY(Boss6ShotD), &img::VAL401, 5, 40, 40, 8, 0, 3, true, 0},
    {FAMILY(Boss6ShotH), &img::VAL20241, 24, 20, 20, 3, 23, 23, true, 0},
    {FAMILY(Boss7ShotH), &img::VAL402, 5, 40, 40, 4, 0, 4, true, 0},
    {FAMILY(Boss7ShotM), &img::VAL20241, 24, 20, 20, 0, 9, 9, true, 10},
    {FAMILY(Boss8ShotA), &img::VALL20, 1, 20, 20, 2, 7, 0, false, 7},
    {FAMILY(Boss8ShotB), &img::VAL402_2, 5, 40, 40, 6, 0, 1, false, 0},
    {FAMILY(Boss8ShotE), &img::VAL402_2, 5, 40, 40, 4, 0, 4, false, 0},
    {FAMILY(Boss1PelletC), &img::VAL12, 1, 16, 16, 3, 0, 0, false, 0},
    {FAMILY(Boss3PelletA), &img::VAL12, 1, 16, 16, 1, 0, 0, false, 0},
    {FAMILY(Boss4RainA), &img::VALL20, 1, 20, 20, 9, 0, 0, true, 0},
    {FAMILY(Boss4RainC), &img::VAL20241, 24, 20, 20, 49, 11, 11, true, 12},
    {FAMILY(Boss4RainG), &img::VALL20, 1, 20, 20, 0, 0, 0, true, 0},
    {FAMILY(Boss5ArcA), &img::VAL402, 5, 40, 40, 0, 0, 0, true, 0},
    {FAMILY(Boss5ArcB), &img::VAL402, 5, 40, 40, 47, 0, 2, true, 0},
    {FAMILY(Boss5ArcC), &img::VAL402, 5, 40, 40, 14, 0, 4, true, 0},
    {FAMILY(Boss5RainA), &img::VAL20241, 24, 20, 20, 3, 23, 23, true, 0},
    {FAMILY(Boss5RainD), &img::VAL20241, 24, 20, 20, 30, 0, 0, true, 1},
    {FAMILY(Boss4PelletH), &img::VAL13, 1, 16, 16, 2, 0, 0, false, 0},
    {FAMILY(Boss5PelletI), &img::VAL13, 1, 16, 16, 3, 0, 0, false, 0},
};

// Adds the DrawCase parameter to BossTest's setup, so each row starts from the same reset state.
class DropLooks : public boss_test::BossTest, public ::testing::WithParamInterface<DrawCase> {
  protected:
    // Builds a strip of `cells` cells side by side, each column holding its cell number plus one.
    // With width 40, column 85 lies in cell 2 and holds 3.
    static ImageHandle Cells(const DrawCase& c) {
        const ImageHandle handle = kzDraw::CreateObject(c.cells * c.width, c.height, 2);
        Surface16* s = kzDraw::ObjectSurface(handle);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.cells * c.width; ++x)
                s->Row(y)[x] = static_cast<uint16_t>(x / c.width + 1);
        // A keyed copy therefore hides everything under the sprite, and only an addition lets
        // kUnder through.
        s->colorKey = 0;
        return handle;
    }
};

// The two inner corners must show the cell value and the two pixels just outside must still show
// kUnder. Together they pin the sprite to exactly width by height at (x, y).
TEST_P(DropLooks, TheRightCellShowsKeyedOrAdded) {
    const DrawCase& c = GetParam();
    *c.picture = Cells(c);
    Surface16* back = kzDraw::BackSurface();
    std::fill(back->pixels.begin(), back->pixels.end(), kUnder);
    ShotRecord& r = c.records[c.record];
    const int x = LayoutProfile::fieldLeft + 50, y = 100;
    // With the 0.75 fractions, a draw that rounded would start one pixel right and below. The left
    // and top checks would then fail.
    r.x = x + 0.75f;  // drawn at whole pixels, cut toward zero
    r.y = y + 0.75f;
    r.active = 1;
    r.animFrame = c.animFrame;
    c.draw(0, 0);
    // For Boss1ShotA record 1 (cell 3, added) this is 4 + 0x0800. For Boss7ShotA record 3 (cell 4,
    // keyed) it is plain 5.
    const uint16_t shown = static_cast<uint16_t>(c.cell + 1 + (c.added ? kUnder : 0));
    EXPECT_EQ(PixelAt(x, y), shown);
    EXPECT_EQ(PixelAt(x + c.width - 1, y + c.height - 1), shown);
    EXPECT_EQ(PixelAt(x - 1, y), kUnder);
    EXPECT_EQ(PixelAt(x + c.width, y + c.height), kUnder);
    EXPECT_EQ(r.animFrame, c.animFrameAfter);
}

// Test names read like Boss1ShotBRecord1. The record number keeps them unique where a family has
// two rows.
INSTANTIATE_TEST_SUITE_P(Families, DropLooks, ::testing::ValuesIn(kDraws), [](const auto& info) {
    return std::string(info.param.name) + "Record" + std::to_string(info.param.record);
});

}  // namespace
