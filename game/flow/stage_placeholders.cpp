// The stages until their frames and scripts arrive: a black frame each, so the scene chain
// runs end to end (T returns to the title).
#include "framework/draw/kz_draw.h"
#include "game/flow/scenes.h"

namespace {
void BlackFrame() {
    kzDraw::Clear();
    kzDraw::SetVSync(1);
    kzDraw::Present();
}
}  // namespace

void RunStage1() {
    BlackFrame();
}
void RunStage2() {
    BlackFrame();
}
void RunStage2Alt() {
    BlackFrame();
}
void RunStage3() {
    BlackFrame();
}
void RunStage4() {
    BlackFrame();
}
void RunStage4Alt() {
    BlackFrame();
}
void RunStage5() {
    BlackFrame();
}
void RunStage5Alt() {
    BlackFrame();
}
