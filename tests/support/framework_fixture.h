// A fresh framework on a fresh headless machine for every test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless.h"

namespace testing_support {

// Resets the headless platform and every framework global the shell owns.
void ResetFramework(uint64_t counterFrequency = 0);
void ResetRowEffectPhases();  // every row effect's phase and scroll back to where it starts

// The texts of the recorded message boxes, as UTF-8.
std::vector<std::string> BoxTextsUtf8();

// A temporary folder, removed with its content when the object goes.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

class FrameworkTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetFramework(); }
};

}  // namespace testing_support
