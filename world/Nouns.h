#pragma once

#include "platform/Grammar.h"

// The places where the game prints an item with its article: the
// inventory's list, the list of what lies here, and the sentences around
// one item (taken, dropped, washed up, picked up by Dez Erova, given away,
// not wanted by the boer). Each item that can meet a place has its phrase
// for it in the catalogue, noun.ITEM.PLACE, so that a translation gives the
// article, gender and case the place wants ("an eel"; "einen Aal").
enum class NounPlace { inventory, here, taken, dropped, washedUp, pickedUp, given, unwanted };

// The item with its article at `place`: in Dutch its article ("een ",
// "het ") and its word, as printed; in a translation its phrase.
Noun itemNoun(int item, NounPlace place);
