// The generator writes the same bytes on every run: two runs into two empty folders agree
// file for file, byte for byte (the first also draws its contact sheet, which changes nothing).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "tests/tools/readers.h"

namespace {

namespace fs = std::filesystem;

// Runs the generator into dir, also asking it for a contact sheet when sheet is given, and returns
// every entry under dir keyed by its relative path; folders map to empty byte vectors, so a folder
// made in only one run still shows up as a differing name.
std::map<std::string, std::vector<uint8_t>> Generate(const fs::path& dir,
                                                     const fs::path& sheet = {}) {
    // Emptying the folder first keeps a file left by an earlier run from passing as output.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Each path is wrapped in single quotes so that the shell takes a path containing spaces as
    // one argument.
    std::string command = std::string("'") + ASSETGEN_PATH + "' '" + dir.string() + "'";
    if (!sheet.empty()) command += " --contact-sheet '" + sheet.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        std::string name = fs::relative(entry.path(), dir).string();
        files[name] =
            entry.is_regular_file() ? assettest::ReadAll(entry.path()) : std::vector<uint8_t>{};
    }
    return files;
}

TEST(Generator, WritesTheSameBytesOnEveryRun) {
    // The process id keeps two test runs going at once from sharing a folder.
    fs::path base = fs::temp_directory_path() / ("tolvane-assetgen-" + std::to_string(getpid()));
    auto first = Generate(base / "a", base / "sheet.bmp");
    auto second = Generate(base / "b");
    assettest::Bmp sheet = assettest::ReadBmp(assettest::ReadAll(base / "sheet.bmp"));
    // Everything needed has already been read into memory, so the folder is removed before any
    // ASSERT can end the test and leave it behind.
    fs::remove_all(base);
    EXPECT_EQ(sheet.error, "") << "the contact sheet is a picture too";
    EXPECT_GE(sheet.width * sheet.height, 640 * 480 * 4) << "room for every picture";
    ASSERT_GT(first.size(), 150u) << "pictures, sounds and music";
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [name, bytes] : first) {
        auto other = second.find(name);
        ASSERT_NE(other, second.end()) << name << " written only once";
        EXPECT_TRUE(bytes == other->second) << name << " differs between two runs";
    }
}

}  // namespace
