/*
 * Splits the records into chains of seven and hands each chain, with its emitter's launch point,
 * to the link routines.
 */
#include "enemies/bullets/curving_chain.h"

#include "enemies/bullets/curving_chain_links.h"

namespace curving_chain {

namespace {

template <typename Records>
auto Chain(Records records, size_t i) {
    return records.subspan(i * kLinks, kLinks);
}

}  // namespace

float StartHeading(const CurvingChain& group) {
    // The heading is side times a tenth of a turn: 36 degrees either way.
    return static_cast<float>(group.side * 2 * std::numbers::pi / 10);
}

void Fire(std::span<FanShot> records, std::span<const EnemySlot> emitters,
          const CurvingChain& group) {
    for (size_t i = 0; i < emitters.size() && (i + 1) * kLinks <= records.size(); ++i) {
        Launch(Chain(records, i), emitters[i].x + group.offsetX, emitters[i].y + group.offsetY,
               group);
    }
}

void Move(std::span<FanShot> records, const CurvingChain& group) {
    // Only whole chains are handled: 20 records give chains 0 and 1, and records 14 to 19 are
    // never moved or drawn.
    for (size_t i = 0; (i + 1) * kLinks <= records.size(); ++i) MoveChain(Chain(records, i), group);
}

void Draw(std::span<FanShot> records, const CurvingChain& group) {
    for (size_t i = 0; (i + 1) * kLinks <= records.size(); ++i) {
        DrawChain(Chain(std::span<const FanShot>(records), i), group);
    }
}

}  // namespace curving_chain
