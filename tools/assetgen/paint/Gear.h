// The four pieces of protective equipment (a vest and three suits of rising weight) and the
// pictures that show them: shop cards and the small HUD icons.
#pragma once

#include "tools/assetgen/Manifest.h"

#include <cairo.h>

#include <string>

namespace ag {

inline constexpr int kEquipPieces = 4;

std::string equipmentName(int piece); // "通用战术背心" ...
// Draws piece 0..3 (helmet, vest or suit, pads) centred in the rectangle; -1 draws an empty slot.
void drawEquipment(cairo_t* cr, int piece, double x, double y, double w, double h);

void paintEquipmentCard(Canvas& canvas, const Args& args); // "fly_%d.png", -1..3
void paintEquipmentIcon(Canvas& canvas, const Args& args); // "ui_fly_%d.png", 0..3

} // namespace ag
