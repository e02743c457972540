// The development window stands centred at its own size on the display.
#include <gtest/gtest.h>

#include "platform/common/common.h"

namespace {

TEST(WindowPlace, CentredAtItsOwnSizeForEachProgramAndScreen) {
    const struct {
        int areaX, areaY, areaW, areaH, w, h, x, y;
    } cases[] = {
        {0, 0, 1280, 720, 640, 480, 320, 120},  // the 640x480 program
        {0, 0, 1280, 720, 800, 600, 240, 60},   // the 800x600 program
        {0, 0, 1920, 1080, 800, 600, 560, 240},
        {0, 0, 800, 600, 800, 600, 0, 0},            // exactly the screen
        {0, 0, 640, 480, 800, 600, 0, 0},            // larger than the screen: its corner shows
        {0, 32, 1280, 688, 800, 600, 240, 76},       // below a panel
        {1920, 0, 1280, 1024, 640, 480, 2240, 272},  // on a second display
    };
    for (const auto& c : cases) {
        const plat::WindowPlace at =
            plat::CentredWindow(c.areaX, c.areaY, c.areaW, c.areaH, c.w, c.h);
        EXPECT_EQ(at.x, c.x) << c.w << "x" << c.h << " on " << c.areaW << "x" << c.areaH;
        EXPECT_EQ(at.y, c.y) << c.w << "x" << c.h << " on " << c.areaW << "x" << c.areaH;
    }
}

}  // namespace
