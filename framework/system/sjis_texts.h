// The framework's own texts, byte for byte in Shift-JIS (code page 932) as the program shows
// them, each with its readable form above it. Tests round-trip every one through iconv.
#pragma once

namespace kzText::sjis {

// エラー発生
inline constexpr char kErrorCaption[] = "\x83G\x83\x89\x81[\x94\xAD\x90\xB6";
// メッセージ
inline constexpr char kMessageCaption[] =
    "\x83\x81\x83"
    "b\x83Z\x81[\x83W";
// ウェイトNoが範囲外です
inline constexpr char kWaitSlotOutOfRange[] =
    "\x83"
    "E\x83"
    "F\x83"
    "C\x83gNo\x82\xAA\x94\xCD\x88\xCD\x8AO\x82\xC5\x82\xB7";
// DirectDrawが使用できません
inline constexpr char kScreenNoDirectDraw[] =
    "DirectDraw\x82\xAA\x8Eg\x97p\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1";
// フルスクリーン化できません
inline constexpr char kScreenNoFullscreen[] =
    "\x83t\x83\x8B\x83X\x83N\x83\x8A\x81[\x83\x93\x89\xBB\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1";
// 解像度が変更できません
inline constexpr char kScreenNoMode[] =
    "\x89\xF0\x91\x9C\x93x\x82\xAA\x95\xCF\x8DX\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1";
// 表画面が生成できません
inline constexpr char kScreenNoPrimary[] =
    "\x95\x5C\x89\xE6\x96\xCA\x82\xAA\x90\xB6\x90\xAC\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1";
// 裏画面が生成できません
inline constexpr char kScreenNoBack[] =
    "\x97\xA0\x89\xE6\x96\xCA\x82\xAA\x90\xB6\x90\xAC\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1";
// Bufferスプライトが生成できません
inline constexpr char kScreenNoBufferSprite[] =
    "Buffer\x83X\x83v\x83\x89\x83"
    "C\x83g\x82\xAA\x90\xB6\x90\xAC\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1";
// Screenスプライトが生成できません
inline constexpr char kScreenNoScreenSprite[] =
    "Screen\x83X\x83v\x83\x89\x83"
    "C\x83g\x82\xAA\x90\xB6\x90\xAC\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1";
// Fontスプライトが生成できません
inline constexpr char kScreenNoFontSprite[] =
    "Font\x83X\x83v\x83\x89\x83"
    "C\x83g\x82\xAA\x90\xB6\x90\xAC\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1";
// Fontバッファスプライトが生成できません
inline constexpr char kScreenNoFontBufferSprite[] =
    "Font\x83o\x83"
    "b\x83t\x83@\x83X\x83v\x83\x89\x83"
    "C\x83g\x82\xAA\x90\xB6\x90\xAC\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1";
// ピクセル情報が取得できません
inline constexpr char kScreenNoPixelFormat[] =
    "\x83s\x83N\x83Z\x83\x8B\x8F\xEE\x95\xF1\x82\xAA\x8E\xE6\x93\xBE\x82\xC5\x82\xAB\x82\xDC\x82"
    "\xB9\x82\xF1";
// 内部用１
inline constexpr char kInternalObject1[] = "\x93\xE0\x95\x94\x97p\x82P";
// 内部用２
inline constexpr char kInternalObject2[] = "\x93\xE0\x95\x94\x97p\x82Q";
// 内部用３
inline constexpr char kInternalObject3[] = "\x93\xE0\x95\x94\x97p\x82R";
// 内部用４
inline constexpr char kInternalObject4[] = "\x93\xE0\x95\x94\x97p\x82S";
// 日
inline constexpr char kWeekdaySun[] = "\x93\xFA";
// 月
inline constexpr char kWeekdayMon[] = "\x8C\x8E";
// 火
inline constexpr char kWeekdayTue[] = "\x89\xCE";
// 水
inline constexpr char kWeekdayWed[] = "\x90\x85";
// 木
inline constexpr char kWeekdayThu[] = "\x96\xD8";
// 金
inline constexpr char kWeekdayFri[] = "\x8B\xE0";
// 土
inline constexpr char kWeekdaySat[] = "\x93y";

}  // namespace kzText::sjis
