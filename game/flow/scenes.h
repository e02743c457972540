// The scene functions: each runs one frame of its scene, drawing and presenting it whole.
#pragma once

// Scene numbers, as the main loop dispatches them.
namespace scene {
constexpr int kTitle = 1;
constexpr int kStage1 = 2;
constexpr int kStage2 = 3;
constexpr int kStage2Alt = 4;
constexpr int kStage3 = 5;
constexpr int kStage4 = 6;
constexpr int kStage4Alt = 7;
constexpr int kStage5 = 8;
constexpr int kStage5Alt = 9;
constexpr int kEnding = 10;
constexpr int kLevelSelect = 11;
constexpr int kShipSelect = 12;
}  // namespace scene

void RunTitleScene();
void RunLevelSelectScene();
void RunShipSelectScene();
void RunEndingScene();

void RunStage1();
void RunStage2();
void RunStage2Alt();
void RunStage3();
void RunStage4();
void RunStage4Alt();
void RunStage5();
void RunStage5Alt();

// The ship sheet the ship draws from: the select screens load it.
extern int shipImage;
// The image table was just set up: no ship sheet is held any more.
void ForgetShipSheet();

// The title picture's frame counter: the picture shows on frames 1 to 460 of each cycle.
extern int titleFrame;
