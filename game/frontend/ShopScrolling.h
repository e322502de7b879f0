// The weapon shop's list scrolls by a finger's drag; the gamepad's focus and the mouse wheel are
// told here how it steps, so that a player without a touch screen reaches every row.
#pragma once

void registerShopScrolling();
