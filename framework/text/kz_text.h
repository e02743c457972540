// kzText: fonts and text. Text is Shift-JIS bytes; a text context (one font on one surface) is
// opened, used and ended within a frame.
#pragma once

#include <cstdint>

namespace kzText {

// A colour as 0x00BBGGRR (see Rgb in kz_draw.h).
using ColorRef = uint32_t;

// The one font description every text context is made from; fields carry over between
// contexts unless an operation sets them.
struct LogFontRecord {
    int height = 0;
    int width = 0;
    int escapement = 0;  // tenths of a degree
    int orientation = 0;
    int weight = 0;
    uint8_t italic = 0;
    uint8_t underline = 0;
    uint8_t strikeOut = 0;
    uint8_t charSet = 0;
    char faceName[32] = {};
};

struct FontEntry {
    char faceName[32] = {};
    int fontType = -1;  // 1 Shift-JIS, 3 symbol, 2 any other set, -1 empty
    uint8_t charSet = 0;
};

constexpr int kFontTableSize = 200;

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

void ListFonts();
// The enumeration's callback: files one face; 0 ends the enumeration.
int EnumFontProc(const char* faceName, int charSet);
void FreeFontList();
void GetBackDC();
void ReleaseBackDC();

void SetFont(int face, int height, int angle, int weight, int italic, int underline);
void SetFontByName(const char* face, int height, int angle, int weight, int italic, int underline);
void ReleaseFont();
void SetBufferFont(int face, int height);
void SetBufferFontByName(const char* face, int height);
void ReleaseBufferFont();
void SetColor(ColorRef text, ColorRef back, int transparent);
void Print(int x, int y, const char* text);
void PrintBox(int left, int top, int right, int bottom, const char* text, int align);
void MeasureBox(int left, int top, int right, int bottom, const char* text);
void DebugPrint(int x, int y, const char* text);
void DebugPrintf(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
void ShowFps();

// The rectangle the last MeasureBox found.
const Rect& MeasuredRect();
// The list and the record, for whoever needs to read them.
const FontEntry* FontTable();
int FontCount();
// Null while no record is allocated (before ListFonts, after FreeFontList).
const LogFontRecord* LogFont();

}  // namespace kzText

// ---- Text state ----
extern int fontSize;  // height of the open context's font (twice the asked one in the buffer)
extern kzText::ColorRef textColor, textBackColor;
extern char fpsText[64];
extern float fps, maxFps, minFps;
extern int fpsFrames;
extern uint32_t fpsDeadline;
extern int textBoxToScreen;  // 1: the text boxes draw onto the back surface
