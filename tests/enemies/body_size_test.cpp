// How large each family's body is drawn: its picture's cell from (0, 0) to the family's width
// and height, at the truncated position. The picture given here is larger than any body, so a
// cell drawn a pixel too wide or too tall shows.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "enemies/enemy_pools.h"
#include "framework/draw/kz_draw.h"
#include "game/flow/assets.h"
#include "tests/enemies/enemy_fixture.h"
#include "tests/support/strip_picture.h"

namespace {

using enemy_test::kBodyColour;
using enemy_test::kSlotX;
using enemy_test::kSlotY;

// picture points at the global image handle the family's Draw reads, so the fixture can swap it
// for the test's picture.
struct BodyCase {
    std::string name;
    std::span<EnemySlot> slots;
    void (*draw)(int, int);
    ImageHandle* picture;
    int width, height;
};

void PrintTo(const BodyCase& c, std::ostream* os) {
    *os << c.name;
}

class BodySize : public enemy_test::EnemyTest, public testing::WithParamInterface<BodyCase> {
  protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // The family's own handle is saved before it is replaced by a 400 x 400 fill of the body
        // colour. That fill is larger than the largest body (300 x 300), so any over-wide or
        // over-tall copy lands on body-coloured pixels and shows.
        saved_ = *GetParam().picture;
        *GetParam().picture = testing_support::Filled(400, 400, kBodyColour);
    }
    // The family's handle is put back before the base teardown, so later cases and tests find the
    // picture they started with.
    void TearDown() override {
        *GetParam().picture = saved_;
        EnemyTest::TearDown();
    }
    // Holds the family's handle between SetUp and TearDown; it is 0 until SetUp runs.
    ImageHandle saved_ = 0;
};

TEST_P(BodySize, DrawsItsCellExactly) {
    const BodyCase& c = GetParam();
    EnemySlot& slot = c.slots[0];
    slot.active = 1;
    // The hit flag is cleared so the drawing under test is the one made with it at 0.
    slot.hitFlag = 0;
    slot.x = kSlotX + 0.75f;  // drawn from the truncated position
    slot.y = kSlotY + 0.75f;
    kzDraw::Clear();
    c.draw(0, 0);
    // right and bottom are the last pixels inside the cell. For a 70-wide body, right is kSlotX +
    // 69 and kSlotX + 70 has to stay clear.
    const int right = kSlotX + c.width - 1;
    const int bottom = kSlotY + c.height - 1;
    EXPECT_EQ(Pixel(kSlotX, kSlotY), kBodyColour);
    EXPECT_EQ(Pixel(right, bottom), kBodyColour);
    EXPECT_NE(Pixel(right + 1, bottom), kBodyColour) << "one column too wide";
    EXPECT_NE(Pixel(right, bottom + 1), kBodyColour) << "one row too tall";
    // The two checks before the cell's top-left corner show that the truncated position was not
    // rounded up to a pixel later.
    EXPECT_NE(Pixel(kSlotX - 1, kSlotY), kBodyColour);
    EXPECT_NE(Pixel(kSlotX, kSlotY - 1), kBodyColour);
}

// Builds a case from a family name: its printed name, its slot pool, its Draw and the address of
// the img handle it draws from, plus the expected size.
#define FAMILY(name, picture, width, height) \
    BodyCase {                               \
        #name, name::slots, name::Draw, &img::picture, width, height \
    }

// The sizes of the bodies, family by family.
INSTANTIATE_TEST_SUITE_P(
    Families, BodySize,
    testing::Values(FAMILY(Szak10Carrier, SZAK10, 70, 80), FAMILY(Szak3Riser, SZAK3, 80, 100),
                    FAMILY(Szak4Riser, SZAK4, 100, 120), FAMILY(Szak1DescenderA, SZAK1, 60, 60),
                    FAMILY(Szak1DescenderB, SZAK1, 60, 60), FAMILY(Szak9Descender, SZAK9, 80, 80),
                    FAMILY(Szak12Descender, SZAK12, 80, 100),
                    FAMILY(Szak13CrosserA, SZAK13, 80, 60), FAMILY(Szak13CrosserB, SZAK13, 80, 60),
                    FAMILY(Szak21DrifterA, SZAK21, 90, 90), FAMILY(Szak21DrifterB, SZAK21, 90, 90),
                    FAMILY(Szak21DrifterC, SZAK21, 90, 90), FAMILY(Szak22DrifterA, SZAK22, 90, 90),
                    FAMILY(Szak22DrifterB, SZAK22, 90, 90), FAMILY(Szak22DrifterC, SZAK22, 90, 90),
                    FAMILY(Szak50GunshipA, SZAK50, 140, 120),
                    FAMILY(Szak51Gunship, SZAK51, 240, 220),
                    FAMILY(Szak52GunshipA, SZAK52, 200, 160),
                    FAMILY(Szak52GunshipB, SZAK52, 200, 160),
                    FAMILY(Szak52GunshipC, SZAK52, 200, 160),
                    FAMILY(Szak53GunshipA, SZAK53, 200, 160),
                    FAMILY(Szak53GunshipB, SZAK53, 200, 160),
                    FAMILY(Szak50GunshipB, SZAK50, 200, 160),
                    FAMILY(Szak50GunshipC, SZAK50, 200, 160),
                    FAMILY(Szak54GunshipA, SZAK54, 200, 160),
                    FAMILY(Szak54GunshipB, SZAK54, 200, 160),
                    FAMILY(Szak60Gunship, SZAK60, 300, 300)),
    enemy_test::CaseName());

#undef FAMILY

}  // namespace
