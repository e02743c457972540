// The pack file the pack targets hand their bytes over in: one file in a folder of its own, where
// the headless program "lives", so that the framework opens it by its pack name as the game does.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/asan_options.h"
#include "platform/headless/headless.h"

namespace fuzz_pack {

inline std::string& PackFile() {
    static std::string path;
    return path;
}

inline void RemovePack() {
    std::remove(PackFile().c_str());
    ::rmdir(PackFile().substr(0, PackFile().rfind('/')).c_str());
}

// A folder in memory where there is one: rewriting a file on a disk's file system can wait for
// the disk at each close, a hundred times longer than a run.
inline std::string TempFolder() {
    if (::access("/dev/shm", W_OK) == 0) return "/dev/shm";
    const char* tmp = std::getenv("TMPDIR");
    return tmp && tmp[0] ? tmp : "/tmp";
}

// Makes the folder and puts the program in it; the pack is packName there. False without one.
inline bool MakeFolder(const char* packName) {
    std::string folder = TempFolder() + "/tolvane-fuzz-XXXXXX";
    if (!::mkdtemp(folder.data())) return false;
    PackFile() = folder + "/" + packName;
    std::atexit(RemovePack);
    plat::headless::SetExecutablePath(folder + "/Tolvane640");
    return true;
}

inline bool WritePack(const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(PackFile().c_str(), "wb");
    if (!f) return false;
    const bool whole = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && whole;
}

}  // namespace fuzz_pack
