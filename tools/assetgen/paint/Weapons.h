// The ten rifles of the weapon table, each with its own silhouette (stock, barrel, scope,
// magazine, suppressor, bipod, muzzle brake), and the shop card that shows one of them.
#pragma once

#include "tools/assetgen/Manifest.h"

#include <cairo.h>

#include <string>

namespace ag {

inline constexpr int kWeaponCount = 10;

// The name printed on a weapon's card.
std::string weaponName(int weapon);
// Draws the rifle pointing right, fitted into the rectangle.
void drawWeapon(cairo_t* cr, int weapon, double x, double y, double w, double h);

// "u_gun_%d.png": the card of weapon i.
void paintWeaponCard(Canvas& canvas, const Args& args);

} // namespace ag
