/*
 * Builds every picture the generator outputs and puts them in the fixed order of a name list. It
 * also holds two drawing helpers the group files share, and a review sheet. MakeAllPictures runs
 * each group's Add function into one pool. It then walks PictureNames in order, moves each match
 * out, finishes its canvas and appends it. It exits with an error if a listed name has no picture,
 * or if any made picture is left unlisted. MakeContactSheet takes the finished set and lays it out
 * in rows for viewing.
 */
#include "tools/assetgen/pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace assetgen {

// The function-local static is built on the first call, and the same vector is returned on every
// later call. Its order is exactly the order MakeAllPictures gives its output.
const std::vector<std::string_view>& PictureNames() {
    static const std::vector<std::string_view> names = {
        "ZBAK1B",   "ZBAK2B",   "ZBAK3B",   "ZBAK4B",   "ZBAK5B",   "ZBAK6B",   "BBAK1B",
        "GFBAK1",   "OPMY1",    "FBOM1",    "MYMY",     "MYEND",    "MYENDF",   "MYGOODN",
        "SUJI09",   "HAHEN",    "SFLH1",    "SFLH2",    "SFLH3",    "SFLH4",    "SFLH5",
        "SFLH11",   "SFLH22",   "SFLH33",   "FLHST",    "FLHST2",   "FLHST3",   "FLW1_3",
        "FLW2_1",   "FLW3_2",   "KOR1",     "KOR2",     "KOR3",     "KOR4",     "KOR5",
        "KOR6",     "KOR7",     "KOR8",     "KOR10",    "SPOWER1",  "FBAK1",    "SZAK1",
        "SZAK3",    "SZAK4",    "SZAK2",    "SZAK5",    "SZAK6",    "SZAK7",    "SZAK8",
        "SZAK9",    "SZAK10",   "SZAK12",   "SZAK13",   "SZAK14",   "SZAK15",   "SZAK16",
        "SZAK21",   "SZAK22",   "SZAK23",   "SZAK24",   "SZAK30",   "SZAK31",   "SZAK32",
        "SZAK33",   "SZAK40",   "SZAK41",   "SZAK50",   "SZAK51",   "SZAK52",   "SZAK53",
        "SZAK54",   "SZAK55",   "SZAK60",   "VAL11",    "VAL12",    "VAL13",    "VAL1",
        "VAL2",     "VAL3",     "RPANEL3R", "RPANEL2R", "FLZ01_l",  "ROCK1",    "BOSS11",
        "BOSS31",   "BOSS41",   "BOSS51",   "BOSS61",   "BOSS71",   "BOS111",   "BOS511",
        "VAL16241", "VAL20241", "VALL20",   "VAL201",   "VAL401",   "VAL402",   "VAL404",
        "VAL405",   "VAL40L",   "ZAL20",    "VAL15L",   "VAL151L",  "VAL30L",   "VAL20",
        "VALARM11", "VALARM12", "VALARM31", "VALARM32", "VALARM33", "VALARM34", "VALARM51",
        "VALARM70", "VALARM7",  "VALARM71", "VALARM72", "VALARM73", "VALARM74", "VALARM75",
        "VAL20w",   "VAL21w",   "VAL30w",   "VALL301",  "VALL3011", "VALL3013", "VALL3014",
        "VALL3015", "VALL3016", "VAL3015A", "VAL3016A", "VALL3017", "VALL3018", "VAL3017A",
        "VAL3018A", "VALL302",  "VALL3019", "VALL3020", "MESO1",    "ZFIRE1",   "BBACK1S",
        "BBACK2S",  "BBACK3S",  "BBACK6S",  "TITLEC",   "LEVEL0",   "LEVEL1",   "CONTINU1",
        "MYME1",
    };
    return names;
}

PictureSet MakeAllPictures() {
    PictureSet made;
    AddEffectPictures(made);
    AddBulletPictures(made);
    AddEnemyPictures(made);
    AddBossPictures(made);
    AddScreenPictures(made);
    PictureSet ordered;
    for (std::string_view name : PictureNames()) {
        // Names are matched by exact string equality. If two made pictures share a name, the first
        // one found is taken and the other stays in `made`, which trips the leftover check below.
        auto it = std::find_if(made.begin(), made.end(),
                               [&](const Picture& p) { return p.name == name; });
        if (it == made.end()) {
            std::fprintf(stderr, "assetgen: no picture made for %.*s\n",
                         static_cast<int>(name.size()), name.data());
            std::exit(1);
        }
        // Finish runs only here, after every group has drawn and only for pictures that are
        // output.
        it->canvas.Finish();
        ordered.push_back(std::move(*it));
        // Erasing the match is what lets the empty check below catch duplicates and names missing
        // from the list.
        made.erase(it);
    }
    if (!made.empty()) {
        std::fprintf(stderr, "assetgen: picture %s is not in the list\n",
                     made.front().name.c_str());
        std::exit(1);
    }
    return ordered;
}

// The radius is one pixel inside half the smaller side, and pixels are measured at their centres.
// For a 30x30 canvas, cx = cy = 15 and r = 14. Pixels farther than 14 are cleared. Those between
// 12 and 14 are scaled by (r - d) / 2, a fade from 1 down to 0. Row 0 and column 0 are cleared
// whatever their distance.
void KeepInsideRotationCircle(Canvas& c) {
    double cx = c.Width() / 2.0, cy = c.Height() / 2.0;
    double r = std::min(cx, cy) - 1.0;
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            double d = std::sqrt(dx * dx + dy * dy);
            if (x == 0 || y == 0 || d > r) {
                c.Set(x, y, {});
            } else if (d > r - 2) {
                c.Set(x, y, c.Get(x, y) * ((r - d) / 2));
            }
        }
    }
}

// Each index gets a fresh blank cell-sized canvas with its own origin. The strip is cells * cellW
// wide, and cell i lands at x = i * cellW.
Canvas MakeStrip(int cells, int cellW, int cellH, const std::function<void(Canvas&, int)>& draw) {
    Canvas strip(cells * cellW, cellH);
    for (int i = 0; i < cells; ++i) {
        Canvas cell(cellW, cellH);
        draw(cell, i);
        strip.Paste(cell, i * cellW, 0, false);
    }
    return strip;
}

Canvas MakeContactSheet(const PictureSet& pictures) {
    // Each picture in a box of at most kBox pixels, shrunk by a whole factor when larger.
    const int kBox = 240, kLabel = 10, kPad = 6, kWidth = 1600;
    const Color kBack = Rgb(52, 56, 68);
    struct Place {
        int x, y, scale;
    };
    std::vector<Place> places;
    int x = kPad, y = kPad, rowH = 0;
    for (const Picture& p : pictures) {
        int scale = 1;
        while (p.canvas.Width() / scale > kBox * 2 || p.canvas.Height() / scale > kBox) ++scale;
        // The slot is never narrower than the name label above it.
        int w = std::max(p.canvas.Width() / scale, PixelTextWidth(p.name));
        int h = p.canvas.Height() / scale + kLabel;
        // A new row starts when this slot plus padding would pass the sheet's right edge. The
        // row's height is the tallest slot in it.
        if (x + w + kPad > kWidth) {
            x = kPad;
            y += rowH + kPad;
            rowH = 0;
        }
        places.push_back({x, y, scale});
        x += w + kPad;
        rowH = std::max(rowH, h);
    }
    // Height comes from the last row's top plus its tallest slot, so the sheet fits the layout
    // exactly.
    Canvas sheet(kWidth, y + rowH + kPad);
    for (int yy = 0; yy < sheet.Height(); ++yy) {
        for (int xx = 0; xx < sheet.Width(); ++xx) sheet.Set(xx, yy, kBack);
    }
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Canvas& c = pictures[i].canvas;
        const Place& pl = places[i];
        PixelText(sheet, pictures[i].name, pl.x, pl.y, Rgb(230, 230, 120));
        for (int yy = 0; yy < c.Height() / pl.scale; ++yy) {
            for (int xx = 0; xx < c.Width() / pl.scale; ++xx) {
                // Shrinking is nearest-neighbour: only every scale-th pixel in each direction is
                // read.
                Color p = c.Get(xx * pl.scale, yy * pl.scale);
                // Transparent black shows as a faint checker, near black as it is.
                bool key = p.r == 0 && p.g == 0 && p.b == 0;
                // The checker squares are 8 pixels wide in sheet pixels, whatever the scale.
                bool odd = ((xx / 8) + (yy / 8)) & 1;
                sheet.Set(pl.x + xx, pl.y + kLabel + yy,
                          key ? (odd ? Rgb(0, 0, 0) : Rgb(22, 18, 30)) : p);
            }
        }
    }
    return sheet;
}

}  // namespace assetgen
