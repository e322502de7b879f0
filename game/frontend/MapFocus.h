// The campaign map's mission icons are not menu buttons (the map tests its touches against them
// itself), so the gamepad's focus is told about them here; the icons of the page on show are
// the ones it can land on.
#pragma once

void registerMapFocus();
