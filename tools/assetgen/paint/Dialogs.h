// The dialog boxes and the digit pictures: the confirmation box and notice plates, and the
// fixed-cell digit strips that the game's number labels cut from ("0" first).
#pragma once

#include "tools/assetgen/Manifest.h"

namespace ag {

void paintConfirmBox(Canvas& c, const Args& a); // to_bg.png
void paintNoticeBox(Canvas& c, const Args& a);  // tostr_bg.png

enum class DigitStyle { Plain, Gold, Big };
// Ten cells of the canvas width / 10, digits 0..9 left to right.
ImagePainter digitStrip(DigitStyle style);

} // namespace ag
