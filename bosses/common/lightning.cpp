/*
 * Draws the beam as coloured lines joining consecutive chain points, repeating the whole drawing
 * once per pass; whether the first point is active decides whether anything is drawn at all.
 */
#include "bosses/common/lightning.h"

#include "framework/draw/kz_draw.h"
#include "framework/draw/to_pixel.h"
#include "framework/system/kz_random.h"

namespace lightning {

void Draw(std::span<const AimedChainShot> points, const Lightning& beam) {
    for (int pass = 0; pass < beam.passes; ++pass) {
        const int r1 = kzRandom::Rand() % beam.flicker;
        const int r2 = kzRandom::Rand() % beam.flicker;
        // Only a flying beam shows; its stopped points are left where they were.
        if (points.empty() || points[0].active == 0) continue;
        for (size_t s = 0; s < beam.segments.size() && s + 1 < points.size(); ++s) {
            const Segment& segment = beam.segments[s];
            const AimedChainShot& back = points[s];
            const AimedChainShot& front = points[s + 1];
            kzDraw::Line(kzDraw::ToPixel(back.x), kzDraw::ToPixel(back.y), kzDraw::ToPixel(front.x),
                         kzDraw::ToPixel(front.y),
                         Rgb(beam.red - r1, segment.green - r2, beam.blue), segment.penWidth);
        }
    }
}

}  // namespace lightning
