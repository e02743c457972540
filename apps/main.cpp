// Tolvane640 and Tolvane800: the same game, built for a 640x480 or an 800x600 screen.
#include "game/flow/game.h"

int main(int argc, char** argv) {
    return kzSystem::Main(argc, argv, GameHooks());
}
