// The backdrop of the play field: the scrolling background layers and the starfield, and the
// backdrop pieces the game keeps without using them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// One 480-pixel tile of a background layer.
struct ScrollTile {
    float x = 0, y = 0;  // top-left corner on the screen
    float spare = 0;
    float vx = 0;  // drift, pixels per second; set by the ship's keys, used by layers A, B, C
    float spareB = 0;
};

// One falling streak of the starfield.
struct StarParticle {
    int variant = 0;  // 0 to 6, the streak's look
    float x = 0, y = 0;
    float vx = 0;  // nothing sets it: stars fall straight
    float vy = 0;
};

// An unused full-field overlay picture.
struct OverlaySprite {
    float x = 0, y = 0;
    float vy = 0;
    float spare = 0;
    int active = 0;
};

constexpr int kLayerTiles = 5000;
constexpr int kSideStripTiles = 5001;
constexpr int kStars = 100;

// The tiles of one layer. A frame moves only the tiles that can still reach the screen and
// keeps the steps it left out, so that a tile taken up later stands exactly where moving every
// tile every frame would have put it: the same additions in the same order. Reading through
// const access gives that position; writable access first brings every tile up to date and
// makes the layer move every tile from then on (until the next new game), so that whatever is
// written there moves as before.
class LayerTiles {
  public:
    ScrollTile operator[](size_t i) const;
    ScrollTile& operator[](size_t i);
    ScrollTile* begin();
    ScrollTile* end() { return tiles_.data() + kLayerTiles; }
    static constexpr size_t size() { return kLayerTiles; }
    // True for a tile the next frame moves, and so draws where it can be seen.
    bool MovesNextFrame(size_t i) const;

    // A long stay in one layer without a new game: the layer moves every tile again.
    static constexpr int kKeptSteps = 1 << 17;

  private:
    friend struct LayerScroll;
    std::array<ScrollTile, kLayerTiles> tiles_;
    // The tiles moved every frame: [first_, end_) and the last one, which tells when the strip
    // starts again. The others took the first syncedAt_ of the kept steps.
    int first_ = 0, end_ = kLayerTiles;
    bool everyTile_ = true;
    ScrollTile shared_;  // the x and vx every tile has: they all move alike
    int steps_ = 0;
    std::array<int32_t, kLayerTiles> syncedAt_{};
    std::array<float, kKeptSteps> kept_{};  // the y steps since the strip was laid out
};

extern LayerTiles layer1Tiles, layer2Tiles, layer3Tiles, layer6Tiles;
extern LayerTiles layerATiles, layerBTiles, layerCTiles, layerDTiles;
extern std::array<ScrollTile, kSideStripTiles> sideStripLeftTiles, sideStripRightTiles;
extern std::array<StarParticle, kStars> stars;

// Draw and scroll one layer for one frame. A stage with two layers draws layer 3 first.
void ScrollBackground1();
void ScrollBackground2();
void ScrollBackground3();
void ScrollBackground6();
void ScrollBackgroundA();
void ScrollBackgroundB();
void ScrollBackgroundC();
void ScrollBackgroundD();
// Draws and moves the stars; a star that falls out re-enters at a fall speed of b to b + a - 1.
void UpdateStarfield(int a, int b);

void DrawSidePanels();
void DrawSideStripLeft();
void DrawSideStripRight();
namespace OverlayA {
inline OverlaySprite sprite;
void Spawn(int = 0);
void Draw(int = 0);
void Move(int = 0);
}  // namespace OverlayA
namespace OverlayB {
inline OverlaySprite sprite;
void Spawn(int = 0);
void Draw(int = 0);
void Move(int = 0);
}  // namespace OverlayB
namespace OverlayC {
inline OverlaySprite sprite;
void Spawn(int = 0);
void Draw(int = 0);
void Move(int = 0);
}  // namespace OverlayC

// The horizontal drift the ship gives the parallax layers A, B and C for their next frame.
void DriftLayers(float a, float b, float c);

// A new game lays every layer out from its first tile; a stage start scatters the stars.
void LayOutBackgrounds();
// Layers laid out from now on move every tile every frame, to hold the other way against.
void MoveEveryTileForTests(bool on);
void ResetStarfield();

// The speed of a layer at a stage clock: the sum of the speeds of every band that holds it.
enum class SpeedTable { Layer3, LayerD, LayerB, LayerA, Layer6, LayerC };
float BandSpeed(SpeedTable table, float distance);
