#pragma once

// Whether the terminal of standard output, as TERM describes it, can place
// the cursor: without that the game plays in plain mode.
bool terminalCanPlaceCursor();
