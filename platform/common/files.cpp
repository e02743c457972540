// File-system services both backends share.
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/platform.h"

namespace plat {
namespace {

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Finds one name in a folder regardless of letter case; "" when absent.
std::string MatchInFolder(const std::string& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return {};
    std::string found;
    while (dirent* entry = ::readdir(dir)) {
        if (::strcasecmp(entry->d_name, name.c_str()) == 0) {
            found = entry->d_name;
            if (found == name) break;  // an exact match wins over a case-folded one
        }
    }
    ::closedir(dir);
    return found;
}

}  // namespace

std::string ResolvePath(const std::string& path) {
    if (path.empty() || Exists(path)) return path;
    // Walk the components, fixing the case of each one that does not exist as written.
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    std::string built = path[0] == '/' ? "/" : "";
    bool first = true;
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (part.empty()) continue;
        std::string candidate = built + (first || built == "/" ? "" : "/") + part;
        if (!Exists(candidate)) {
            std::string folder = built.empty() ? "." : built;
            std::string match = MatchInFolder(folder, part);
            if (match.empty()) return path;
            candidate = built + (first || built == "/" ? "" : "/") + match;
        }
        built = candidate;
        first = false;
    }
    if (!path.empty() && path.back() == '/') built += '/';
    return built;
}

uint64_t FreeDiskBytes(const char* path) {
    struct statvfs st {};
    if (!path || ::statvfs(path, &st) != 0) return 0;
    return static_cast<uint64_t>(st.f_bavail) * st.f_frsize;
}

}  // namespace plat

namespace plat {

std::string ExecutablePathFromProc() {
    char buffer[4096];
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return {};
    return std::string(buffer, static_cast<size_t>(n));
}

}  // namespace plat
