// Which on-screen control of a mission each desktop action presses (the engine's
// ControlTargets.h): the scope's fire and breath buttons, the HUD's shield, med kit and pause
// buttons (the resume button while the pause panel shows), and the battlefield at the screen
// centre, which a gamepad's fire presses to raise the scope.
#pragma once

void registerBattleControls();
