// The stand-in pictures: every picture the game loads, made by our own code, in groups.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/assetgen/kit.h"

namespace assetgen {

struct Picture {
    std::string name;  // as the loader spells it, without folder and extension
    Canvas canvas;
};
using PictureSet = std::vector<Picture>;

// The picture names in load order (each file once), then the ship sheet MYME1.
const std::vector<std::string_view>& PictureNames();

void AddEffectPictures(PictureSet& out);  // explosions, debris, fire, the player's shots
void AddBulletPictures(PictureSet& out);  // enemy and boss bullets, beads
void AddEnemyPictures(PictureSet& out);   // enemy bodies
void AddBossPictures(PictureSet& out);    // boss bodies, intro pictures, arms
void AddScreenPictures(PictureSet& out);  // backgrounds, title, menus, panel, ship sheet

// All pictures in the order of PictureNames, each finished for the 16-bit screen.
PictureSet MakeAllPictures();

// Every picture tiled with its name, on a grey that shows the transparent black.
Canvas MakeContactSheet(const PictureSet& pictures);

// Helpers shared by the groups.
// Clear everything outside the circle a rotated blit keeps, and the first row and column.
void KeepInsideRotationCircle(Canvas& c);
// A strip of cells drawn by one function of (cell canvas, cell index).
Canvas MakeStrip(int cells, int cellW, int cellH, const std::function<void(Canvas&, int)>& draw);

}  // namespace assetgen
