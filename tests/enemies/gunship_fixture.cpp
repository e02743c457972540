/*
 * Adds the gunships' pictures on top of the enemy fixture's. After EnemyTest::SetUp has made the
 * screen, SetUp creates each kPictures entry as an object of its size and writes its colour into
 * every pixel. TearDown zeroes those handles before EnemyTest::TearDown releases drawing.
 */
#include "tests/enemies/gunship_fixture.h"

#include "game/flow/assets.h"

namespace enemy_test {

namespace {

struct Picture {
    ImageHandle* handle;
    int width, height;
    uint16_t colour;
};

// ZBAK3B, VALL301 and VAL201 are also set by EnemyTest::SetUp; these later objects replace them,
// and ZBAK3B becomes 640x80 in kBigBlastColour.
const Picture kPictures[] = {
    {&img::SZAK50, 200, 160, kBodyColour},    {&img::SZAK51, 240, 220, kBodyColour},
    {&img::SZAK52, 200, 160, kBodyColour},    {&img::SZAK53, 200, 160, kBodyColour},
    {&img::SZAK54, 200, 160, kBodyColour},    {&img::SZAK60, 300, 300, kBodyColour},
    {&img::ZBAK3B, 640, 80, kBigBlastColour}, {&img::VALL301, 30, 30, kBulletColour},
    {&img::VAL11, 16, 16, kBulletColour},     {&img::VAL405, 200, 40, kBulletColour},
    {&img::VAL3, 256, 16, kBulletColour},     {&img::VALL3013, 30, 30, kBulletColour},
    {&img::VALL3014, 30, 30, kBulletColour},  {&img::VAL20241, 480, 20, kBulletColour},
    {&img::VAL201, 140, 20, kBulletColour},
};

}  // namespace

void GunshipTest::SetUp() {
    EnemyTest::SetUp();
    for (const Picture& p : kPictures) {
        *p.handle = kzDraw::CreateObject(p.width, p.height, 1);
        Surface16* surface = kzDraw::ObjectSurface(*p.handle);
        // A null surface stops the setup before any pixel is written.
        ASSERT_NE(surface, nullptr);
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) surface->Row(y)[x] = p.colour;
    }
}

void GunshipTest::TearDown() {
    // Zeroed first, while the enemy fixture's TearDown still has the drawing to release.
    for (const Picture& p : kPictures) *p.handle = 0;
    EnemyTest::TearDown();
}

}  // namespace enemy_test
