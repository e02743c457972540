// kzText: fonts and text. Text is Shift-JIS bytes; a text context (one font on one surface) is
// opened, used and ended within a frame.
#pragma once

#include <array>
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

// ---- Text boxes ----
// Flags of a text box: the low byte is extra line spacing in pixels.
constexpr uint16_t kBoxShadow = 0x100;      // a drop shadow in textBackColor
constexpr uint16_t kBoxBoldAcross = 0x200;  // each character again one pixel to the right
constexpr uint16_t kBoxBoldDown = 0x400;    // each character again one pixel lower
constexpr int kCharCellCount = 3200;        // the drawn area and at most 3199 character cells

// Lays text out in the rectangle through the Font object (slot 2), keyed on black, and puts the
// drawn area on the back surface. Needs an open text context on the back surface; leaves one.
void TextBox(int left, int top, int right, int bottom, const char* text, uint16_t flags);
// The same without putting the area on the back surface: for Reveal.
void TextBoxHidden(int left, int top, int right, int bottom, const char* text, uint16_t flags);
// Draws each line at twice the size into the Font buffer (slot 3) and shrinks it with
// smoothing. Needs an open context on the Font buffer (SetBufferFont); leaves it open.
void SmoothTextBox(int left, int top, int right, int bottom, const char* text, uint16_t flags);
void SmoothTextBoxHidden(int left, int top, int right, int bottom, const char* text,
                         uint16_t flags);
// The Font buffer's area, halved with a 3 x 3 filter blended with the back surface, into the
// Font object at (x, y). 0 when a surface cannot be locked.
int ShrinkLine(int x, int y, int srcLeft, int srcTop, int srcRight, int srcBottom);
// Uncovers the last text box one character every secondsPerChar seconds; call once a frame.
// 1 once the whole text is shown.
int Reveal(float secondsPerChar);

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
// Entry 0: the area the last text box drew; 1 to cellCount - 1: its characters' cells.
extern std::array<kzText::Rect, kzText::kCharCellCount> charCells;
extern int cellCount;
extern int revealCount;
extern float revealTimer;
