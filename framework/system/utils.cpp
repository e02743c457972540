// Small system services: the program folder, the command line, a debug log, message boxes,
// one-number files, date and time, and a few queries.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "framework/system/kz_system.h"
#include "framework/system/sjis_texts.h"
#include "platform/platform.h"

namespace kzSystem {
namespace {

// Wraps the platform layer in the framework's system calls. It keeps the command line, the program
// folder and a data root read from a settings file. It shows message boxes with the cursor made
// visible, stores single integers in small text files and reads local date and time. ProgramFolder
// rebuilds its string on every call, so a pointer it returned is only good until the next call.
// LoadDataRoot must run first for number files to move under the data root; until then they sit in
// the program's folder.
std::string commandLineCopy;
std::string programFolder;
std::string dataRoot;

// Formats like printf, cut to at most maxBytes bytes.
std::string Format(const char* format, va_list args, size_t maxBytes) {
    // vsnprintf returns the full length it wanted, so the length is clamped to 1023. A 1500-byte
    // message keeps 1023 bytes here, then is cut to maxBytes (253 for message boxes).
    char buffer[1024];
    int n = std::vsnprintf(buffer, sizeof buffer, format ? format : "", args);
    std::string text(buffer,
                     n < 0 ? 0 : std::min<size_t>(static_cast<size_t>(n), sizeof buffer - 1));
    if (text.size() > maxBytes) text.resize(maxBytes);
    return text;
}

int ShowBox(const std::string& text, plat::MessageBoxKind kind) {
    // messageBoxUp stays 1 only while the platform box is open; the cursor is shown for the box
    // and hidden again afterwards, and ResetClock runs once it closes.
    messageBoxUp = 1;
    plat::SetCursorVisible(true);
    int answer = plat::ShowMessageBox(kzText::sjis::kMessageCaption, text.c_str(), kind);
    plat::SetCursorVisible(false);
    messageBoxUp = 0;
    ResetClock();
    return answer;
}

std::string NumberFilePath(const char* name) {
    // ProgramFolder(1), so number files follow the data root once LoadDataRoot has found one.
    return std::string(ProgramFolder(1)) + (name ? name : "");
}

}  // namespace

void SetCommandLine(const char* text) {
    commandLineCopy = text ? text : "";
    // Longer command lines keep only their first 255 bytes.
    if (commandLineCopy.size() > 255) commandLineCopy.resize(255);
}

const char* CommandLine() {
    return commandLineCopy.c_str();
}

const char* ProgramFolder(int useDataRoot) {
    std::string exe = plat::ExecutablePath();
    size_t slash = exe.rfind('/');
    // The folder keeps its trailing slash; with no slash at all it is empty. For example,
    // "/opt/game/run" gives "/opt/game/".
    programFolder = slash == std::string::npos ? std::string() : exe.substr(0, slash + 1);
    if (useDataRoot && !dataRoot.empty()) {
        // The program's own folder name, moved under the data root.
        std::string folderName;
        if (!programFolder.empty()) {
            // Searches back from before the trailing slash to find the last folder name. With data
            // root "/data", "/opt/game/" gives "game/" and the result "/data/game/".
            size_t prev = programFolder.rfind('/', programFolder.size() - 2);
            if (prev != std::string::npos) folderName = programFolder.substr(prev + 1);
        }
        programFolder = dataRoot + "/" + folderName;
    }
    return programFolder.c_str();
}

std::string DataPath(const char* relativeName) {
    std::string name = relativeName ? relativeName : "";
    // Backslash separators become slashes before the path is joined and resolved.
    for (char& c : name)
        if (c == '\\') c = '/';
    return plat::ResolvePath(std::string(ProgramFolder(0)) + name);
}

void DebugLog(const char* format, ...) {
    // Opened and closed on every call, so each line reaches the file at once. The file is relative
    // to the working directory, not the program folder.
    FILE* f = std::fopen("DEBUG.TXT", "a");
    if (!f) return;
    va_list args;
    va_start(args, format);
    if (format) std::vfprintf(f, format, args);
    va_end(args);
    std::fputs("\n", f);
    std::fclose(f);
}

void ShowMessage(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // 253 bytes plus CR LF keeps the text within 255 bytes.
    std::string text = Format(format, args, 253) + "\r\n";
    va_end(args);
    ShowBox(text, plat::MessageBoxKind::WarningSystemModal);
}

int AskYesNo(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = Format(format, args, 253) + "\r\n";
    va_end(args);
    // Only the platform's answer 1 counts as yes; any other answer gives 0.
    return ShowBox(text, plat::MessageBoxKind::YesNo) == 1 ? 1 : 0;
}

bool ReplaceFile(const char* path, const char* tempPath, const char* bytes, size_t size) {
    std::string failure;
    if (plat::ReplaceFile(path, tempPath, bytes, size, &failure)) return true;
    plat::ReportProblem("cannot write " + failure);
    return false;
}

std::FILE* OpenDataFile(const char* path) {
    return plat::OpenDataFile(path, plat::kAnyFileSize);
}

void WriteIntFile(const char* name, int value) {
    FILE* f = std::fopen(NumberFilePath(name).c_str(), "w");
    if (!f) return;
    std::fprintf(f, "%d", value);
    std::fclose(f);
}

int ReadIntFile(const char* name) {
    FILE* f = OpenDataFile(NumberFilePath(name).c_str());
    if (!f) return 0;
    int value = 0;
    // A missing file and an unreadable number both read as 0, the same as a stored 0.
    if (std::fscanf(f, "%d", &value) != 1) value = 0;
    std::fclose(f);
    return value;
}

void SaveNumber(const char* name, int value) {
    WriteIntFile(name, value);
}
int LoadNumber(const char* name) {
    return ReadIntFile(name);
}

void GetDate(int* year, int* month, int* day, char* weekday) {
    std::time_t now = static_cast<std::time_t>(plat::CalendarSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so both are shifted to calendar numbers.
    if (year) *year = local.tm_year + 1900;
    if (month) *month = local.tm_mon + 1;
    if (day) *day = local.tm_mday;
    static const char* const kNames[7] = {kzText::sjis::kWeekdaySun, kzText::sjis::kWeekdayMon,
                                          kzText::sjis::kWeekdayTue, kzText::sjis::kWeekdayWed,
                                          kzText::sjis::kWeekdayThu, kzText::sjis::kWeekdayFri,
                                          kzText::sjis::kWeekdaySat};
    // A size of 3 fits one two-byte Shift-JIS name and its terminator; the caller's buffer needs
    // at least 3 bytes.
    if (weekday) std::snprintf(weekday, 3, "%s", kNames[local.tm_wday]);
}

void GetTimeOfDay(int* hour, int* minute, int* second) {
    std::time_t now = static_cast<std::time_t>(plat::CalendarSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    if (hour) *hour = local.tm_hour;
    if (minute) *minute = local.tm_min;
    if (second) *second = local.tm_sec;
}

unsigned int FreeDiskSpace(char) {
    // There are no drive letters here: the program's own file system answers. Sizes above
    // 4 GiB read as the largest value instead of wrapping.
    uint64_t bytes = plat::FreeDiskBytes(ProgramFolder(0));
    return bytes > 0xFFFFFFFFULL ? 0xFFFFFFFFu : static_cast<unsigned int>(bytes);
}

unsigned int FreeMemory() {
    uint64_t bytes = plat::FreeMemoryBytes();
    return bytes > 0xFFFFFFFFULL ? 0xFFFFFFFFu : static_cast<unsigned int>(bytes);
}

void SetCursorPosition(int x, int y) {
    // x and y are relative to the window's position.
    plat::WarpCursor(windowX + x, windowY + y);
}

int WindowsVersion() {
    return -1;
}  // not a Windows platform

void LoadDataRoot(const char* fileName) {
    // The settings folder stands where the system folder stood.
    std::string folder;
    // XDG_CONFIG_HOME is used first, then HOME/.config. With neither set the folder is empty and
    // the path becomes "/" plus the file name.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        folder = config;
    else if (const char* home = std::getenv("HOME"); home && *home)
        folder = std::string(home) + "/.config";
    std::string path = folder + "/" + (fileName ? fileName : "");
    // Cleared before reading, so a missing or empty file leaves no data root.
    dataRoot.clear();
    FILE* f = OpenDataFile(path.c_str());
    if (!f) return;
    char line[256];
    bool got = std::fgets(line, sizeof line, f) != nullptr;
    std::fclose(f);
    if (!got) return;
    std::string root = line;
    if (!root.empty() && root.back() == '\n') root.pop_back();
    // One trailing separator is dropped because ProgramFolder adds its own "/".
    if (!root.empty() && (root.back() == '\\' || root.back() == '/')) root.pop_back();
    dataRoot = root;
}

const char* DataRoot() {
    return dataRoot.c_str();
}

int IsWindowed() {
    return 0;
}
// Every argument gets 1.
int CheckColourDepth(const char*) {
    return 1;
}

}  // namespace kzSystem
