#pragma once

#include "input/Game.h"

// Describes the player's room: heading, long text when due, the exits and the items here.
void describeRoom(Game& game);
// "kijk": the room described with its long text.
void look(Game& game);
void setLongMode(Game& game);
void setShortMode(Game& game);

// "inventaris": what the player carries and his money, two lines.
void showInventory(Game& game);

// The island map of the map key; puts the screen back exactly as it was.
void showIslandMap(Game& game);
