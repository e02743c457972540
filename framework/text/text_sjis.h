// The text services' own face names, byte for byte in Shift-JIS (code page 932), each with its
// readable form above it.
#pragma once

namespace kzText::sjis {

// 標準明朝
inline constexpr char kFaceMincho[] = "\x95W\x8F\x80\x96\xBE\x92\xA9";
// 標準ゴシック
inline constexpr char kFaceGothic[] =
    "\x95W\x8F\x80\x83S\x83V\x83"
    "b\x83N";

// The marks a text box lets hang past its right edge rather than start a line with:
// 、 。 ， ． ・ … ‥ ” ’ （ 」 , . 　(full-width space) and the space.
inline constexpr const char* kHangingMarks[15] = {
    "\x81\x41", "\x81\x42", "\x81\x43", "\x81\x44", "\x81\x45", "\x81\x63", "\x81\x64", "\x81\x68",
    "\x81\x66", "\x81\x69", "\x81\x76", ",",        ".",        "\x81\x40", " "};

}  // namespace kzText::sjis
