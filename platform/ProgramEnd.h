#pragma once

// Thrown to leave the program from wherever it runs: "stop" answered with J,
// the end after the diploma, a terminal that has gone, a signal to quit.
// main catches it, restores the terminal and returns the status.
struct ProgramEnd {
    int exitStatus = 0;
};

// Thrown by the headless front end when the game waits for a key that the
// script does not have: the run stops and the test looks at the screen.
struct InputExhausted {};
