/*
 * Puts the headless platform and the framework's globals back to a starting state for each test,
 * reads the recorded message boxes back as UTF-8, and gives tests a scratch folder that lives as
 * long as its TempDir object.
 */
#include "tests/support/framework_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "framework/draw/kz_draw.h"
#include "framework/effects/kz_effects.h"
#include "framework/system/kz_input.h"
#include "framework/system/kz_system.h"

namespace testing_support {

void ResetFramework(uint64_t counterFrequency) {
    plat::headless::Reset();
    plat::headless::SetCounterFrequency(counterFrequency);
    kzSystem::SetGameHooks({});
    kzSystem::InitGlobals();
    kzSystem::SetRate(60);
    kzSystem::SetLimiter(1);
    // Wait slots 1 to 10 are each reinitialised, so no timer carries over from an earlier test.
    for (int slot = 1; slot <= 10; ++slot) kzSystem::InitWait(slot);
    wipeType = wipeLength = wipeStep = wipeDirection = 0;
    overlayOn = overlayKey = 0;
    clipAnimState = 0;
    ResetRowEffectPhases();
}

void ResetRowEffectPhases() {
    wavePhase = 0.0f;
    waveSign = 1;
    tileScrollX = tileScrollY = 0.0f;
    waveScrollPhase = waveScrollOffset = 0.0f;
    waveTilePhase = waveTileOffset = 0.0f;
    rollPhase = 0.0f;
}

std::vector<std::string> BoxTextsUtf8() {
    std::vector<std::string> texts;
    for (const auto& box : plat::headless::MessageBoxes())
        texts.push_back(plat::SjisToUtf8(box.textSjis));
    return texts;
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvane-test-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place and returns null on failure; in that case Path() is
    // empty and the destructor removes nothing.
    char* made = ::mkdtemp(pattern.data());
    path_ = made ? made : "";
}

TempDir::~TempDir() {
    std::error_code ignored;
    // Errors are collected into an error_code rather than thrown, so a folder that cannot be
    // removed never throws from a destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace testing_support
