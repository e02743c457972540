// What text costs with the system's faces (the programs' font engine): a debug line as the ending
// prints its credits (a font opened, drawn with and closed each line), the same line with the font
// kept open, a font's open and close alone, and text boxes whose smoothed lines are flushed in
// segments. The box font is there to compare: the headless platform's default.
#include <benchmark/benchmark.h>

#include <string>

#include "framework/draw/kz_draw.h"
#include "framework/text/kz_text.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_font.h"
#include "platform/platform.h"
#include "platform/platform_font.h"

namespace {

constexpr char kLine[] = "All rights reserved.";

// A screen with the font list made, on the system's faces or the box font. False (and the
// benchmark skipped) when the system's faces are wanted and missing.
bool SetUpText(benchmark::State& state, bool systemFaces) {
    plat::headless::Reset();
    plat::headless::ResetFonts();
    if (systemFaces && !plat::headless::UseSystemFonts(true)) {
        state.SkipWithError("the system's faces are not available");
        return false;
    }
    plat::OpenWindow("Tolvane");
    kzDraw::Screen(640, 480, 0);
    return true;
}

void BM_DebugPrintLine(benchmark::State& state) {
    if (!SetUpText(state, state.range(0) != 0)) return;
    for (auto _ : state) kzText::DebugPrint(200, 240, kLine);
}
BENCHMARK(BM_DebugPrintLine)->ArgName("system")->Arg(1)->Arg(0);

// The same line drawn with the font kept open: what DebugPrint costs beyond opening it.
void BM_PrintLineFontKept(benchmark::State& state) {
    if (!SetUpText(state, state.range(0) != 0)) return;
    kzText::SetFont(1, 12, 0, 0, 0, 0);
    kzText::SetColor(Rgb(255, 255, 255), Rgb(0, 0, 128), 0);
    for (auto _ : state) kzText::Print(200, 240, kLine);
    kzText::ReleaseFont();
}
BENCHMARK(BM_PrintLineFontKept)->ArgName("system")->Arg(1)->Arg(0);

// A font opened and closed with no other font open, and with another open beside it.
void BM_OpenCloseFont(benchmark::State& state) {
    if (!SetUpText(state, true)) return;
    plat::FontRequest request;
    request.height = 12;
    const int other = state.range(0) ? plat::OpenFont(request) : 0;
    for (auto _ : state) plat::CloseFont(plat::OpenFont(request));
    if (other) plat::CloseFont(other);
}
BENCHMARK(BM_OpenCloseFont)->ArgName("another_open")->Arg(0)->Arg(1);

// A smoothed box of six lines of twenty double-byte characters: each line is one segment.
void BM_SmoothTextBox(benchmark::State& state) {
    if (!SetUpText(state, state.range(0) != 0)) return;
    std::string text;
    for (int line = 0; line < 6; ++line) {
        for (int c = 0; c < 20; ++c) text += "\x82\xa0";  // a hiragana letter
        text += '\n';
    }
    kzText::SetColor(Rgb(255, 255, 255), Rgb(0, 0, 128), 1);
    for (auto _ : state) {
        kzText::SetBufferFont(1, 12);
        kzText::SmoothTextBox(40, 40, 600, 440, text.c_str(), 0);
        kzText::ReleaseBufferFont();
    }
}
BENCHMARK(BM_SmoothTextBox)->ArgName("system")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
