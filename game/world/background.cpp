// The background layers, the starfield and the unused backdrop pieces.
#include "game/world/background.h"
#include "game/world/background_cover.h"

#include <algorithm>
#include <span>

#include "framework/draw/kz_draw.h"
#include "framework/system/kz_random.h"
#include "framework/system/kz_system.h"
#include "game/flow/assets.h"
#include "game/world/game_state.h"
#include "layout/layout_profile.h"

LayerTiles layer1Tiles, layer2Tiles, layer3Tiles, layer6Tiles;
LayerTiles layerATiles, layerBTiles, layerCTiles, layerDTiles;
std::array<ScrollTile, kSideStripTiles> sideStripLeftTiles, sideStripRightTiles;
std::array<StarParticle, kStars> stars;

namespace {

// ---- Speed bands: closed intervals of the stage clock; the last has no upper end. ----
struct Band {
    float low, high;
    float speed;
};
constexpr float kOpen = 1e30f;

constexpr Band kLayer3Bands[] = {{0, 500, 140},    {500, 530, 150},   {530, 560, 250},
                                 {560, 590, 350},  {590, 620, 450},   {620, 650, 550},
                                 {650, 1000, 650}, {1000, 1150, 300}, {1150, kOpen, 150}};
constexpr Band kLayerDBands[] = {{0, 500, 150},    {500, 530, 200},   {530, 560, 300},
                                 {560, 590, 400},  {590, 620, 300},   {620, 650, 400},
                                 {650, 1000, 250}, {1000, 1150, 200}, {1150, kOpen, 150}};
constexpr Band kLayerBBands[] = {{0, 500, 150},    {500, 530, 150},   {530, 560, 250},
                                 {560, 590, 350},  {590, 620, 450},   {620, 650, 2550},
                                 {650, 1000, 400}, {1000, 1150, 300}, {1150, kOpen, 250}};
constexpr Band kLayerABands[] = {{0, 400, 140},    {400, 450, 200},   {450, 500, 250},
                                 {500, 550, 320},  {550, 600, 390},   {600, 650, 450},
                                 {650, 1000, 400}, {1000, 1150, 360}, {1150, kOpen, 140}};
constexpr Band kLayer6Bands[] = {{0, 600, 140},   {600, 650, 200},  {650, 700, 250},
                                 {700, 750, 300}, {750, 800, 370},  {800, 850, 430},
                                 {850, 900, 530}, {900, 1150, 320}, {1150, kOpen, 140}};
// Layer C has no band from 700 to 750: it stands still there.
constexpr Band kLayerCBands[] = {
    {0, 500, 150},   {500, 530, 200},   {530, 560, 300},   {560, 590, 400},   {590, 620, 2550},
    {620, 650, 600}, {650, 700, 640},   {750, 800, 360},   {800, 830, 200},   {830, 960, 300},
    {960, 990, 400}, {990, 1020, 2550}, {1020, 1050, 600}, {1050, 1100, 400}, {1100, kOpen, 260}};

std::span<const Band> Bands(SpeedTable table) {
    switch (table) {
        case SpeedTable::Layer3:
            return kLayer3Bands;
        case SpeedTable::LayerD:
            return kLayerDBands;
        case SpeedTable::LayerB:
            return kLayerBBands;
        case SpeedTable::LayerA:
            return kLayerABands;
        case SpeedTable::Layer6:
            return kLayer6Bands;
        case SpeedTable::LayerC:
            return kLayerCBands;
    }
    return {};
}

// ---- The layers ----
enum class Blit { Keyed, Opaque };
enum class FrameX { FieldLeft, OffsetX, Keep };

struct Layer {
    LayerTiles* tiles;
    const ImageHandle* image;
    int width;
    Blit blit;
    FrameX frameX;  // where each tile's x goes after it is drawn
    bool drifts;
    float constantSpeed;  // used when the layer has no band table
    const SpeedTable* table;
    bool wrapSetsX;  // the narrow layers also return to fieldLeft when the strip starts again
    float startX;
};

constexpr SpeedTable kTable3 = SpeedTable::Layer3, kTableD = SpeedTable::LayerD,
                     kTableB = SpeedTable::LayerB, kTableA = SpeedTable::LayerA,
                     kTable6 = SpeedTable::Layer6, kTableC = SpeedTable::LayerC;

constexpr float kFieldLeft = LayoutProfile::fieldLeft;
constexpr float kOffsetX = LayoutProfile::offsetX;
constexpr float kDriftMin = LayoutProfile::offsetX - 100;
constexpr float kDriftMax = LayoutProfile::offsetX + 100;

const Layer kLayer1{&layer1Tiles, &img::BBACK1S, 440,     Blit::Keyed, FrameX::FieldLeft,
                    false,        130,           nullptr, true,        kFieldLeft};
const Layer kLayer2{&layer2Tiles, &img::BBACK2S, 440,     Blit::Opaque, FrameX::FieldLeft,
                    false,        100,           nullptr, true,         kFieldLeft};
const Layer kLayer3{
    &layer3Tiles, &img::BBACK3S, 440,       Blit::Keyed, FrameX::FieldLeft, false, 0,
    &kTable3,     true,          kFieldLeft};
const Layer kLayer6{&layer6Tiles, &img::BBACK6S, 640,     Blit::Keyed, FrameX::OffsetX, false, 0,
                    &kTable6,     false,         kOffsetX};
const Layer kLayerA{&layerATiles, &layerAImage, 640,     Blit::Opaque, FrameX::OffsetX, true, 0,
                    &kTableA,     false,        kOffsetX};
const Layer kLayerB{&layerBTiles, &layerBImage, 640,     Blit::Opaque, FrameX::Keep, true, 0,
                    &kTableB,     false,        kOffsetX};
const Layer kLayerC{&layerCTiles, &layerCImage, 640,     Blit::Opaque, FrameX::OffsetX, true, 0,
                    &kTableC,     false,        kOffsetX};
// Layer D starts parked left of the screen; from its first frame on it stands at fieldLeft.
const Layer kLayerD{&layerDTiles, &layerDImage, 440, Blit::Keyed, FrameX::FieldLeft, false, 0,
                    &kTableD,     false,        -500};

const Layer* const kLayers[] = {&kLayer1, &kLayer2, &kLayer3, &kLayer6,
                                &kLayerA, &kLayerB, &kLayerC, &kLayerD};

void DrawPicture(Blit blit, int x, int y, ImageHandle image, int left, int top, int right,
                 int bottom) {
    if (blit == Blit::Keyed) {
        kzDraw::Put(x, y, image, left, top, right, bottom);
    } else {
        kzDraw::PutOpaque(x, y, image, left, top, right, bottom);
    }
}

// A tile wholly outside the screen would be clipped away whole: skip its blit.
bool OnScreen(int x, int y, int width) {
    return x < LayoutProfile::screenWidth && x + width > 0 && y < LayoutProfile::screenHeight &&
           y + 480 > 0;
}

// The opaque layer the last background drew, for the next frame's clear.
const Layer* lastOpaqueLayer = nullptr;

void ScrollLayer(const Layer& layer) {
    if (layer.blit == Blit::Opaque) lastOpaqueLayer = &layer;
    LayerTiles& tiles = *layer.tiles;
    float speed = layer.table ? BandSpeed(*layer.table, scrollDistance) : layer.constantSpeed;
    for (ScrollTile& tile : tiles) {
        int x = static_cast<int>(tile.x);
        int y = static_cast<int>(tile.y);
        if (OnScreen(x, y, layer.width)) {
            DrawPicture(layer.blit, x, y, *layer.image, 0, 0, layer.width, 480);
        }
        if (layer.frameX == FrameX::FieldLeft) tile.x = kFieldLeft;
        if (layer.frameX == FrameX::OffsetX) tile.x = kOffsetX;
        tile.y += speed * frameSeconds;
        if (layer.drifts) {
            tile.x += tile.vx * frameSeconds;
            tile.vx = 0;
            tile.x = std::clamp(tile.x, kDriftMin, kDriftMax);
        }
    }
    // The whole strip has passed: it starts again from its first tile, laid out as a new game
    // lays it, its lowest tile on the screen's bottom edge.
    if (tiles[kLayerTiles - 1].y >= 0) {
        for (int i = 0; i < kLayerTiles; ++i) {
            tiles[i].y = static_cast<float>(-480 * i + LayoutProfile::offsetY);
            if (layer.wrapSetsX) tiles[i].x = kFieldLeft;
        }
    }
}

template <typename Tiles>
void ScrollSideStrip(Tiles& tiles, ImageHandle image, float x) {
    for (ScrollTile& tile : tiles) {
        DrawPicture(Blit::Keyed, static_cast<int>(tile.x), static_cast<int>(tile.y), image, 0, 0,
                    100, 480);
        tile.x = x;
        tile.y += 0 * frameSeconds;
        if (tiles[kSideStripTiles - 1].y >= 0) {
            for (int i = 0; i < kSideStripTiles; ++i) {
                tiles[i].x = x;
                tiles[i].y = static_cast<float>(-480 * i);
            }
            return;
        }
    }
}

void SpawnOverlay(OverlaySprite& sprite) {
    if (sprite.active) return;
    sprite.x = kFieldLeft;
    sprite.y = -300;
    sprite.active = 1;
}

void DrawOverlay(const OverlaySprite& sprite, ImageHandle image) {
    if (!sprite.active) return;
    DrawPicture(Blit::Keyed, static_cast<int>(sprite.x), static_cast<int>(sprite.y), image, 0, 0,
                440, 300);
}

// The first frame after a spawn moves by the speed left from before.
void MoveOverlay(OverlaySprite& sprite, float speed) {
    if (sprite.active) {
        sprite.y += sprite.vy * frameSeconds;
        sprite.vy = speed;
    }
    if (sprite.y > LayoutProfile::screenHeight) {
        sprite.active = 0;
        sprite.x = -500;
        sprite.y = 2550;
    }
}

}  // namespace

void ForgetOpaqueLayer() {
    lastOpaqueLayer = nullptr;
}

bool OpaqueCover(int& left, int& top, int& right, int& bottom) {
    const Layer* layer = lastOpaqueLayer;
    if (!layer) return false;
    // The blit draws nothing from a picture smaller than a tile, or one lost.
    const Surface16* picture = kzDraw::ObjectSurface(*layer->image);
    if (!picture || picture->lost || picture->width < layer->width || picture->height < 480)
        return false;
    const Surface16* back = kzDraw::BackSurface();
    if (!back || back->lost) return false;
    // The tiles stand one above the other, the first lowest: the drawn ones, cut to the clip,
    // must share their columns and leave no row between them.
    // Tiles past these are above the screen; one out of order would only cover more.
    bool any = false;
    for (const ScrollTile& tile : *layer->tiles) {
        const int x = static_cast<int>(tile.x), y = static_cast<int>(tile.y);
        if (y >= LayoutProfile::screenHeight) continue;
        if (y + 480 <= 0) break;
        if (!OnScreen(x, y, layer->width)) continue;
        const int64_t l = std::max<int64_t>(x, clipLeft);
        const int64_t r = std::min<int64_t>(int64_t{x} + layer->width, clipRight);
        const int64_t t = std::max<int64_t>(y, clipTop);
        const int64_t b = std::min<int64_t>(int64_t{y} + 480, clipBottom);
        if (l >= r || t >= b) continue;
        // The blit draws nothing of a tile that the clip leaves reaching off the surface.
        if (l < 0 || t < 0 || r > back->width || b > back->height) return false;
        if (!any) {
            left = static_cast<int>(l), right = static_cast<int>(r);
            top = static_cast<int>(t), bottom = static_cast<int>(b);
            any = true;
            continue;
        }
        if (l != left || r != right || b < top) return false;
        top = std::min(top, static_cast<int>(t));
    }
    return any;
}

float BandSpeed(SpeedTable table, float distance) {
    float speed = 0;
    for (const Band& band : Bands(table)) {
        if (distance >= band.low && distance <= band.high) speed += band.speed;
    }
    return speed;
}

void ScrollBackground1() {
    ScrollLayer(kLayer1);
}
void ScrollBackground2() {
    ScrollLayer(kLayer2);
}
void ScrollBackground3() {
    ScrollLayer(kLayer3);
}
void ScrollBackground6() {
    ScrollLayer(kLayer6);
}
void ScrollBackgroundA() {
    ScrollLayer(kLayerA);
}
void ScrollBackgroundB() {
    ScrollLayer(kLayerB);
}
void ScrollBackgroundC() {
    ScrollLayer(kLayerC);
}
void ScrollBackgroundD() {
    ScrollLayer(kLayerD);
}

void LayOutBackgrounds() {
    for (const Layer* layer : kLayers) {
        for (int i = 0; i < kLayerTiles; ++i) {
            ScrollTile& tile = (*layer->tiles)[i];
            tile.x = layer->startX;
            tile.y = static_cast<float>(-480 * i + LayoutProfile::offsetY);
            tile.vx = 0;
        }
    }
}

void UpdateStarfield(int a, int b) {
    for (StarParticle& star : stars) {
        int variant = star.variant;
        DrawPicture(Blit::Keyed, static_cast<int>(star.x), static_cast<int>(star.y), img::MYMY,
                    139 + 3 * variant, 70, 142 + 3 * variant, 80);
        star.y += star.vy * frameSeconds;
        star.x += star.vx * frameSeconds;
        star.vx = 0;
        if (star.y > LayoutProfile::screenHeight) {
            star.variant = kzRandom::Rand() % 7;
            star.x = static_cast<float>(kzRandom::Rand() % 640);
            star.y = static_cast<float>(-(kzRandom::Rand() % 50));
            int range = kzRandom::Rand();
            // A range of 0 would divide by zero: such a star falls at the base speed.
            star.vy = static_cast<float>((a > 0 ? range % a : 0) + b);
        }
    }
}

void ResetStarfield() {
    for (StarParticle& star : stars) {
        star.variant = kzRandom::Rand() % 7;
        star.x = static_cast<float>(kzRandom::Rand() % 1240 - 400);
        star.y = static_cast<float>(kzRandom::Rand() % LayoutProfile::screenHeight);
        star.vx = 0;
        star.vy = static_cast<float>(kzRandom::Rand() % 100 + 100);
    }
}

void DrawSidePanels() {
    DrawPicture(Blit::Opaque, LayoutProfile::offsetX, 0, sidePanelImage, 0, 0, 100, 480);
    DrawPicture(Blit::Opaque, LayoutProfile::fieldRight, 0, sidePanelImage, 0, 0, 100, 480);
}

void DrawSideStripLeft() {
    ScrollSideStrip(sideStripLeftTiles, sideStripLeftImage, kOffsetX);
}
void DrawSideStripRight() {
    ScrollSideStrip(sideStripRightTiles, sideStripRightImage, LayoutProfile::fieldRight);
}

namespace OverlayA {
void Spawn(int) {
    SpawnOverlay(sprite);
}
void Draw(int) {
    DrawOverlay(sprite, overlayAImage);
}
void Move(int) {
    MoveOverlay(sprite, 180);
}
}  // namespace OverlayA
namespace OverlayB {
void Spawn(int) {
    SpawnOverlay(sprite);
}
void Draw(int) {
    DrawOverlay(sprite, overlayBImage);
}
void Move(int) {
    MoveOverlay(sprite, 220);
}
}  // namespace OverlayB
namespace OverlayC {
void Spawn(int) {
    SpawnOverlay(sprite);
}
void Draw(int) {
    DrawOverlay(sprite, overlayCImage);
}
void Move(int) {
    MoveOverlay(sprite, 220);
}
}  // namespace OverlayC
