// Kills in a row within a mission: the count, 1 to 8, and the frames left before it lapses.
#pragma once

struct Combo {
    int count = 0;
    int framesLeft = 0;
};
