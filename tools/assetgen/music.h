// The music: one looping General MIDI piece per file, standard MIDI file format 1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct MusicFile {
    std::string name;  // without folder and extension, e.g. "TVM1"
    std::vector<uint8_t> bytes;
};

std::vector<MusicFile> MakeAllMusic();

}  // namespace assetgen
