#pragma once

#include "input/Game.h"

// How many beach finds the player carries.
inline int carriedFinds(const GameState& state) {
    int carried = 0;
    for (int find : item::beachFinds) carried += state.items[find].place == place::carried;
    return carried;
}

// Puts every beach find the player carries out of play; returns how many there were.
inline int takeCarriedFinds(GameState& state) {
    const int taken = carriedFinds(state);
    for (int find : item::beachFinds) {
        if (state.items[find].place == place::carried)
            state.items[find].place = place::outOfPlay;
    }
    return taken;
}

// The per-turn handlers, in the order of the turn sequence.
void zazZozazWalk(Game& game);    //  1 Dez Erova walks the beach
void washUp(Game& game);          //  2 the sea washes up a find
void birdsTurn(Game& game);       //  3 birds over Texel's open land
void wardenTurn(Game& game);      //  4 the strandvonder, the rescue
void tapperTurn(Game& game);      //  5
void kapiteinTurn(Game& game);    //  6
void boerTurn(Game& game);        //  7
void endOfDay(Game& game);        //  8 the day's end at 50 gulden
void daduRudirWatch(Game& game);  //  9 Voru Rezuz
void schrijverTurn(Game& game);   // 10
void rovureDuvaTurn(Game& game);  // 11
void marinierTurn(Game& game);    // 12
void verkoperTurn(Game& game);    // 13
void ratsTurn(Game& game);        // 14
void domineeTurn(Game& game);     // 15
void zadiRadiTurn(Game& game);    // 16
void ghostTurn(Game& game);       // 17
void janVanGentTurn(Game& game);  // 18
void schilderTurn(Game& game);    // 19
void smidTurn(Game& game);        // 20
void spyTurn(Game& game);         // 21
void cassierTurn(Game& game);     // 22
