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

}  // namespace kzText::sjis
