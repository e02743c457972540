// Folder listings, file sizes and upper-casing for the packs.
#include <dirent.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/system/kz_system.h"

namespace kzSystem {

// Upper-cases the ASCII letters in Shift JIS text; a null text gives an empty string.
std::string UpperSjis(const char* text) {
    std::string s = text ? text : "";
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<uint8_t>(s[i]);
        // These are Shift JIS lead bytes. The byte after one can fall in 0x61 to 0x7A, so it is
        // skipped rather than upper-cased; a lead byte at the end just ends the loop.
        if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC))
            ++i;  // the second byte of a double-byte character is not a letter
        else if (c >= 'a' && c <= 'z')
            s[i] = static_cast<char>(c - 'a' + 'A');
    }
    return s;
}

// The file position is restored before returning; the result is -1 when the position cannot be
// read or restored.
long BytesLeft(std::FILE* file) {
    const long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return -1;
    const long end = std::ftell(file);
    if (std::fseek(file, here, SEEK_SET) != 0) return -1;
    return end - here;
}

std::vector<std::string> FolderFiles(const char* folder, const char* upperSuffix) {
    const std::string sub = folder ? folder : "";
    const std::string suffix = upperSuffix ? upperSuffix : "";
    // An empty or null folder lists the program folder; any other folder is taken under the data
    // path.
    const std::string path = sub.empty() ? std::string(ProgramFolder(0)) : DataPath(sub.c_str());
    std::vector<std::string> files;
    if (DIR* dir = opendir(path.c_str())) {
        while (const dirent* e = readdir(dir)) {
            const std::string name = e->d_name;
            // The suffix is compared upper-cased, so ".wav" matches ".WAV"; a name no longer than
            // the suffix is left out.
            if (name.size() > suffix.size() &&
                UpperSjis(name.substr(name.size() - suffix.size()).c_str()) == suffix)
                files.push_back(name);
        }
        closedir(dir);
    }
    // The names are sorted so their order does not follow the directory listing; a folder that
    // cannot be opened gives an empty list.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace kzSystem
