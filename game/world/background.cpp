// The background layers, the starfield and the unused backdrop pieces.
#include "game/world/background.h"
#include "game/world/background_cover.h"

#include <algorithm>
#include <span>
#include <utility>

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
bool moveEveryTileForTests = false;

constexpr int kLastTile = kLayerTiles - 1;
constexpr int kAheadTiles = 8;      // moved ahead above the screen, ready to come in
constexpr int kBatchTiles = 8;      // taken up together
constexpr int kCatchUpSteps = 512;  // kept steps a batch takes per frame while it catches up

float LaidOutY(int i) {
    return static_cast<float>(-480 * i + LayoutProfile::offsetY);
}

bool WhollyAbove(const ScrollTile& tile) {
    return static_cast<int>(tile.y) + 480 <= 0;
}

// One frame's horizontal move of a tile; the vertical one adds the frame's step to y.
void MoveX(const Layer& layer, float& x, float& vx) {
    if (layer.frameX == FrameX::FieldLeft) x = kFieldLeft;
    if (layer.frameX == FrameX::OffsetX) x = kOffsetX;
    if (layer.drifts) {
        x += vx * frameSeconds;
        vx = 0;
        x = std::clamp(x, kDriftMin, kDriftMax);
    }
}

void DrawTile(const Layer& layer, const ScrollTile& tile) {
    const int x = static_cast<int>(tile.x), y = static_cast<int>(tile.y);
    if (OnScreen(x, y, layer.width)) {
        DrawPicture(layer.blit, x, y, *layer.image, 0, 0, layer.width, 480);
    }
}

float Replay(float y, const float* steps, int from, int to) {
    for (int k = from; k < to; ++k) y += steps[k];
    return y;
}

}  // namespace

// The scroll's side of a layer's tiles: which tiles move, and taking the others up.
struct LayerScroll {
    static bool Moved(const LayerTiles& s, int i) {
        return s.everyTile_ || (i >= s.first_ && i < s.end_) || i == kLastTile;
    }

    static ScrollTile UpToDate(const LayerTiles& s, int i) {
        ScrollTile tile = s.tiles_[static_cast<size_t>(i)];
        if (Moved(s, i)) return tile;
        tile.y = Replay(tile.y, s.kept_.data(), s.syncedAt_[static_cast<size_t>(i)], s.steps_);
        tile.x = s.shared_.x;
        tile.vx = s.shared_.vx;
        return tile;
    }

    static void MoveEveryTileFromNow(LayerTiles& s) {
        if (s.everyTile_) return;
        for (int i = 0; i < kLayerTiles; ++i) s.tiles_[static_cast<size_t>(i)] = UpToDate(s, i);
        s.everyTile_ = true;
    }

    // Every tile stands as laid out and moves alike: the tiles near the screen move, the
    // others wait.
    static void StartAgain(LayerTiles& s) {
        s.everyTile_ = moveEveryTileForTests;
        s.steps_ = 0;
        s.syncedAt_.fill(0);
        s.first_ = 0;
        s.end_ = 1;
        while (s.end_ < kLastTile && !WhollyAbove(s.tiles_[static_cast<size_t>(s.end_ - 1)]))
            ++s.end_;
        s.end_ = std::min(s.end_ + kAheadTiles, kLastTile);
        if (s.end_ == kLastTile) s.end_ = kLayerTiles;
    }

    static void LayOut(LayerTiles& s, float x) {
        for (int i = 0; i < kLayerTiles; ++i) {
            ScrollTile& tile = s.tiles_[static_cast<size_t>(i)];
            tile.x = x;
            tile.y = LaidOutY(i);
            tile.vx = 0;
        }
        s.shared_.x = x;
        s.shared_.vx = 0;
        StartAgain(s);
    }

    // The whole strip has passed: it starts again from its first tile, laid out as a new game
    // lays it, its lowest tile on the screen's bottom edge.
    static void Restart(LayerTiles& s, const Layer& layer) {
        if (layer.wrapSetsX) s.shared_.x = kFieldLeft;
        for (int i = 0; i < kLayerTiles; ++i) {
            ScrollTile& tile = s.tiles_[static_cast<size_t>(i)];
            tile.y = LaidOutY(i);
            if (layer.wrapSetsX) tile.x = kFieldLeft;
            if (!s.everyTile_) {
                tile.x = s.shared_.x;
                tile.vx = s.shared_.vx;
            }
        }
        if (!s.everyTile_) StartAgain(s);
    }

    static void Drift(LayerTiles& s, float vx) {
        if (s.everyTile_) {
            for (ScrollTile& tile : s.tiles_) tile.vx = vx;
            return;
        }
        s.shared_.vx = vx;
        for (int i = s.first_; i < s.end_; ++i) s.tiles_[static_cast<size_t>(i)].vx = vx;
        s.tiles_[kLastTile].vx = vx;
    }

    // The next batch above the moving tiles takes up to `most` kept steps, all of them at once
    // in one pass; caught up, it moves with the others from the next frame.
    static void CatchUp(LayerTiles& s, int most) {
        const int from = s.end_, to = std::min(s.end_ + kBatchTiles, kLastTile);
        const int start = s.syncedAt_[static_cast<size_t>(from)];
        const int stop = static_cast<int>(std::min<int64_t>(int64_t{start} + most, s.steps_));
        float y[kBatchTiles] = {};
        for (int i = from; i < to; ++i) y[i - from] = s.tiles_[static_cast<size_t>(i)].y;
        for (int k = start; k < stop; ++k) {
            const float step = s.kept_[static_cast<size_t>(k)];
            for (float& each : y) each += step;
        }
        for (int i = from; i < to; ++i) {
            ScrollTile& tile = s.tiles_[static_cast<size_t>(i)];
            tile.y = y[i - from];
            s.syncedAt_[static_cast<size_t>(i)] = stop;
            if (stop == s.steps_) {
                tile.x = s.shared_.x;
                tile.vx = s.shared_.vx;
            }
        }
        if (stop == s.steps_) s.end_ = to == kLastTile ? kLayerTiles : to;
    }

    static void KeepAhead(LayerTiles& s) {
        const int height = LayoutProfile::screenHeight;
        // The layers only move down: a tile below the screen never comes back up.
        while (s.first_ < s.end_ - 1 &&
               static_cast<int>(s.tiles_[static_cast<size_t>(s.first_)].y) >= height) {
            s.syncedAt_[static_cast<size_t>(s.first_)] = s.steps_;
            ++s.first_;
        }
        // A tile past the highest moving one stands higher still: while that one is wholly
        // above the screen, so are they.
        while (s.end_ < kLastTile && !WhollyAbove(s.tiles_[static_cast<size_t>(s.end_ - 1)]))
            CatchUp(s, s.steps_);
        if (s.end_ >= kLastTile) return;
        int above = 0;
        for (int i = s.end_ - 1; i >= s.first_ && WhollyAbove(s.tiles_[static_cast<size_t>(i)]);
             --i)
            ++above;
        if (above < kAheadTiles) CatchUp(s, kCatchUpSteps);
    }

    static void Scroll(const Layer& layer) {
        LayerTiles& s = *layer.tiles;
        const float speed =
            layer.table ? BandSpeed(*layer.table, scrollDistance) : layer.constantSpeed;
        const float step = speed * frameSeconds;
        // Kept steps hold only moves down, and only so many.
        if (!(step >= 0) || (step != 0 && s.steps_ == LayerTiles::kKeptSteps))
            MoveEveryTileFromNow(s);
        if (s.everyTile_) {
            for (ScrollTile& tile : s.tiles_) {
                DrawTile(layer, tile);
                MoveX(layer, tile.x, tile.vx);
                tile.y += step;
            }
            if (s.tiles_[kLastTile].y >= 0) Restart(s, layer);
            return;
        }
        MoveX(layer, s.shared_.x, s.shared_.vx);
        auto move = [&](ScrollTile& tile) {
            DrawTile(layer, tile);
            tile.x = s.shared_.x;
            tile.vx = s.shared_.vx;
            tile.y += step;
        };
        for (int i = s.first_; i < s.end_; ++i) move(s.tiles_[static_cast<size_t>(i)]);
        if (s.end_ <= kLastTile) move(s.tiles_[kLastTile]);
        // Adding zero leaves a tile where it is.
        if (step != 0) s.kept_[static_cast<size_t>(s.steps_++)] = step;
        if (s.tiles_[kLastTile].y >= 0) {
            Restart(s, layer);
            return;
        }
        KeepAhead(s);
    }

    // The tiles the last frame may have drawn, lowest first.
    static std::pair<int, int> Drawn(const LayerTiles& s) {
        return s.everyTile_ ? std::pair{0, kLayerTiles} : std::pair{s.first_, s.end_};
    }
    static const ScrollTile& Tile(const LayerTiles& s, int i) {
        return s.tiles_[static_cast<size_t>(i)];
    }
};

ScrollTile LayerTiles::operator[](size_t i) const {
    return LayerScroll::UpToDate(*this, static_cast<int>(i));
}

bool LayerTiles::MovesNextFrame(size_t i) const {
    return LayerScroll::Moved(*this, static_cast<int>(i));
}

ScrollTile& LayerTiles::operator[](size_t i) {
    LayerScroll::MoveEveryTileFromNow(*this);
    return tiles_[i];
}

ScrollTile* LayerTiles::begin() {
    LayerScroll::MoveEveryTileFromNow(*this);
    return tiles_.data();
}

namespace {

void ScrollLayer(const Layer& layer) {
    if (layer.blit == Blit::Opaque) lastOpaqueLayer = &layer;
    LayerScroll::Scroll(layer);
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
    const auto [from, to] = LayerScroll::Drawn(*layer->tiles);
    for (int i = from; i < to; ++i) {
        const ScrollTile& tile = LayerScroll::Tile(*layer->tiles, i);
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
    for (const Layer* layer : kLayers) LayerScroll::LayOut(*layer->tiles, layer->startX);
}

void MoveEveryTileForTests(bool on) {
    moveEveryTileForTests = on;
}

void DriftLayers(float a, float b, float c) {
    LayerScroll::Drift(layerATiles, a);
    LayerScroll::Drift(layerBTiles, b);
    LayerScroll::Drift(layerCTiles, c);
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
