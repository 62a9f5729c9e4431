#pragma once

#include "platform/Screen.h"

// Draws the diploma over rows 1..24 from the top left corner of a cleared
// screen; the cursor stays on the last row, which is not ended.
void drawDiploma(Screen& screen);
