// The SDL backend without a display: a message box gives the pointer back as it found it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/platform.h"
#include "platform/sdl/sdl_internal.h"

namespace {

TEST(SdlMessageBox, LeavesThePointerAsItWas) {
    ::unsetenv("TOLVANE_WINDOWED");  // a development window never confines the pointer
    ASSERT_TRUE(plat::OpenWindow("Tolvane"));
    for (bool confined : {true, false}) {
        plat::ConfineCursor(confined);
        ASSERT_EQ(plat::sdl::CursorConfined(), confined);
        plat::ShowMessageBox("caption", "text", plat::MessageBoxKind::WarningSystemModal);
        EXPECT_EQ(plat::sdl::CursorConfined(), confined);
    }
    plat::CloseWindow();
}

}  // namespace
