// assetgen OUTPUT_DIR [--contact-sheet SHEET.bmp]
// Writes the game's stand-in data into OUTPUT_DIR: IMAGE/*.BMP, SOUND/*.WAV, MIDI/*.MID and an
// empty SCORE/ folder. The same bytes on every run.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/assetgen/music.h"
#include "tools/assetgen/pictures.h"
#include "tools/assetgen/sounds.h"

namespace {

// Creates or truncates the file and writes the bytes. The stream is checked after close, so a
// failed open, write or final flush reports the path and returns false.
bool WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
    f.close();
    if (!f) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

// The first plain argument is the output directory, and --contact-sheet takes the next argument as
// the sheet path. A second plain argument clears the directory, so usage is printed and the exit
// code is 2.
int main(int argc, char** argv) {
    std::filesystem::path out;
    std::filesystem::path sheet;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--contact-sheet" && i + 1 < argc) {
            sheet = argv[++i];
        } else if (out.empty()) {
            out = arg;
        } else {
            out.clear();
            break;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: assetgen OUTPUT_DIR [--contact-sheet SHEET.bmp]\n");
        return 2;
    }
    std::error_code ec;
    // All four folders are made before any writing, SCORE included although nothing is written to
    // it. A folder that already exists is not an error.
    for (const char* dir : {"IMAGE", "SOUND", "MIDI", "SCORE"}) {
        std::filesystem::create_directories(out / dir, ec);
        if (ec) {
            std::fprintf(stderr, "assetgen: cannot create %s\n", (out / dir).c_str());
            return 1;
        }
    }
    // Each write result is folded into ok with &=, so one failure does not stop the rest, and the
    // exit code becomes 1.
    bool ok = true;
    assetgen::PictureSet pictures = assetgen::MakeAllPictures();
    for (const assetgen::Picture& p : pictures) {
        ok &= WriteFile(out / "IMAGE" / (p.name + ".BMP"), assetgen::EncodeBmp(p.canvas));
    }
    ok &= WriteFile(out / "SOUND" / "SHOT.WAV", assetgen::MakeShotSound());
    ok &= WriteFile(out / "SOUND" / "BOM.WAV", assetgen::MakeBombSound());
    for (const assetgen::MusicFile& m : assetgen::MakeAllMusic()) {
        ok &= WriteFile(out / "MIDI" / (m.name + ".MID"), m.bytes);
    }
    if (!sheet.empty()) {
        // The sheet is built from the same pictures already written, after every data file.
        ok &= WriteFile(sheet, assetgen::EncodeBmp(assetgen::MakeContactSheet(pictures)));
    }
    return ok ? 0 : 1;
}
