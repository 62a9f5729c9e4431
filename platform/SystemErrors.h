#pragma once

#include <string>

// What a system error means, in Dutch, for the program's messages ("zomper:
// de standaarduitvoer kan niet worden geschreven: de schijf is vol"): the
// errors a game's files, pipes and terminal can meet, and for any other its
// number ("systeemfout 123"), never the C library's English.
std::string systemErrorText(int errnum);
